/*
 * Writes a grid's geotransform as an XML element and puts it into the side file text of its
 * coordinate system. Number formatting avoids printf, whose decimal sign follows the locale.
 */
#include "crs/grid_aux_xml.h"

#include <array>
#include <charconv>
#include <string_view>

namespace corvamap {

namespace {

constexpr int kDigitsAfterPoint = 16;
constexpr std::size_t kFieldWidth = 24;
constexpr std::string_view kPamEnd = "</PAMDataset>";

// `value` as "%24.16e": right-aligned in 24 characters.
std::string GdalNumber(double value) {
  // For example, 1.5 becomes 1.5000000000000000e+00, 22 characters, and gets two blanks in front;
  // a negative number with a three-digit exponent fills all 24.
  std::array<char, 64> digits{};
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                          std::chars_format::scientific, kDigitsAfterPoint);
  // 64 characters hold any double so: the longest takes 24.
  const std::string_view text(digits.data(), error == std::errc() ? end : digits.data());
  return std::string(kFieldWidth > text.size() ? kFieldWidth - text.size() : 0, ' ') +
         std::string(text);
}

}  // namespace

std::string GeoTransformElement(const TGeoTransform& transform) {
  std::string element = "<GeoTransform>";
  for (std::size_t index = 0; index < transform.size(); ++index) {
    if (index > 0) element += ',';
    element += GdalNumber(transform[index]);
  }
  return element + "</GeoTransform>";
}

std::string GridAuxXml(const std::string& systemAuxXml,
                       const std::optional<TGeoTransform>& transform) {
  // Searched from the end, so the element lands just inside the closing tag of the root; a text
  // without that tag is returned unchanged.
  const std::size_t end = systemAuxXml.rfind(kPamEnd);
  if (!transform || end == std::string::npos) return systemAuxXml;
  std::string xml = systemAuxXml;
  xml.insert(end, "  " + GeoTransformElement(*transform) + "\n");
  return xml;
}

}  // namespace corvamap
