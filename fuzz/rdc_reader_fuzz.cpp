// libFuzzer target: any bytes as a raster documentation file. The reader
// either fills the job or raises one of the engine's errors; nothing else
// (a crash, a sanitizer report, another exception) may happen.
#include <cstddef>
#include <cstdint>
#include <string>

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
  const std::string path = folder.Path("image.rdc");
  // One file for the run: its buffer is allocated once.
  static corvamap::TTextFile file;
  file.OpenToRead(path);
  if (corvamap::IOResult() != 0) corvamap::fuzzing::Fail("cannot open the header");
  corvamap::TConversionJob job;
  try {
    corvamap::ReadRdcFile(file, path, job);
  } catch (const corvamap::Exception&) {
  }
  return 0;
}
