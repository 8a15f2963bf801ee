#include "engine/base/output_guard.h"

#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/image_files.h"

namespace corvamap {

namespace {

bool SameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

}  // namespace

void CheckOutputIsNotInput(const TConversionJob& job) {
  struct stat output {};
  const bool exists = job.OutputToStdout ? ::fstat(STDOUT_FILENO, &output) == 0
                                         : ::stat(job.OutputPath.c_str(), &output) == 0;
  if (!exists) return;  // a file still to be made is neither
  const struct {
    const char* kind;
    std::string path;
  } inputs[] = {{"image", ImagePath(job)}, {"header", HeaderPath(job)}};
  for (const auto& [kind, path] : inputs) {
    struct stat file {};
    if (::stat(path.c_str(), &file) == 0 && SameFile(output, file)) {
      throw EOutputIsInput(job.OutputToStdout ? "standard output" : "the grid " + job.OutputPath,
                           kind, path);
    }
  }
}

}  // namespace corvamap
