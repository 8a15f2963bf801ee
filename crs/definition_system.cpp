#include "crs/definition_system.h"

#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "crs/proj_contexts.h"
#include "crs/proj_handles.h"
#include "crs/system_cache.h"
#include "crs/system_files.h"
#include "crs/system_words.h"
#include "engine/reading/label_line.h"
#include "engine/reading/lower_case.h"

namespace corvamap {

namespace {

bool IsLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// "EPSG:32630": letters, a colon, digits.
bool IsAuthorityCode(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == 0 || colon == std::string_view::npos || colon + 1 == text.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i < colon ? !IsLetter(text[i]) : i > colon && !IsDigit(text[i])) return false;
  }
  return true;
}

// A WKT keyword ("PROJCS", "GEOGCRS", "COMPD_CS") and its opening bracket.
bool IsWkt(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size() && (IsLetter(text[end]) || IsDigit(text[end]) || text[end] == '_')) {
    ++end;
  }
  const std::string_view rest = Trimmed(text.substr(end));
  return end > 0 && IsLetter(text.front()) && !rest.empty() &&
         (rest.front() == '[' || rest.front() == '(');
}

// PROJ reads "+proj=utm +zone=30" as a conversion unless told it is a system.
std::string AsSystemDefinition(std::string_view text) {
  std::string definition(Trimmed(text));
  if (!definition.empty() && definition.front() == '+' &&
      definition.find("+type=crs") == std::string::npos) {
    definition += " +type=crs";
  }
  return definition;
}

// What makes PROJ open files as it reads a definition or its shift to
// WGS 84: a PROJ string's keys (also inside WKT1's PROJ4 extension) for
// another definition or for grids, and WKT2's parameter files.
constexpr std::array<std::string_view, 4> kFileKeys{"init", "nadgrids", "geoidgrids", "grids"};
constexpr std::string_view kWktFile = "parameterfile[";

// Why a header may not give `definition` to PROJ, or "".
std::string FilesNamedIn(std::string_view definition) {
  for (std::size_t at = definition.find('+'); at != std::string_view::npos;
       at = definition.find('+', at + 1)) {
    const std::string_view rest = definition.substr(at + 1);
    const std::string key = LowerCase(rest.substr(0, rest.find_first_of("= \t\"")));
    for (std::string_view fileKey : kFileKeys) {
      if (key == fileKey) return "+" + key + " names files, which a header may not";
    }
  }
  if (LowerCase(definition).find(kWktFile) != std::string::npos) {
    return "its PARAMETERFILE names a file, which a header may not";
  }
  return {};
}

// Other forms PROJ takes whole: an OGC URN or URL, PROJJSON.
bool IsOtherForm(std::string_view text) {
  const std::string lower = LowerCase(text.substr(0, 8));
  return lower.starts_with("urn:") || lower.starts_with("http://") ||
         lower.starts_with("https://") || text.starts_with('{');
}

TCrsResolution Resolve(const std::string& definition) {
  const TLentContext context;
  const TPj crs(proj_create(context.get(), definition.c_str()));
  if (!crs || !proj_is_crs(crs.get())) {
    const std::string reason = OneLine(context.LastError());
    return {std::nullopt, "not a coordinate system that PROJ understands" +
                              (reason.empty() ? "" : " (" + reason + ")")};
  }
  // PROJ takes a bare word as the system whose name holds it: "foo" would be
  // Amersfoort. A name must be the system's whole name.
  const char* name = proj_get_name(crs.get());
  if (!IsSystemDefinition(definition) && !IsOtherForm(definition) &&
      LowerCase(name == nullptr ? "" : name) != LowerCase(definition)) {
    return {std::nullopt,
            "no coordinate system has this name" +
                (name == nullptr ? "" : " (PROJ's nearest is \"" + std::string(name) + "\")")};
  }
  try {
    return DescribedAsEpsg(context.get(), crs.get());
  } catch (const std::runtime_error& error) {
    return {std::nullopt, error.what()};
  }
}

}  // namespace

bool IsSystemDefinition(std::string_view refSystem) {
  const std::string_view text = Trimmed(refSystem);
  return !text.empty() && (text.front() == '+' || IsAuthorityCode(text) || IsWkt(text));
}

TCrsResolution SystemOfDefinitionText(const std::string& text, TDefinitionSource source) {
  const std::string definition = AsSystemDefinition(text);
  if (source == TDefinitionSource::Header) {
    std::string refused = FilesNamedIn(definition);
    if (!refused.empty()) return {std::nullopt, std::move(refused)};
  }
  const char* from = source == TDefinitionSource::Header ? "header\n" : "spec\n";
  return CachedSystem(from + definition, [&] { return Resolve(definition); });
}

}  // namespace corvamap
