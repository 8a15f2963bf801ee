/*
 * Turns the arguments into TCliOptions and writes the option part of the help, both from the one
 * table kOptions. TParser walks the arguments once: a value is collected as an operand, an option
 * is looked up in the table, and the entry's apply function stores its value or raises
 * TUsageError. ParseOptions then has the operands checked, unless help or version is asked for.
 * The walk relies on DecimalSeparator to tell negative numbers from options.
 */
#include "cli/options.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <string_view>

#include "cli/operands.h"
#include "engine/base/errors.h"
#include "engine/numbers/locale_float.h"
#include "engine/numbers/not_a_number.h"

namespace corvamap {

namespace {

// The whole text must be digits: from_chars stops at the x of "3x", so stop differs from end, and
// it takes no leading plus or space. 2147483648 does not fit 32 bits and comes back as an error,
// not as a wrapped value.
std::int32_t ContractFrom(const std::string& text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || text[0] == '-' || error != std::errc() || stop != end || value < 1) {
    throw TUsageError("--contract: '" + text + "' is not a whole number from 1 up");
  }
  return value;
}

TGridFormat FormatFrom(const std::string& text) {
  std::string words;
  for (const TGridFormatName& known : kGridFormatNames) {
    if (text == known.option) return known.format;
    // Gathers the names passed over, so that when none matches the message lists them all.
    words += (words.empty() ? "" : ", ") + std::string(known.option);
  }
  throw TUsageError("--format: '" + text + "' is not one of " + words);
}

// "ascii (default), surfer6 or surfer7 (binary grids)"
std::string FormatHelp() {
  std::string help;
  for (const TGridFormatName& known : kGridFormatNames) {
    // The last name is known by its address, so known must stay a reference; a copy would never
    // get the " or ".
    if (!help.empty()) help += &known == &kGridFormatNames.back() ? " or " : ", ";
    help += known.option;
    if (known.format == TCliOptions{}.format) help += " (default)";
  }
  return help + " (binary grids)";
}

// Option values are read with a point in every locale; only MIN and MAX
// follow it.
TBlankChoice BlankFrom(const std::string& text) {
  // The words are tried before the number. The leading true marks the choice as given, which sets
  // "none" apart from no --blank at all: both are without a value.
  if (text == "none") return {true, std::nullopt};
  if (text == "flag") return {true, std::nullopt, true};
  if (NamesNotANumber(text)) return {true, std::numeric_limits<double>::quiet_NaN()};
  try {
    return {true, StoreDouble(ParsePointFloat(text))};
  } catch (const Exception&) {
    throw TUsageError("--blank: '" + text + "' is not a number, nan, flag or none");
  }
}

// One option: how it is spelled, its help and what it does. A shortName of 0 means there is only
// the long form. For an option without a value, apply is called with an empty string.
struct TOptionSpec {
  char shortName;
  const char* longName;
  const char* valueName;  // nullptr: takes no value
  std::string help;
  void (*apply)(TCliOptions& options, const std::string& value);
};

// A new option needs only an entry here: parsing and help both walk this table, and the help keeps
// its order. Entries are told apart by address, so they must be passed on by pointer or reference.
const TOptionSpec kOptions[] = {
    {'o', "output", "PATH",
     "write the grid to PATH instead of beside the image; - for stdout;\n"
     "                          an existing folder: the grids go into it",
     [](TCliOptions& o, const std::string& v) { o.output = v; }},
    {'c', "contract", "N", "keep every N-th row and column (default 1)",
     [](TCliOptions& o, const std::string& v) { o.contract = ContractFrom(v); }},
    {'f', "format", "FORMAT", FormatHelp(),
     [](TCliOptions& o, const std::string& v) { o.format = FormatFrom(v); }},
    {'b', "blank", "VALUE",
     "cells equal to VALUE (or nan) become blank (1.70141e38), not the .rdc flag;\n"
     "                          flag: the header's flag, .doc too; none: no blanks",
     [](TCliOptions& o, const std::string& v) { o.blank = BlankFrom(v); }},
    {0, "cell-centers", nullptr, "limits at the centres of the outer cells, not their edges",
     [](TCliOptions& o, const std::string&) { o.cellCenters = true; }},
    {0, "crs", "SPEC",
     "the grid's coordinate system instead of the header's:\n"
     "                          latlong, utm-30n, spc83tx1, a .ref file or NAME of\n"
     "                          NAME.ref (here, then $IDRISIDIR/georef), EPSG:32630,\n"
     "                          a PROJ string or WKT; none or plane: no .prj, .aux.xml",
     [](TCliOptions& o, const std::string& v) { o.crs = v; }},
    {'q', "quiet", nullptr, "no warnings and no progress line; errors still print",
     [](TCliOptions& o, const std::string&) { o.quiet = true; }},
    {'h', "help", nullptr, "show this help and exit",
     [](TCliOptions& o, const std::string&) { o.help = true; }},
    {0, "version", nullptr, "show the version and exit",
     [](TCliOptions& o, const std::string&) { o.version = true; }},
};

const TOptionSpec* FindShort(char name) {
  const auto* found = std::find_if(std::begin(kOptions), std::end(kOptions),
                                   [&](const TOptionSpec& o) { return o.shortName == name; });
  return found == std::end(kOptions) ? nullptr : found;
}

const TOptionSpec* FindLong(const std::string& name) {
  const auto* found = std::find_if(std::begin(kOptions), std::end(kOptions),
                                   [&](const TOptionSpec& o) { return name == o.longName; });
  return found == std::end(kOptions) ? nullptr : found;
}

// "-5", "-.5" and "-,5" (with that separator) are numbers, not options.
bool IsValue(const std::string& argument) {
  // Short or undashed arguments and those starting with "--" are settled here: "" and "-" are
  // values, "--" and "--crs" are not. What remains is a single dash with something after it.
  if (argument.size() < 2 || argument[0] != '-' || argument[1] == '-') {
    return argument.size() < 2 || argument[0] != '-';
  }
  const char next = argument[1];
  return (next >= '0' && next <= '9') || next == '.' ||
         argument.compare(1, DecimalSeparator().size(), DecimalSeparator()) == 0;
}

// Holds the position in the arguments, which Parse and Apply both move forward, and the options
// filled so far. It keeps a reference to the argument list, which must outlive it, and is good for
// one Parse.
class TParser {
 public:
  explicit TParser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  // --help and --version answer wherever they stand before "--", as in GNU
  // tools: the walk goes on past a wrong option, whose error counts only
  // without them.
  TCliOptions Parse() {
    bool optionsEnded = false;
    std::optional<TUsageError> firstError;
    while (next_ < arguments_.size()) {
      // The position moves on before the option is read, so Apply finds the option's value at
      // next_.
      const std::string& argument = arguments_[next_++];
      if (optionsEnded || IsValue(argument)) {
        options_.arguments.push_back(argument);
      } else if (argument == "--") {
        optionsEnded = true;
      } else {
        try {
          ParseOption(argument);
        } catch (const TUsageError& error) {
          // Only the first error is kept, as later ones may just follow from it.
          if (!firstError) firstError = error;
        }
      }
    }
    if (firstError && !options_.help && !options_.version) throw *firstError;
    return options_;
  }

