#pragma once

#include <array>

namespace corvamap {

// The engine's I/O codes, the numbers the old program reported; a platform
// error without one of these keeps its errno value.
inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFilename = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kReadBeyondEndOfFile = 100;
inline constexpr int kDiskFull = 101;
inline constexpr int kFileNotOpen = 103;
inline constexpr int kFileNotOpenForInput = 104;
inline constexpr int kInvalidNumericInput = 106;

struct TInOutMessage {
  int Code;
  const char* Message;
};

// The codes with a message of their own; any other shows as "I/O error <code>".
inline constexpr std::array<TInOutMessage, 7> kInOutMessages{{
    {kFileNotFound, "File not found"},
    {kInvalidFilename, "Invalid filename"},
    {kTooManyOpenFiles, "Too many open files"},
    {kAccessDenied, "File access denied"},
    {kReadBeyondEndOfFile, "Read beyond end of file"},
    {kDiskFull, "Disk full"},
    {kInvalidNumericInput, "Invalid numeric input"},
}};

}  // namespace corvamap
