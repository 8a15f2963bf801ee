#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/front/image_conversion.h"

namespace corvamap {

// Calls `convertOne` for the images 0 to count - 1 in order, each on its
// own (a set of images converted in one run, the command line's or the
// window's): the error that stopped one is shown as a single conversion
// shows it (the standard exception report) and ends that image only, and no
// I/O error pending after one reaches the next, nor the caller. Returns
// each image's outcome, in order.
std::vector<TImageOutcome> ConvertEachImage(
    std::size_t count, const std::function<TImageOutcome(std::size_t index)>& convertOne);

// How many of `outcomes` failed.
std::size_t FailureCount(const std::vector<TImageOutcome>& outcomes);

}  // namespace corvamap
