/*
 * Checks WriteAllBytes on pipes: a long text arrives whole through partial writes, and a
 * descriptor that can't be written gives false with errno set.
 */
#include "engine/base/write_all_bytes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <thread>

namespace corvamap {
namespace {

// A pipe takes far less than this at once: the writes come back partial.
TEST(WriteAllBytes, APipeReceivesEveryByteInOrder) {
  std::string sent(std::size_t{1} << 20, '\0');
  // The 26 letters don't divide the 4096 bytes of a read, so a lost or repeated block shows.
  for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<char>('a' + i % 26);
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  std::string received;
  // Reads while the writing goes on; with no reader the full pipe would block the writer for good.
  std::thread reader([&] {
    std::array<char, 4096> buffer{};
    for (ssize_t got; (got = ::read(pipe[0], buffer.data(), buffer.size())) > 0;) {
      received.append(buffer.data(), static_cast<std::size_t>(got));
    }
  });
  EXPECT_TRUE(WriteAllBytes(pipe[1], sent.data(), sent.size()));
  ::close(pipe[1]);
  reader.join();
  ::close(pipe[0]);
  EXPECT_TRUE(received == sent) << received.size();
}

TEST(WriteAllBytes, AFileNotOpenToWriteIsAFailureWithItsErrno) {
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  errno = 0;
  EXPECT_FALSE(WriteAllBytes(pipe[0], "cells", 5));
  EXPECT_EQ(errno, EBADF);
  ::close(pipe[0]);
  ::close(pipe[1]);
}

}  // namespace
}  // namespace corvamap
