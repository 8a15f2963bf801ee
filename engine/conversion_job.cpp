#include "conversion_job.h"

namespace corvamap {

TConversionJob ConversionJob;

}  // namespace corvamap
