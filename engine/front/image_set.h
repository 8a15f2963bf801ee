#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace corvamap {

// A set of images converted in one run, one after another: the steps the
// command line and the window share.

// True when `path` names an existing folder, through symbolic links.
bool IsExistingFolder(const std::string& path);

// The grid that would be written beside its image (`gridBeside`), inside
// `folder` under the same name.
std::string GridPathInFolder(const std::string& folder, const std::string& gridBeside);

struct TImageFailure {
  std::size_t index;         // of the image in the set
  std::string firstMessage;  // the first box shown while it converted
};

// Calls `convertOne` for the images 0 to count - 1 in order, each on its
// own: what one raises is reported as a single conversion reports it
// (RunReportingErrors) and ends that image only, and no I/O error pending
// after one reaches the next, nor the caller. The boxes still go to the
// installed hook.
// Returns the images that failed, in order.
std::vector<TImageFailure> ConvertEachImage(
    std::size_t count, const std::function<void(std::size_t index)>& convertOne);

}  // namespace corvamap
