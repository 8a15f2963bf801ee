// libFuzzer target: any bytes as a raster documentation file. The reader
// either fills the job or raises one of the engine's errors; nothing else
// (a crash, a sanitizer report, another exception) may happen.
#include <cstddef>
#include <cstdint>

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "engine/base/in_out_result.h"
#include "engine/reading/rdc_reader.h"
#include "fuzz_support.h"

namespace {

const corvamap::fuzzing::TFuzzFolder folder("rdc_reader");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  corvamap::fuzzing::RecordedBoxes().clear();
  corvamap::IOResult();
  folder.Write("image.rdc", data, size);
  corvamap::TConversionJob job;
  job.InputBase = folder.Path("image");
  job.Layout = corvamap::ilRdcRst;
  try {
    corvamap::ReadRdcFile(job);
  } catch (const corvamap::EInOutError& error) {
    if (error.ErrorCode == corvamap::kFileNotOpenForInput) {
      corvamap::fuzzing::Fail("cannot open the header");
    }
  } catch (const corvamap::Exception&) {
  }
  return 0;
}
