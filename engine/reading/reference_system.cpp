#include "engine/reading/reference_system.h"

#include "engine/base/image_files.h"
#include "engine/base/in_out_result.h"
#include "engine/reading/rdc_fields.h"
#include "engine/reading/text_file.h"

namespace corvamap {

std::string ReadReferenceSystem(const TConversionJob& job) {
  TTextFile file;
  file.OpenToRead(HeaderPath(job));
  if (IOResult() != 0) return {};
  const TRdcFields fields = TRdcFields::Read(file);
  file.Close();
  if (IOResult() != 0) return {};
  const std::string* value = fields.Find(TRdcLabel::ReferenceSystem);
  return value != nullptr ? *value : std::string();
}

}  // namespace corvamap
