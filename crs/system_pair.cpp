#include "crs/system_pair.h"

#include <optional>

#include "engine/base/path_rules.h"
#include "engine/base/text_digest.h"

namespace corvamap {

namespace {

// `aux` with a metadata item before its closing tag naming `prj` by digest.
std::string WithPrjDigest(const std::string& aux, const std::string& prj) {
  const std::string item = "  <Metadata domain=\"corvamap\">\n    <MDI key=\"prj\">" +
                           TextDigest(prj) + "</MDI>\n  </Metadata>\n";
  std::string text = aux;
  text.insert(text.rfind("</PAMDataset>"), item);
  return text;
}

}  // namespace

std::vector<TCompanionFile> SystemFilePair(const std::string& gridPath,
                                           const TCoordinateSystem* system) {
  const std::string aux = gridPath + ".aux.xml";
  const std::string prj = ReplaceExtension(gridPath, ".prj");
  if (system == nullptr) {
    std::vector<TCompanionFile> files{{aux, std::nullopt, {}}};
    // A grid named NAME.prj keeps its name: the grid is what was asked for.
    if (prj != gridPath) files.push_back({prj, std::nullopt, aux});
    return files;
  }
  if (prj == gridPath) return {{aux, system->AuxXml, {}}};
  // A system no ESRI WKT can carry gets no .prj; an old one of the grid's goes.
  if (system->Prj.empty()) return {{aux, system->AuxXml, {}}, {prj, std::nullopt, aux}};
  return {{aux, WithPrjDigest(system->AuxXml, system->Prj), {}}, {prj, system->Prj, aux}};
}

}  // namespace corvamap
