// libFuzzer target: any bytes as an ASCII image. The block reader (which
// parses large buffers on two threads) must store the same cells and stop
// with the same error as the obviously correct twin, one ReadSingleValue
// after another. The input is repeated past the size where the block reader
// starts, so both of its paths run; its first two bytes give the number of
// cells wanted.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/in_out_result.h"
#include "engine/reading/ascii_cells.h"
#include "engine/reading/text_file.h"
#include "engine/reading/text_reading.h"
#include "fuzz_support.h"

namespace {

using corvamap::fuzzing::Fail;

// Above the block reader's threshold of 64 KiB buffered text.
constexpr std::size_t kTextSize = std::size_t{80} << 10;

const corvamap::fuzzing::TFuzzFolder folder("ascii_cells");

// How a read ended: "" when it did not raise, else the error's message.
struct TOutcome {
  std::vector<float> cells;
  std::string error;
};

template <typename Read>
TOutcome ReadWith(std::int64_t count, Read read) {
  static corvamap::TTextFile file;  // one buffer for the run
  file.OpenToRead(folder.Path("image.img"));
  if (corvamap::IOResult() != 0) Fail("cannot open the image");
  TOutcome outcome{std::vector<float>(static_cast<std::size_t>(count)), {}};
  try {
    read(file, outcome.cells.data(), count);
  } catch (const corvamap::Exception& error) {
    outcome.error = error.what();
  }
  file.Close();
  corvamap::IOResult();
  return outcome;
}

void ReadOneByOne(corvamap::TTextFile& file, float* cells, std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) {
    cells[i] = corvamap::ReadSingleValue(file);
    corvamap::CheckInOut();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  corvamap::fuzzing::RecordedBoxes().clear();
  corvamap::IOResult();
  const std::int64_t count = 1 + (data[0] | data[1] << 8);
  std::vector<std::uint8_t> text;
  while (text.size() < kTextSize) text.insert(text.end(), data + 2, data + size);
  folder.Write("image.img", text.data(), text.size());

  const TOutcome blocks = ReadWith(count, corvamap::ReadAsciiCells);
  const TOutcome single = ReadWith(count, ReadOneByOne);
  if (blocks.error != single.error) Fail("the two readers stop with different errors");
  if (blocks.error.empty() && std::memcmp(blocks.cells.data(), single.cells.data(),
                                          blocks.cells.size() * sizeof(float)) != 0) {
    Fail("the two readers store different cells");
  }
  return 0;
}
