// The public functions of the coordinate systems, through the face the
// program chose (crs/system_resolver.h); no PROJ here. A plane and --crs
// none or plane are known without the face, so that they never load PROJ.
#include "crs/grid_system.h"

#include <utility>

#include "crs/grid_aux_xml.h"
#include "crs/system_pair.h"
#include "crs/system_resolver.h"
#include "crs/system_words.h"
#include "engine/base/message_box.h"
#include "engine/base/path_rules.h"
#include "engine/base/visible_text.h"
#include "engine/reading/reference_system.h"

namespace corvamap {

namespace {

std::string& NameSystemHint() {
  static std::string hint;
  return hint;
}

bool NamesSystem(const TCrsResolution& system) {
  return system.System || !system.Reason.empty();
}

// Standard output holds the grid alone: a system is said to be lost there.
void WarnNoSystemFiles() {
  ShowMessageBox({"Warning",
                  "The grid goes to standard output: its coordinate system is not written "
                  "(no .prj or .grd.aux.xml).",
                  TBoxIcon::Warning});
}

}  // namespace

void SetNameSystemHint(std::string hint) {
  NameSystemHint() = std::move(hint);
}

TCrsResolution SystemNamedByHeader(const TConversionJob& job) {
  const std::string name = ReadReferenceSystem(job);
  if (NamesPlane(name)) return {};
  TCrsResolution system = ProgramSystems().ReferenceSystem(name, FolderPart(job.InputBase));
  if (!system.System && !system.Reason.empty()) {
    system.Reason = "Coordinate system \"" + ShortVisibleText(name) + "\" not understood (" +
                    system.Reason + "): no .prj or .grd.aux.xml is written";
    if (!NameSystemHint().empty()) system.Reason += "; " + NameSystemHint();
  }
  return system;
}

std::vector<TCompanionFile> SystemCompanions(const TCrsResolution& system,
                                             const TConversionJob& job) {
  if (!system.System) return SystemFilePair(job.OutputPath, nullptr);
  TCoordinateSystem placed = *system.System;
  placed.AuxXml = GridAuxXml(placed.AuxXml, GeoTransformOf(job));
  return SystemFilePair(job.OutputPath, &placed);
}

void AttachSystem(TConversionJob& job, const TCrsResolution& system) {
  if (job.OutputToStdout) {
    if (NamesSystem(system)) WarnNoSystemFiles();
    return;
  }
  if (!system.Reason.empty()) {
    ShowMessageBox({"Warning", system.Reason + ".", TBoxIcon::Warning});
  }
  job.Companions = SystemCompanions(system, job);
}

void AttachSystemNamedByHeader(TConversionJob& job) {
  // Not resolved for standard output: only whether there is one matters.
  if (job.OutputToStdout) {
    if (!NamesPlane(ReadReferenceSystem(job))) WarnNoSystemFiles();
    return;
  }
  AttachSystem(job, SystemNamedByHeader(job));
}

TCrsResolution ResolveCrsSpec(const std::string& spec) {
  if (NamesNoSystem(spec)) return {};
  return ProgramSystems().CrsSpec(spec);
}

}  // namespace corvamap
