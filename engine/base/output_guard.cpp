/*
 * Stops a conversion whose output is one of its own input files. OverwrittenInput compares file
 * identities instead of path texts, so a different spelling of the same file is still found; the
 * two public checks differ only in the message they throw.
 */
#include "engine/base/output_guard.h"

#include <optional>

#include "engine/base/file_identity.h"
#include "engine/base/image_files.h"
#include "engine/base/path_rules.h"
#include "engine/base/standard_streams.h"

namespace corvamap {

namespace {

struct TOverwrittenInput {
  const char* kind;
  std::string path;
};

// The image or header file that the job's output is, if either.
std::optional<TOverwrittenInput> OverwrittenInput(const TConversionJob& job) {
  // Standard output is identified by its open file, so a redirection onto the image is noticed as
  // well.
  const std::optional<TFileIdentity> output =
      job.OutputToStdout ? IdentityOfOpenFile(StandardOutputFile()) : IdentityOf(job.OutputPath);
  if (!output) return std::nullopt;  // a file still to be made is neither
  for (TOverwrittenInput input :
       {TOverwrittenInput{"image", ImagePath(job)}, TOverwrittenInput{"header", HeaderPath(job)}}) {
    // The output holds an identity here, so an input without one never matches. The image is tried
    // first and is the one named.
    if (IdentityOf(input.path) == output) return input;
  }
  return std::nullopt;
}

}  // namespace

void CheckOutputIsNotInput(const TConversionJob& job) {
  const std::optional<TOverwrittenInput> input = OverwrittenInput(job);
  if (!input) return;
  throw EOutputIsInput(job.OutputToStdout ? "standard output" : "the grid " + job.OutputPath,
                       input->kind, input->path);
}

void CheckGridNameIsNotInput(const TConversionJob& job) {
  const std::optional<TOverwrittenInput> input = OverwrittenInput(job);
  if (!input) return;
  throw EOutputIsInput("The grid name " + FileNamePart(job.OutputPath) +
                       " cannot be used: it would overwrite the " + input->kind + " file " +
                       input->path + ".");
}

}  // namespace corvamap
