#include "fifo_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace corvamap::testing {

namespace {

// Opening for writing without blocking fails until a reader is there.
int OpenWhenRead(const std::string& path) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < giveUp) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) return fd;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return -1;
}

void WriteAll(int fd, const std::string& text) {
  ::fcntl(fd, F_SETFL, 0);  // blocking again: the reader takes it at its pace
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote <= 0) return;
    done += static_cast<std::size_t>(wrote);
  }
}

}  // namespace

TFifoWriter::TFifoWriter(const std::string& path, std::string text) {
  ::signal(SIGPIPE, SIG_IGN);  // a reader that stops early ends the write, not the test
  if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed: " + path);
  writer_ = std::thread([path, text = std::move(text)] {
    const int fd = OpenWhenRead(path);
    if (fd < 0) return;
    WriteAll(fd, text);
    ::close(fd);
  });
}

TFifoWriter::~TFifoWriter() {
  writer_.join();
}

}  // namespace corvamap::testing
