/*
 * Checks that after UseBinaryFiles the standard streams, and files opened later by fopen or
 * ofstream in text mode, write a line feed as one byte.
 */
#include "engine/base/binary_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "scratch_folder.h"

namespace corvamap {
namespace {

std::string Bytes(const std::string& path) {
  // Opened as binary so that reading cannot turn a carriage return and line feed back into "\n"
  // and hide a failure.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

TEST(BinaryFiles, NoStreamOrNewFileTurnsLineFeeds) {
  UseBinaryFiles();
  for (std::FILE* stream : {stdin, stdout, stderr}) {
    // _setmode returns the mode it replaces, so _O_BINARY here shows the stream was binary before
    // this call.
    EXPECT_EQ(_setmode(_fileno(stream), _O_BINARY), _O_BINARY);
  }
  const test::TScratchFolder folder;
  const std::string c = folder.Path() + "\\c.grd";
  std::FILE* file = std::fopen(c.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs("a\nb\n", file);
  std::fclose(file);
  const std::string cpp = folder.Path() + "\\cpp.grd";
  std::ofstream(cpp) << "a\nb\n";
  EXPECT_EQ(Bytes(c), "a\nb\n");
  EXPECT_EQ(Bytes(cpp), "a\nb\n");
}

}  // namespace
}  // namespace corvamap
