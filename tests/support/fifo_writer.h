#pragma once

#include <string>
#include <thread>

namespace corvamap::testing {

// A named pipe at `path` that hands `text` to the first reader to open it,
// then closes: a header that can be read once only. Gives up when no reader
// comes within a few seconds, so a test that never reads it does not hang.
class TFifoWriter {
 public:
  TFifoWriter(const std::string& path, std::string text);
  ~TFifoWriter();
  TFifoWriter(const TFifoWriter&) = delete;
  TFifoWriter& operator=(const TFifoWriter&) = delete;

 private:
  std::thread writer_;
};

}  // namespace corvamap::testing
