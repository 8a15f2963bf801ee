/*
 * Defines the one job shared through the header's extern declaration.
 */
#include "engine/conversion_job.h"

namespace corvamap {

TConversionJob ConversionJob;

}  // namespace corvamap
