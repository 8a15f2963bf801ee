#include "engine/base/standard_streams.h"

#include <windows.h>

#include "engine/base/windows/native_file.h"

namespace corvamap {

int StandardOutputFile() {
  return FileOf(GetStdHandle(STD_OUTPUT_HANDLE));
}

bool StandardErrorIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

// Windows sends no signal: a write to a pipe whose reader has gone fails.
void KeepRunningWhenReaderLeaves() {}

}  // namespace corvamap
