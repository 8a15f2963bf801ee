#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/conversion_job.h"
#include "engine/front/run_choices.h"

namespace corvamap {

// A command line that makes no sense: the message names the problem in one
// line; the caller prints it and the usage, and exits with status 2.
class TUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every member has an initializer, so that a designated initializer may
// name only the fields it sets.
struct TCliOptions {
  bool help = false;
  bool version = false;
  std::vector<std::string> arguments{};  // IMAGE [MIN MAX], or IMAGE...
  std::optional<std::string> output{};   // "-": standard output
  std::int32_t contract = 1;
  TGridFormat format = gfAscii;
  TBlankChoice blank{};
  bool cellCenters = false;
  std::optional<std::string> crs{};  // as given; "none": no coordinate system files
  bool quiet = false;                // no warnings, no progress line

  bool operator==(const TCliOptions&) const = default;
};

// Reads the options and the arguments. Options may stand anywhere before
// "--"; an argument that starts with "-" and a digit, "." or the decimal
// separator is a value. Raises TUsageError, except when --help or --version
// stands before "--": then the options ask for that, whatever else is on the
// line; also for operands that are no image, image and range or set of
// images (CheckOperands). The decimal separator must have been taken from
// the environment.
TCliOptions ParseOptions(const std::vector<std::string>& arguments);

// One line per option, for --help.
std::string OptionHelp();

}  // namespace corvamap
