/*
 * Reads a whole regular file into a string. The type is asked of the open file, not of the path,
 * so it is that of the very file read.
 */
#include "engine/base/regular_file_text.h"

#include <array>

#include "engine/base/file_reading.h"
#include "engine/base/file_status.h"

namespace corvamap {

std::optional<std::string> RegularFileText(const std::string& path) {
  const TFileDescriptor file = OpenFileToRead(path);
  const std::optional<TFileStatus> status =
      file.IsOpen() ? StatusOfOpenFile(file.Get()) : std::nullopt;
  if (!status || status->Type != TFileType::Regular) return std::nullopt;
  std::string text;
  std::array<char, 4096> buffer{};
  for (;;) {
    const std::int64_t got = ReadFromFile(file.Get(), buffer.data(), buffer.size());
    // A failed read drops the text gathered so far; an empty file gives an empty string, not
    // nullopt.
    if (got < 0) return std::nullopt;
    if (got == 0) return text;
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
}

}  // namespace corvamap
