// libFuzzer target: any bytes as a raster documentation file. The reader
// either fills the job or raises one of the engine's errors; nothing else
// (a crash, a sanitizer report, another exception) may happen.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/conversion_job.h"
#include "engine/errors.h"
#include "engine/in_out_result.h"
#include "engine/message_box.h"
#include "engine/reading/rdc_reader.h"

namespace {

// One folder for the whole run, removed at its end; each input overwrites
// the one header in it.
class TFuzzFolder {
 public:
  TFuzzFolder() {
    if (::mkdtemp(folder_.data()) == nullptr) std::abort();
  }
  ~TFuzzFolder() {
    ::unlink((InputBase() + ".rdc").c_str());
    ::rmdir(folder_.c_str());
  }
  TFuzzFolder(const TFuzzFolder&) = delete;
  TFuzzFolder& operator=(const TFuzzFolder&) = delete;

  std::string InputBase() const { return folder_ + "/image"; }

 private:
  std::string folder_ = "/tmp/corvamap-fuzz-rdc-XXXXXX";
};

const TFuzzFolder folder;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  corvamap::SetMessageBoxHook([](const corvamap::MessageBox&) {});
  const std::string path = folder.InputBase() + ".rdc";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // One file for the run: its buffer is allocated once.
  static corvamap::TTextFile file;
  file.OpenToRead(path);
  if (corvamap::IOResult() != 0) std::abort();
  corvamap::TConversionJob job;
  try {
    corvamap::ReadRdcFile(file, path, job);
  } catch (const corvamap::Exception&) {
  }
  return 0;
}
