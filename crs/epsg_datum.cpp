#include "crs/epsg_datum.h"

#include <proj_experimental.h>

#include <array>
#include <cmath>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/reading/label_line.h"
#include "engine/reading/lower_case.h"

namespace corvamap {

namespace {

struct TDatumAlias {
  const char* idrisi;  // lower case
  const char* epsg;
};

// Names IDRISI's parameter files give that PROJ does not know.
constexpr std::array<TDatumAlias, 1> kIdrisiNames{{
    {"rd", "Amersfoort"},
}};

constexpr double kMajorAxisTolerance = 0.001;  // metres
// Files round the minor axis to a millimetre or to a decimetre.
constexpr double kMinorAxisTolerance = 0.05;

struct TListDeleter {
  void operator()(PJ_OBJ_LIST* list) const { proj_list_destroy(list); }
};
using TPjList = std::unique_ptr<PJ_OBJ_LIST, TListDeleter>;

std::string EpsgSpelling(std::string_view datum) {
  const std::string_view name = Trimmed(datum);
  const std::string folded = LowerCase(name);
  for (const TDatumAlias& alias : kIdrisiNames) {
    if (folded == alias.idrisi) return alias.epsg;
  }
  return std::string(name);
}

// Asked of the geographic system: PROJ gives no ellipsoid of an ensemble.
bool HasAxes(PJ_CONTEXT* context, const PJ* geographic, TEllipsoidAxes axes) {
  const TPj ellipsoid(proj_get_ellipsoid(context, geographic));
  double major = 0.0;
  double minor = 0.0;
  return ellipsoid &&
         proj_ellipsoid_get_parameters(context, ellipsoid.get(), &major, &minor, nullptr,
                                       nullptr) != 0 &&
         std::fabs(major - axes.Major) <= kMajorAxisTolerance &&
         std::fabs(minor - axes.Minor) <= kMinorAxisTolerance;
}

TPj GeographicOf(PJ_CONTEXT* context, const PJ* datum) {
  const char* code = proj_get_id_code(datum, 0);
  if (code == nullptr) return nullptr;
  const TPjList systems(
      proj_query_geodetic_crs_from_datum(context, "EPSG", "EPSG", code, "geographic 2D"));
  const int count = systems ? proj_list_get_count(systems.get()) : 0;
  for (int i = 0; i < count; ++i) {
    TPj system(proj_list_get(context, systems.get(), i));
    if (system && proj_is_deprecated(system.get()) == 0) return system;
  }
  return nullptr;
}

}  // namespace

TEpsgDatum EpsgDatumNamed(PJ_CONTEXT* context, const std::string& datum, TEllipsoidAxes axes) {
  const std::string name = EpsgSpelling(datum);
  if (name.empty()) return {};
  // ETRS89 and WGS 84 are ensembles of frames.
  const std::array<PJ_TYPE, 2> kinds{PJ_TYPE_GEODETIC_REFERENCE_FRAME, PJ_TYPE_DATUM_ENSEMBLE};
  constexpr std::size_t kMostNamesakes = 10;
  const TPjList datums(proj_create_from_name(context, "EPSG", name.c_str(), kinds.data(),
                                             kinds.size(), 0, kMostNamesakes, nullptr));
  const int count = datums ? proj_list_get_count(datums.get()) : 0;
  TEpsgDatum found{count > 0, nullptr};
  // "ETRS89" is also an alias of IRENET95: the datum whose geographic system
  // has the name itself comes first.
  for (int i = 0; i < count; ++i) {
    const TPj candidate(proj_list_get(context, datums.get(), i));
    TPj geographic = candidate ? GeographicOf(context, candidate.get()) : nullptr;
    if (!geographic || !HasAxes(context, geographic.get(), axes)) continue;
    const bool named = LowerCase(proj_get_name(geographic.get())) == LowerCase(name);
    if (named || !found.Geographic) found.Geographic = std::move(geographic);
    if (named) break;
  }
  return found;
}

}  // namespace corvamap
