#pragma once

#include <string_view>

namespace corvamap {

// How a system writes paths: the characters that end a folder's name, the
// one it joins names with, and whether a path may start with a drive ("C:").
struct TPathSyntax {
  std::string_view delimiters;
  char joiner;
  bool drives;
};

inline constexpr TPathSyntax kPosixPaths{"/", '/', false};
inline constexpr TPathSyntax kWindowsPaths{"\\/", '\\', true};

// The syntax of the system the program runs on.
const TPathSyntax& SystemPathSyntax();

}  // namespace corvamap
