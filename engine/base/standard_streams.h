#pragma once

namespace corvamap {

// The process's standard output as an open file (TFileDescriptor's kind),
// which the process does not own.
int StandardOutputFile();

// Whether standard error is a terminal, where a line may be redrawn.
bool StandardErrorIsTerminal();

// A reader of standard output that goes away makes a write fail instead of
// ending the process.
void KeepRunningWhenReaderLeaves();

}  // namespace corvamap
