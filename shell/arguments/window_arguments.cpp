/*
 * Decides by the first argument alone what the window program is asked to do; later arguments are
 * at most passed on as operands, never examined.
 */
#include "shell/arguments/window_arguments.h"

#include <utility>

namespace corvamap {

namespace {

// The size test lets a lone "-" and an empty string pass as operands.
bool IsOption(const std::string& argument) {
  return argument.size() > 1 && argument[0] == '-';
}

}  // namespace

TWindowArguments ParseWindowArguments(const std::vector<std::string>& arguments) {
  // The request stays at its default, Start: in "dem.img -5 10" the -5 remains an operand.
  if (arguments.empty() || !IsOption(arguments.front())) return {.operands = arguments};
  const std::string& option = arguments.front();
  std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  if (option == "--") return {.operands = std::move(rest)};
  if (option == "--help") return {.request = TWindowRequest::Help};
  if (option == "--version") return {.request = TWindowRequest::Version};
  if (option != "--open") {
    return {.request = TWindowRequest::Wrong, .problem = "unrecognized option '" + option + "'"};
  }
  // A menu entry's "--open %F" started without files: the bare window.
  return {.request = TWindowRequest::Open, .operands = std::move(rest)};
}

}  // namespace corvamap
