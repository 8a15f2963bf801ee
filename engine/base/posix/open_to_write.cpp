/*
 * Opens files that exist already for writing, or duplicates standard output; nothing here creates
 * a file.
 */
#include "engine/base/open_to_write.h"

#include <fcntl.h>
#include <unistd.h>

namespace corvamap {

TFileDescriptor OpenToWrite(const std::string& path) {
  return TFileDescriptor(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
}

TFileDescriptor OpenToWriteInto(const std::string& path) {
  // Without O_TRUNC the old bytes stay until they are overwritten.
  return TFileDescriptor(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
}

TFileDescriptor OpenStandardOutput() {
  return TFileDescriptor(::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0));
}

bool MayWrite(const std::string& path) {
  // O_NONBLOCK keeps the check from waiting on a named pipe without a reader.
  return TFileDescriptor(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)).IsOpen();
}

}  // namespace corvamap
