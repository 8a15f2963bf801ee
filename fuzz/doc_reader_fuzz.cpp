// libFuzzer target: any bytes as an old-layout documentation file (.doc).
// The reader either fills the job or raises one of the engine's errors, and
// it reports a type it did not understand exactly when it showed that
// type's box; nothing else (a crash, a sanitizer report, another exception)
// may happen.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "engine/base/in_out_result.h"
#include "engine/reading/doc_reader.h"
#include "fuzz_support.h"

namespace {

using corvamap::fuzzing::Fail;
using corvamap::fuzzing::RecordedBoxes;

const corvamap::fuzzing::TFuzzFolder folder("doc_reader");

bool IsTypeBox(const std::string& text) {
  return text == "Error: data type should be Byte, Integer, or Real" ||
         text == "Packed Binary not supported" || text == "File should be Binary or ASCII";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RecordedBoxes().clear();
  corvamap::IOResult();  // nothing pending from the last input
  folder.Write("image.doc", data, size);
  corvamap::TConversionJob job;
  job.InputBase = folder.Path("image");
  try {
    const bool understood = corvamap::ReadDocFile(job);
    bool typeBox = false;
    for (const auto& box : RecordedBoxes()) typeBox = typeBox || IsTypeBox(box.Text);
    if (understood == typeBox) Fail("the result disagrees with the type boxes");
  } catch (const corvamap::Exception&) {
  }
  return 0;
}
