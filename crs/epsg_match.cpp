/*
 * Looks for the EPSG system equal to a given PROJ system. A system that already has an EPSG code
 * is answered with a copy of itself; otherwise PROJ proposes candidates, and the first that is
 * confident enough and also passes an equivalence test is returned. The caller owns the result.
 */
#include "crs/epsg_match.h"

#include <array>
#include <string_view>

namespace corvamap {

namespace {

constexpr int kLeastConfidence = 70;  // below it PROJ's candidate differs in more than names

bool IsEpsg(const PJ* object) {
  const char* authority = proj_get_id_auth_name(object, 0);
  return authority != nullptr && std::string_view(authority) == "EPSG";
}

// False also when the shift cannot be read as seven parameters, as with a grid; the last argument,
// 0, keeps PROJ from reporting that as an error.
bool HasZeroShift(PJ_CONTEXT* context, const PJ* bound) {
  const TPj shift(proj_crs_get_coordoperation(context, bound));
  std::array<double, 7> values{};
  if (!shift || !proj_coordoperation_get_towgs84_values(context, shift.get(), values.data(),
                                                        static_cast<int>(values.size()), 0)) {
    return false;
  }
  for (double value : values) {
    if (value != 0.0) return false;
  }
  return true;
}

// The system to compare with EPSG's: a zero shift to WGS 84 adds nothing.
TPj Comparable(PJ_CONTEXT* context, const PJ* crs) {
  // A bound system with a real shift stays bound, so that its shift still counts in the
  // comparison.
  if (proj_get_type(crs) == PJ_TYPE_BOUND_CRS && HasZeroShift(context, crs)) {
    return TPj(proj_get_source_crs(context, crs));
  }
  return TPj(proj_clone(context, crs));
}

struct TMatchListDeleter {
  void operator()(PJ_OBJ_LIST* list) const { proj_list_destroy(list); }
};
struct TConfidenceDeleter {
  void operator()(int* confidence) const { proj_int_list_destroy(confidence); }
};

}  // namespace

TPj EpsgEquivalent(PJ_CONTEXT* context, const PJ* crs) {
  const TPj system = Comparable(context, crs);
  if (!system) return nullptr;
  if (IsEpsg(system.get())) return TPj(proj_clone(context, system.get()));
  int* rawConfidence = nullptr;
  const std::unique_ptr<PJ_OBJ_LIST, TMatchListDeleter> matches(
      proj_identify(context, system.get(), "EPSG", nullptr, &rawConfidence));
  // PROJ allocates the confidences apart from the list, one for each candidate at the same index,
  // so they need their own deleter.
  const std::unique_ptr<int, TConfidenceDeleter> confidence(rawConfidence);
  if (!matches) return nullptr;
  const int count = proj_list_get_count(matches.get());
  for (int i = 0; i < count; ++i) {
    if (confidence.get()[i] < kLeastConfidence) continue;
    TPj candidate(proj_list_get(context, matches.get(), i));
    // Confidence alone does not decide: a candidate at 70 or more must still be equivalent.
    if (candidate && IsEpsg(candidate.get()) &&
        proj_is_equivalent_to_with_ctx(context, candidate.get(), system.get(),
                                       PJ_COMP_EQUIVALENT_EXCEPT_AXIS_ORDER_GEOGCRS)) {
      return candidate;
    }
  }
  return nullptr;
}

}  // namespace corvamap
