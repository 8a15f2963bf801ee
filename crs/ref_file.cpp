#include "crs/ref_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <utility>

#include "engine/base/visible_text.h"
#include "engine/reading/label_line.h"
#include "engine/reading/lower_case.h"

namespace corvamap {

namespace {

constexpr std::size_t kLongestFile = std::size_t{64} * 1024;  // real ones are under 1 KiB

// Folded label to value, first line of a label winning. Lines end as in
// the .rdc header: at a carriage return, a line feed or both.
std::map<std::string, std::string_view> Labelled(std::string_view text) {
  std::map<std::string, std::string_view> values;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (std::optional<TLabelLine> labelled = ReadLabelLine(line)) {
      values.emplace(std::move(labelled->label), labelled->value);
    }
  }
  return values;
}

// Thrown inside the parser only, for a value that is not a number.
struct TBadNumber {
  std::string message;
};

TBadNumber NotThreeNumbers(const std::string& label, const std::string& text) {
  return {label + " \"" + ShortVisibleText(text) + "\" is not three numbers"};
}

double NumberOf(const std::string& label, std::string_view text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || rest != end || !std::isfinite(value)) {
    throw TBadNumber{label + " \"" + ShortVisibleText(text) + "\" is not a number"};
  }
  return value;
}

// Asked by the label as IDRISI writes it, which the messages quote; a line
// with any spelling of it answers.
class TLabelledValues {
 public:
  explicit TLabelledValues(std::string_view text) : values_(Labelled(text)) {}

  std::string Text(const std::string& label) const {
    const auto found = values_.find(FoldedLabel(label));
    return found == values_.end() ? std::string() : std::string(found->second);
  }

  std::optional<double> Number(const std::string& label) const {
    const auto found = values_.find(FoldedLabel(label));
    if (found == values_.end() || found->second.empty() || LowerCase(found->second) == "na") {
      return std::nullopt;
    }
    return NumberOf(label, found->second);
  }

  // "dx dy dz", blank-separated.
  std::array<double, 3> Triple(const std::string& label) const {
    std::array<double, 3> triple{};
    const std::string text = Text(label);
    std::string_view rest = Trimmed(text);
    if (rest.empty()) return triple;
    for (double& value : triple) {
      if (rest.empty()) throw NotThreeNumbers(label, text);
      const std::size_t end = std::min(rest.find_first_of(kBlanks), rest.size());
      value = NumberOf(label, rest.substr(0, end));
      rest = Trimmed(rest.substr(end));
    }
    if (!rest.empty()) throw NotThreeNumbers(label, text);
    return triple;
  }

 private:
  std::map<std::string, std::string_view> values_;
};

// Lines of "label : value"; labels in any case, blanks around labels and
// values ignored, unknown labels skipped, of two lines with one label the
// first counts. A number that is not one gives the Reason.
TRefReading ParseRefText(std::string_view text) {
  const TLabelledValues values(text);
  TRefParameters parameters;
  try {
    parameters.Title = values.Text("ref. system");
    parameters.Projection = values.Text("projection");
    parameters.Datum = values.Text("datum");
    parameters.DeltaWgs84 = values.Triple("delta wgs84");
    parameters.Ellipsoid = values.Text("ellipsoid");
    parameters.MajorSemiAxis = values.Number("major s-ax");
    parameters.MinorSemiAxis = values.Number("minor s-ax");
    parameters.OriginLongitude = values.Number("origin long");
    parameters.OriginLatitude = values.Number("origin lat");
    parameters.OriginX = values.Number("origin x");
    parameters.OriginY = values.Number("origin y");
    parameters.ScaleFactor = values.Number("scale fac");
    parameters.Units = values.Text("units");
    parameters.StandardLine1 = values.Number("stand ln 1");
    parameters.StandardLine2 = values.Number("stand ln 2");
  } catch (const TBadNumber& bad) {
    return {std::nullopt, bad.message};
  }
  if (parameters.Projection.empty()) return {std::nullopt, "no projection line"};
  return {std::move(parameters), {}};
}

}  // namespace

TRefReading ReadRefFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {std::nullopt, "cannot be opened"};
  std::string text(kLongestFile + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (file.bad()) return {std::nullopt, "cannot be read"};
  text.resize(static_cast<std::size_t>(file.gcount()));
  if (text.size() > kLongestFile) return {std::nullopt, "far too long for a parameter file"};
  return ParseRefText(text);
}

}  // namespace corvamap
