/*
 * Defines a job with static storage duration, its fields starting at their declared defaults.
 */
#include "engine/base/conversion_job.h"

namespace corvamap {

TConversionJob ConversionJob;

}  // namespace corvamap
