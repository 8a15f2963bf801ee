#include "crs/ref_system.h"

#include <proj_experimental.h>

#include <numbers>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "crs/epsg_datum.h"
#include "crs/epsg_match.h"
#include "crs/named_system.h"
#include "crs/proj_contexts.h"
#include "crs/proj_handles.h"
#include "crs/ref_file.h"
#include "crs/ref_file_lookup.h"
#include "crs/ref_projection.h"
#include "crs/system_cache.h"
#include "crs/system_files.h"
#include "crs/wkt_name.h"
#include "engine/base/visible_text.h"
#include "engine/reading/label_line.h"

namespace corvamap {

namespace {

constexpr double kDegreeInRadians = std::numbers::pi / 180.0;

// The file's system with its datum replaced by `geodetic`, bound to WGS 84
// by the file's shift as before.
TPj OnGeodetic(PJ_CONTEXT* context, const PJ* crs, const PJ* geodetic) {
  if (proj_get_type(crs) != PJ_TYPE_BOUND_CRS) {
    return TPj(proj_crs_alter_geodetic_crs(context, crs, geodetic));
  }
  const TPj base(proj_get_source_crs(context, crs));
  const TPj hub(proj_get_target_crs(context, crs));
  const TPj shift(proj_crs_get_coordoperation(context, crs));
  if (!base || !hub || !shift) return nullptr;
  const TPj moved(proj_crs_alter_geodetic_crs(context, base.get(), geodetic));
  if (!moved) return nullptr;
  return TPj(proj_crs_create_bound_crs(context, moved.get(), hub.get(), shift.get()));
}

// A geographic system on the file's ellipsoid whose datum has the file's
// names, so that the written system keeps them where EPSG has no datum.
TPj GeodeticNamed(PJ_CONTEXT* context, const PJ* crs, const TRefParameters& parameters) {
  const TPj geodetic(proj_crs_get_geodetic_crs(context, crs));
  const TPj ellipsoid(geodetic ? proj_get_ellipsoid(context, geodetic.get()) : nullptr);
  double major = 0.0;
  double inverseFlattening = 0.0;
  if (!ellipsoid || proj_ellipsoid_get_parameters(context, ellipsoid.get(), &major, nullptr,
                                                  nullptr, &inverseFlattening) == 0) {
    return nullptr;
  }
  const TPj axes(
      proj_create_ellipsoidal_2D_cs(context, PJ_ELLPS2D_LONGITUDE_LATITUDE, nullptr, 0.0));
  const std::string& ellipsoidName = parameters.Ellipsoid.empty()
                                         ? std::string(proj_get_name(ellipsoid.get()))
                                         : parameters.Ellipsoid;
  return TPj(proj_create_geographic_crs(
      context, proj_get_name(geodetic.get()), parameters.Datum.c_str(), ellipsoidName.c_str(),
      major, inverseFlattening, "Greenwich", 0.0, "degree", kDegreeInRadians, axes.get()));
}

bool ShiftsPosition(const TRefParameters& parameters) {
  const auto& shift = parameters.DeltaWgs84;
  return shift[0] != 0.0 || shift[1] != 0.0 || shift[2] != 0.0;
}

bool IsWgs84(const PJ* geodetic) {
  const char* code = proj_get_id_code(geodetic, 0);
  return code != nullptr && std::string_view(code) == "4326";
}

// The file's system on the EPSG datum it names; else with the file's datum
// name, and `esriKnowsDatum` false when the file shifts it: no ESRI WKT can
// carry a shift, so a .prj would put the grid elsewhere.
TPj OnNamedDatum(PJ_CONTEXT* context, const PJ* crs, const TRefParameters& parameters,
                 bool& esriKnowsDatum) {
  const TEpsgDatum epsg = EpsgDatumNamed(
      context, parameters.Datum,
      {parameters.MajorSemiAxis.value_or(0.0), parameters.MinorSemiAxis.value_or(0.0)});
  const PJ* geographic = epsg.Geographic.get();
  // WGS 84 shifted from itself is not WGS 84.
  esriKnowsDatum = !ShiftsPosition(parameters) || (geographic && !IsWgs84(geographic));
  if (esriKnowsDatum && geographic) return OnGeodetic(context, crs, geographic);
  // An EPSG name on other axes would say what the file does not.
  if (epsg.NameKnown || Trimmed(parameters.Datum).empty()) return TPj(proj_clone(context, crs));
  const TPj named = GeodeticNamed(context, crs, parameters);
  return named ? OnGeodetic(context, crs, named.get()) : TPj(proj_clone(context, crs));
}

// `crs` as the EPSG system it equals, else named `title`. A system the
// file shifts keeps the file's title: it is not EPSG's, whose
// transformations would place it otherwise.
TPj Titled(PJ_CONTEXT* context, const PJ* crs, const std::string& title) {
  TPj system = EpsgEquivalent(context, crs);
  if (!system && !title.empty()) system = WithName(context, crs, title);
  return system ? std::move(system) : TPj(proj_clone(context, crs));
}

// The system a PROJ definition of the file defines, on the datum the file
// names, named `title` unless EPSG has it; the Reason, without the file's
// name, is a failure or, beside a system, why no .prj is written.
TCrsResolution SystemOfDefinition(const std::string& definition, const TRefParameters& parameters) {
  const TLentContext context;
  const TPj crs(proj_create(context.get(), definition.c_str()));
  if (!crs || !proj_is_crs(crs.get())) return {std::nullopt, "PROJ does not accept " + definition};
  try {
    bool esriKnowsDatum = true;
    const TPj onDatum = OnNamedDatum(context.get(), crs.get(), parameters, esriKnowsDatum);
    if (!onDatum) return {std::nullopt, "PROJ cannot set the datum of " + definition};
    const TPj system = Titled(context.get(), onDatum.get(), parameters.Title);
    TCoordinateSystem described = DescribeSystem(context.get(), system.get());
    if (esriKnowsDatum) return {std::move(described), {}};
    described.Prj.clear();
    return {std::move(described), "datum \"" + VisibleText(parameters.Datum) +
                                      "\" with this ellipsoid and shift is none that ESRI "
                                      "readers know: no .prj is written (the .grd.aux.xml "
                                      "holds the system)"};
  } catch (const std::runtime_error& error) {
    return {std::nullopt, error.what()};
  }
}

}  // namespace

TCrsResolution SystemOfParameterFile(const std::string& name, const std::string& imageFolder,
                                     const std::string& unknownName) {
  const std::string path = FindRefFile(name, imageFolder);
  if (path.empty()) {
    // The warning quotes a long name once, cut short; this must not repeat it.
    const std::string file =
        name.size() <= kLongestQuote ? VisibleText(name) + ".ref" : "of that name";
    return {std::nullopt, (unknownName.empty() ? "" : unknownName + ", and ") +
                              "no parameter file " + file +
                              " beside the image or in $IDRISIDIR/georef"};
  }
  return SystemOfParameterFileAt(path);
}

TCrsResolution SystemOfParameterFileAt(const std::string& path) {
  const std::string file = "parameter file " + VisibleText(path) + ": ";
  const TRefReading reading = ReadRefFile(path);
  if (!reading.Parameters) return {std::nullopt, file + reading.Reason};
  const TProjDefinition definition = ProjDefinitionOf(*reading.Parameters);
  if (definition.Definition.empty()) return {std::nullopt, file + definition.Reason};
  // Besides the definition, the written system shows the file's names.
  TRefParameters parameters = *reading.Parameters;
  for (std::string* name : {&parameters.Title, &parameters.Datum, &parameters.Ellipsoid}) {
    *name = WktName(*name);
  }
  TCrsResolution system =
      CachedSystem("ref\n" + definition.Definition + "\n" + parameters.Title + "\n" +
                       parameters.Datum + "\n" + parameters.Ellipsoid,
                   [&] { return SystemOfDefinition(definition.Definition, parameters); });
  if (!system.Reason.empty()) system.Reason = file + system.Reason;
  return system;
}

}  // namespace corvamap
