#include "engine/base/new_file_mode.h"

namespace corvamap {

namespace {

constexpr unsigned kWritable = 0666;

}  // namespace

// Windows has no umask: a new file may be read and written.
unsigned NewFileMode() {
  return kWritable;
}

}  // namespace corvamap
