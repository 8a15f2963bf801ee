/*
 * Checks that ReadHeaderText returns a header's text up to any Ctrl-Z, without a leading
 * byte-order mark, and refuses text or lines beyond its limits. The table runs the same read over
 * plain files, a named pipe and an endless device, each in its own temporary folder. A case
 * expects either the text or the exact message of an EConvertError. A missing file takes another
 * path: a box first, then an EInOutError.
 */
#include "engine/reading/header_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/errors.h"
#include "fifo_writer.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::TBoxRecorder;
using testing::TFifoWriter;
using testing::TTempDir;
using testing::WriteFile;

// How the path is made. A pipe and /dev/zero do not tell their length beforehand, so the limit has
// to hold while bytes are being read.
enum class TKind { File, Fifo, LinkToDevZero };

struct THeaderCase {
  const char* name;
  TKind kind;
  std::string bytes;
  std::optional<std::string> text;  // none: refused with `refusal`
  std::string refusal;
};

const std::string kLine = "data type   : byte\r\n";
// One byte over the limit: with a kLine of 20 bytes, 1048557 line feeds and kLine make 1048577.
// Line feeds keep every line short, so the line limit cannot be what refuses it.
const std::string kOverOneMiB = std::string(kMaxHeaderBytes - kLine.size() + 1, '\n') + kLine;
// One byte over the line limit; substr(1) below gives the longest line still accepted. The line
// end is not counted, as that line passes with "\r\n" after it.
const std::string kLongLine = std::string(kMaxHeaderLineBytes + 1, 'x');

TEST(HeaderTextTest, ReadOnceWholeWithinBoundsWithoutAByteOrderMark) {
  const THeaderCase cases[] = {
      {"plain", TKind::File, kLine, kLine, ""},
      {"a byte-order mark", TKind::File, "\xEF\xBB\xBF" + kLine, kLine, ""},
      {"a byte-order mark later stays", TKind::File, kLine + "\xEF\xBB\xBF", kLine + "\xEF\xBB\xBF",
       ""},
      {"nothing read after a Ctrl-Z", TKind::File, kLine + "\x1a" + kOverOneMiB, kLine, ""},
      {"1 MiB exactly", TKind::File, std::string(kMaxHeaderBytes, '\n'),
       std::string(kMaxHeaderBytes, '\n'), ""},
      {"a line of 64 KiB exactly", TKind::File, kLongLine.substr(1) + "\r\n",
       kLongLine.substr(1) + "\r\n", ""},
      {"a named pipe", TKind::Fifo, kLine + kLine, kLine + kLine, ""},
      {"over 1 MiB", TKind::File, kOverOneMiB, std::nullopt,
       "The header DIR/dem.rdc is larger than 1 MiB: it cannot be an IDRISI header"},
      {"a line over 64 KiB", TKind::File, kLine + kLine + kLongLine + "\r\n", std::nullopt,
       "The header DIR/dem.rdc has a line longer than 64 KiB (line 3): it cannot be an IDRISI "
       "header"},
      {"over 1 MiB through a pipe", TKind::Fifo, kOverOneMiB, std::nullopt,
       "The header DIR/dem.rdc is larger than 1 MiB: it cannot be an IDRISI header"},
      {"a link to /dev/zero", TKind::LinkToDevZero, "", std::nullopt,
       "The header DIR/dem.rdc is larger than 1 MiB: it cannot be an IDRISI header"},
  };
  for (const THeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TTempDir dir;
    const std::string path = dir / "dem.rdc";
    // Declared after dir and outside the if, so the writer lives until the read is over and goes
    // before its folder does.
    std::optional<TFifoWriter> fifo;
    if (c.kind == TKind::File) WriteFile(path, c.bytes);
    if (c.kind == TKind::Fifo) fifo.emplace(path, c.bytes);
    if (c.kind == TKind::LinkToDevZero) std::filesystem::create_symlink("/dev/zero", path);
    const TBoxRecorder boxes;
    const auto started = std::chrono::steady_clock::now();
    try {
      const std::string text = ReadHeaderText(path, dir / "dem");
      // A read that should have been refused fails here too, as no text equals an empty optional.
      EXPECT_EQ(std::optional(text), c.text);
    } catch (const EConvertError& error) {
      std::string expected = c.refusal;
      // The folder differs on each run, so the expected message gets its path only now.
      expected.replace(expected.find("DIR"), 3, dir.Path().string());
      EXPECT_EQ(error.what(), expected);
      EXPECT_FALSE(c.text.has_value());
    }
    // Catches a reader that goes on far past the limit before it refuses.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_TRUE(boxes.Boxes().empty());
  }
}

TEST(HeaderTextTest, MissingFileShowsNotFoundThenRaises104) {
  const TTempDir dir;
  const TBoxRecorder boxes;
  try {
    ReadHeaderText(dir / "dem.rdc", dir / "dem");
    ADD_FAILURE() << "no error raised";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.ErrorCode, 104);
  }
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{dir / "dem" + " not found"});
}

}  // namespace
}  // namespace corvamap
