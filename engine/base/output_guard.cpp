#include "engine/base/output_guard.h"

#include <unistd.h>

#include "engine/base/file_identity.h"
#include "engine/base/image_files.h"

namespace corvamap {

void CheckOutputIsNotInput(const TConversionJob& job) {
  const std::optional<TFileIdentity> output =
      job.OutputToStdout ? IdentityOfOpenFile(STDOUT_FILENO) : IdentityOf(job.OutputPath);
  if (!output) return;  // a file still to be made is neither
  const struct {
    const char* kind;
    std::string path;
  } inputs[] = {{"image", ImagePath(job)}, {"header", HeaderPath(job)}};
  for (const auto& [kind, path] : inputs) {
    if (IdentityOf(path) == output) {
      throw EOutputIsInput(job.OutputToStdout ? "standard output" : "the grid " + job.OutputPath,
                           kind, path);
    }
  }
}

}  // namespace corvamap