 private:
  void ParseOption(const std::string& argument) {
    if (argument.starts_with("--")) return ParseLong(argument.substr(2));
    ParseShort(argument);
  }

  void ParseLong(const std::string& text) {
    // Cut at the first "=" only, so a value may hold more of them: "--crs=+proj=utm" gives the
    // name crs and the value "+proj=utm". "--crs=" gives an empty value, which is not the same as
    // none.
    const auto equals = text.find('=');
    const std::string name = text.substr(0, equals);
    const TOptionSpec* option = FindLong(name);
    if (!option) throw TUsageError("unknown option '--" + name + "'");
    if (equals == std::string::npos) return Apply(*option, std::nullopt);
    if (!option->valueName) throw TUsageError("--" + name + " takes no value");
    Apply(*option, text.substr(equals + 1));
  }

  // "-c3" holds its value; "-c 3" takes the next argument.
  void ParseShort(const std::string& argument) {
    // There is a second character, since IsValue has taken a lone "-". Short options cannot be
    // joined: in "-qh", q takes no value, so the whole argument is reported as unknown.
    const TOptionSpec* option = FindShort(argument[1]);
    if (!option || (argument.size() > 2 && !option->valueName)) {
      throw TUsageError("unknown option '" + argument + "'");
    }
    if (argument.size() == 2) return Apply(*option, std::nullopt);
    Apply(*option, argument.substr(2));
  }

  // The value is taken first: it is never read as an option, even when the
  // option itself is wrong.
  void Apply(const TOptionSpec& option, std::optional<std::string> value) {
    const std::string name = std::string("--") + option.longName;
    if (option.valueName && !value) {
      if (next_ == arguments_.size()) throw TUsageError(name + " needs a value");
      value = arguments_[next_++];
    }
    // Both spellings lead to the same entry, so "-c 2 --contract 3" counts as given twice. The
    // entry is noted before apply, so a repeat is refused even when the first value was wrong.
    if (std::find(seen_.begin(), seen_.end(), &option) != seen_.end()) {
      throw TUsageError(name + " given twice");
    }
    seen_.push_back(&option);
    option.apply(options_, value.value_or(""));
  }

  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
  TCliOptions options_;
  std::vector<const TOptionSpec*> seen_;
};

}  // namespace

TCliOptions ParseOptions(const std::vector<std::string>& arguments) {
  TCliOptions options = TParser(arguments).Parse();
  // Without this, "--help" alone would fail for its missing IMAGE.
  if (options.help || options.version) return options;
  CheckOperands(options.arguments);
  return options;
}

std::string OptionHelp() {
  std::string help;
  for (const TOptionSpec& option : kOptions) {
    // Four spaces stand in for "-o, ", which keeps the long names in one column.
    std::string names = option.shortName ? std::string("-") + option.shortName + ", " : "    ";
    names += std::string("--") + option.longName;
    if (option.valueName) names += std::string(" ") + option.valueName;
    // Pads to 24 characters, or by one space when the names are longer. "-o, --output PATH" has 17
    // and gets 7 spaces; with the indent of 2 the help starts at column 26, where the continuation
    // lines in kOptions start too.
    names.resize(std::max<std::size_t>(names.size() + 1, 24), ' ');
    help += "  " + names + option.help + "\n";
  }
  return help;
}

}  // namespace corvamap
