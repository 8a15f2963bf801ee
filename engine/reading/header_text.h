#pragma once

#include <cstddef>
#include <string>

namespace corvamap {

// Headers are a few hundred bytes; these bounds stop a link to a device or
// a runaway file before it fills memory.
inline constexpr std::size_t kMaxHeaderBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxHeaderLineBytes = std::size_t{64} << 10;

// The text of the header file `path`, read once and whole: up to its first
// Ctrl-Z, without a UTF-8 byte-order mark before it. Every later look at the
// header reads this text, so a pipe can be a header and a header that
// changes meanwhile is read one way.
//
// A file that cannot be opened shows "<inputBase> not found" and raises
// EInOutError 104 naming the file and why (`imageName`, the image as the
// user named it, when that is a folder); a read that fails raises its I/O code; a text over
// kMaxHeaderBytes or with a line over kMaxHeaderLineBytes raises
// EConvertError naming the file and the limit.
std::string ReadHeaderText(const std::string& path, const std::string& inputBase,
                           const std::string& imageName = {});

}  // namespace corvamap
