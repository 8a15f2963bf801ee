/*
 * Renames a coordinate system through PROJ, taking a bound one apart and rebuilding it so that the
 * new name lands on its source system.
 */
#include "crs/named_system.h"

#include <proj_experimental.h>

namespace corvamap {

TPj WithName(PJ_CONTEXT* context, const PJ* crs, const std::string& name) {
  if (proj_get_type(crs) != PJ_TYPE_BOUND_CRS) {
    return TPj(proj_alter_name(context, crs, name.c_str()));
  }
  const TPj base(proj_get_source_crs(context, crs));
  const TPj hub(proj_get_target_crs(context, crs));
  const TPj shift(proj_crs_get_coordoperation(context, crs));
  // The handles free whatever was obtained, so an early null return leaks nothing.
  if (!base || !hub || !shift) return nullptr;
  const TPj named(proj_alter_name(context, base.get(), name.c_str()));
  if (!named) return nullptr;
  return TPj(proj_crs_create_bound_crs(context, named.get(), hub.get(), shift.get()));
}

}  // namespace corvamap
