#pragma once

#include <string>
#include <vector>

namespace corvamap {

// What the command line of the window program asks for.
enum class TWindowRequest {
  Start,    // the window, after the batch dispatch of the operands
  Open,     // the window with the operands chosen, as if dropped on it
  Help,     // the usage on stdout
  Version,  // the version on stdout
  Wrong,    // a usage error: `problem` says which
};

// Every member has an initializer, so that a designated initializer may
// name only the fields it sets.
struct TWindowArguments {
  TWindowRequest request = TWindowRequest::Start;
  std::vector<std::string> operands{};  // Start: IMAGE [MIN MAX]; Open: the files
  std::string problem{};                // Wrong: "unrecognized option '--foo'"
};

// Reads the command line less the program name. Only the first argument
// may be an option: the batch form starts with its image, so a negative MIN
// or MAX after it is a value. "--" ends the options and a lone "-" is no
// option. --help and --version answer whatever follows them. --open
// without files opens the bare window.
TWindowArguments ParseWindowArguments(const std::vector<std::string>& arguments);

}  // namespace corvamap
