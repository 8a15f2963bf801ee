/*
 * Parses the job's header text afresh on each call and copies the value out before the fields go.
 */
#include "engine/reading/reference_system.h"

#include "engine/reading/rdc_fields.h"

namespace corvamap {

std::string ReadReferenceSystem(const TConversionJob& job) {
  const TRdcFields fields = TRdcFields::Read(job.HeaderText);
  const std::string* value = fields.Find(TRdcLabel::ReferenceSystem);
  return value != nullptr ? *value : std::string();
}

}  // namespace corvamap
