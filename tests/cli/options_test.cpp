// The command line's forms, read in-process; cli_test runs a few of them
// through the program for its exit status and output.
#include "cli/options.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/numbers/locale_float.h"

namespace corvamap {

// A failed row shows the fields, not the bytes.
void PrintTo(const TCliOptions& options, std::ostream* out) {
  *out << "{help " << options.help << ", version " << options.version << ", arguments [";
  // Each argument gets its own quotes and a leading space, so an empty one or one with blanks in
  // it can still be told apart: {"a b", "c"} prints as [ 'a b' 'c' ].
  for (const std::string& argument : options.arguments) *out << " '" << argument << "'";
  *out << " ], output " << (options.output ? "'" + *options.output + "'" : "none") << ", contract "
       << options.contract << ", format " << static_cast<int>(options.format) << ", blank ";
  // The fields of blank fold into one word: {false} prints "not given", {true, nullopt, true}
  // "flag", {true, 5.0} "5" and {true, nullopt} "none". A flag carries no value either, so it has
  // to be tested before the last branch or it would print as "none".
  if (!options.blank.given) {
    *out << "not given";
  } else if (options.blank.headerFlag) {
    *out << "flag";
  } else if (options.blank.value) {
    *out << *options.blank.value;
  } else {
    *out << "none";
  }
  *out << ", cellCenters " << options.cellCenters << ", crs "
       << (options.crs ? "'" + *options.crs + "'" : "none") << ", quiet " << options.quiet << "}";
}

namespace {

// A NaN is unequal to itself under the built-in ==, so the two rows that expect it, "blank nan"
// and "blank nan in any case", can pass only where the comparison of the options takes two NaNs as
// equal.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// What a command line gives: its options, or the usage error's message
// ("" where the usage alone is printed).
struct TOutcome {
  // Without a value when the command line was refused. A line accepted by mistake therefore
  // differs from its expected row here, whatever its message.
  std::optional<TCliOptions> options;
  // Empty for an accepted line too, so an empty message does not by itself mean success; options
  // decides that.
  std::string error;
};

// Builds the outcome of an accepted line, for the expected side of a row as well as for Parse().
// Rows name only the fields they set, and the others are compared at their defaults: {"-c1",
// "dem"} names no contract, so it passes only if 1 is the default. The designators have to follow
// the order in which TCliOptions declares its fields, which is why help and version stand before
// arguments in the rows.
TOutcome Parses(TCliOptions options) {
  return {std::move(options), ""};
}

// The message is compared whole, so rewording a usage error, or changing the quotes around the
// offending word, means changing the rows that expect it.
TOutcome Refused(std::string message) {
  return {std::nullopt, std::move(message)};
}

// Turns the two ways ParseOptions() can end, a return or a TUsageError, into one value that a row
// can be compared with. Another kind of exception is not caught here: it leaves the test body, so
// the rows after it do not run.
TOutcome Parse(const std::vector<std::string>& arguments) {
  try {
    return Parses(ParseOptions(arguments));
  } catch (const TUsageError& error) {
    // The text is copied into the outcome's string while the exception is still alive; a kept
    // pointer from what() would dangle once the handler ends.
    return Refused(error.what());
  }
}

// The decimal separator is state that stays set after the call that sets it and that parsing
// depends on, so tests that touch it need a common place to put it back.
class OptionsTest : public ::testing::Test {
 protected:
  // GoogleTest destroys the fixture after each test, failed or not. The last row of the table
  // below sets a comma, and without this reset a later test in the same process would start with
  // it.
  ~OptionsTest() override { SetDecimalSeparator("."); }
};

// Some rows turn on which word claims which. An option that needs a value takes the next word
// whatever it looks like: in {"-o", "-c", "dem"} the output is "-c" and no contraction is read. In
// {"-o", "--help", "--", "dem", "-h", "1"} the first help is the value of -o and the second stands
// after "--", so neither asks for help. In {"-c", "0", "-x", "--help", "-o"} help is free to
// count, and the wrong options around it raise no error.
TEST_F(OptionsTest, EachFormGivesItsOptionsOrItsUsageError) {
  // Rows on the number of arguments depend on which of them read as numbers. {"a.rst", "b.rst"} is
  // a set of two images, but {"dem", "0"} is refused because 0 is a number and a range needs two.
  // With three words, one number is enough to be taken as an image and its range, so {"dem",
  // "abc", "1"} is accepted. With four, {"a", "b", "1", "c"} is refused. A file whose name is a
  // number has to be given as a path, such as ./1.
  const struct {
    // Printed with a failed expectation. The rows share one test and one pair of expectations, so
    // this is what tells them apart; keep it distinct.
    const char* name;
    // The words after the program's name, which is not among them: the empty list stands for the
    // program run without arguments and is refused with "missing IMAGE".
    std::vector<std::string> arguments;
    // Where a line has several faults, the row fixes which one is told: {"-x", "--xyz", "dem"}
    // expects the message for -x. In {"-o", "a", "-o", "-x", "dem"} the second -o first takes "-x"
    // as its value, so the complaint is about --output given twice and not about an unknown
    // option.
    TOutcome outcome;
    // Rows may leave it off and get the point. It changes what counts as a number among the
    // arguments: {"a", "1,5"} is two images with a point, but with a comma "1,5" is a number and
    // the pair is refused. A number written with a point counts in both settings. The value of
    // --blank does not follow it: under a comma "-2.25" is read and "-2,25" is refused.
    const char* separator = ".";  // the locale's
  } cases[] = {
      // Short and long names, values apart, attached or after "=".
      {"short output",
       {"-o", "out.grd", "dem"},
       Parses({.arguments = {"dem"}, .output = "out.grd"})},
      {"long output",
       {"--output", "out.grd", "dem"},
       Parses({.arguments = {"dem"}, .output = "out.grd"})},
      {"long output with =",
       {"--output=out.grd", "dem"},
       Parses({.arguments = {"dem"}, .output = "out.grd"})},
      {"short output joined",
       {"-oout.grd", "dem"},
       Parses({.arguments = {"dem"}, .output = "out.grd"})},
      {"a joined short value keeps its =",
       {"-o=out.grd", "dem"},
       Parses({.arguments = {"dem"}, .output = "=out.grd"})},
      {"standard output", {"dem", "-o", "-"}, Parses({.arguments = {"dem"}, .output = "-"})},
      {"contract", {"-c", "3", "dem"}, Parses({.arguments = {"dem"}, .contract = 3})},
      {"contract joined", {"-c1", "dem"}, Parses({.arguments = {"dem"}})},
      {"long contract with =", {"--contract=1", "dem"}, Parses({.arguments = {"dem"}})},
      {"the largest contraction",
       {"-c", "2147483647", "dem"},
       Parses({.arguments = {"dem"}, .contract = 2147483647})},
      {"format", {"--format=ascii", "dem"}, Parses({.arguments = {"dem"}})},
      {"format surfer6",
       {"-f", "surfer6", "dem"},
       Parses({.arguments = {"dem"}, .format = gfSurfer6})},
      {"format joined", {"-fsurfer7", "dem"}, Parses({.arguments = {"dem"}, .format = gfSurfer7})},
      {"cell centers",
       {"dem", "--cell-centers"},
       Parses({.arguments = {"dem"}, .cellCenters = true})},
      {"quiet", {"-q", "dem"}, Parses({.arguments = {"dem"}, .quiet = true})},
      {"long quiet after the images",
       {"a", "b", "--quiet"},
       Parses({.arguments = {"a", "b"}, .quiet = true})},
      {"coordinate system",
       {"--crs", "+proj=utm +zone=30", "dem"},
       Parses({.arguments = {"dem"}, .crs = "+proj=utm +zone=30"})},
      {"every option",
       {"-o", "out.grd", "-c", "2", "-f", "surfer6", "-b", "0", "--cell-centers", "dem"},
       Parses({.arguments = {"dem"},
               .output = "out.grd",
               .contract = 2,
               .format = gfSurfer6,
               .blank = {true, 0.0},
               .cellCenters = true})},

      // Blank values, read with a point in every locale.
      {"blank", {"-b", "5", "dem"}, Parses({.arguments = {"dem"}, .blank = {true, 5.0}})},
      {"blank negative",
       {"-b", "-9999", "dem"},
       Parses({.arguments = {"dem"}, .blank = {true, -9999.0}})},
      {"blank with = and a leading point",
       {"--blank=-.5", "dem"},
       Parses({.arguments = {"dem"}, .blank = {true, -0.5}})},
      {"blank with an exponent",
       {"-b", "1e3", "dem"},
       Parses({.arguments = {"dem"}, .blank = {true, 1000.0}})},
      {"blank none",
       {"--blank", "none", "dem"},
       Parses({.arguments = {"dem"}, .blank = {true, std::nullopt}})},
      {"blank nan", {"-b", "nan", "dem"}, Parses({.arguments = {"dem"}, .blank = {true, kNan}})},
      {"blank nan in any case",
       {"--blank=NaN", "dem"},
       Parses({.arguments = {"dem"}, .blank = {true, kNan}})},
      {"blank flag",
       {"--blank", "flag", "dem"},
       Parses({.arguments = {"dem"}, .blank = {true, std::nullopt, true}})},
      // Whether the cells can hold the value is the conversion's to say.
      {"blank beyond a byte",
       {"-b", "256", "dem"},
       Parses({.arguments = {"dem"}, .blank = {true, 256.0}})},
      {"blank not whole",
       {"-b", "2.5", "dem"},
       Parses({.arguments = {"dem"}, .blank = {true, 2.5}})},
      {"blank with a point in a comma locale",
       {"-b", "-2.25", "dem"},
       Parses({.arguments = {"dem"}, .blank = {true, -2.25}}),
       ","},
      {"blank none in a comma locale",
       {"-b", "none", "dem"},
       Parses({.arguments = {"dem"}, .blank = {true, std::nullopt}}),
       ","},

      // Numbers are values wherever they stand; options may follow the arguments.
      {"options after the arguments",
       {"dem", "-5", "100", "-c", "1"},
       Parses({.arguments = {"dem", "-5", "100"}})},
      {"a leading point", {"dem", "-.5", "100"}, Parses({.arguments = {"dem", "-.5", "100"}})},
      {"a leading comma in a comma locale",
       {"dem", "-,5", "2"},
       Parses({.arguments = {"dem", "-,5", "2"}}),
       ","},
      {"a leading point in a comma locale",
       {"dem", "-.5", "2"},
       Parses({.arguments = {"dem", "-.5", "2"}}),
       ","},
      {"a lone dash", {"-"}, Parses({.arguments = {"-"}})},
      {"a value that looks like an option",
       {"-o", "-c", "dem"},
       Parses({.arguments = {"dem"}, .output = "-c"})},

      // "--" ends the options; a second one is an argument.
      {"after -- everything is an argument", {"--", "-dem"}, Parses({.arguments = {"-dem"}})},
      {"options before --",
       {"-c", "2", "--", "-dem"},
       Parses({.arguments = {"-dem"}, .contract = 2})},
      {"a second --", {"--", "--", "dem"}, Parses({.arguments = {"--", "dem"}})},

      // --help and --version anywhere before "--", whatever else is wrong.
      {"help", {"--help"}, Parses({.help = true})},
      {"short help", {"-h"}, Parses({.help = true})},
      {"version", {"--version"}, Parses({.version = true})},
      {"help and version", {"--help", "--version"}, Parses({.help = true, .version = true})},
      {"help with an argument", {"--help", "0"}, Parses({.help = true, .arguments = {"0"}})},
      {"help after the arguments",
       {"dem", "0", "1", "-h"},
       Parses({.help = true, .arguments = {"dem", "0", "1"}})},
      {"help before an option",
       {"--help", "-c", "1"},
       Parses({
           .help = true,
       })},
      {"help among wrong options", {"-c", "0", "-x", "--help", "-o"}, Parses({.help = true})},
      {"help twice", {"--help", "--help"}, Parses({.help = true})},
      {"version after the image",
       {"dem", "--version"},
       Parses({.version = true, .arguments = {"dem"}})},
      {"version after a wrong format",
       {"-f", "surfer8", "dem", "--version", "1"},
       Parses({.version = true, .arguments = {"dem", "1"}})},
      {"help after --", {"dem", "--", "--help"}, Parses({.arguments = {"dem", "--help"}})},
      {"version after --", {"--", "--version"}, Parses({.arguments = {"--version"}})},
      {"help as a value",
       {"-o", "--help", "--", "dem", "-h", "1"},
       Parses({.arguments = {"dem", "-h", "1"}, .output = "--help"})},
      {"help with a value", {"--help=1", "dem"}, Refused("--help takes no value")},

      // One image, one image and its range, or a set of images; without
      // options a wrong form prints the usage alone.
      {"nothing", {}, Refused("missing IMAGE")},
      {"two arguments", {"dem", "0"}, Refused("expected IMAGE or IMAGE MIN MAX, got 2 arguments")},
      {"four arguments",
       {"dem", "0", "1", "2"},
       Refused("expected IMAGE or IMAGE MIN MAX, got 4 arguments")},
      {"image min max", {"dem", "0", "1"}, Parses({.arguments = {"dem", "0", "1"}})},
      {"count with options",
       {"-c", "1", "dem", "0"},
       Refused("expected IMAGE or IMAGE MIN MAX, got 2 arguments")},
      {"no argument with options", {"-c", "1"}, Refused("missing IMAGE")},
      {"four images with options",
       {"--cell-centers", "a", "b", "c", "d"},
       Parses({.arguments = {"a", "b", "c", "d"}, .cellCenters = true})},
      {"two images", {"a.rst", "b.rst"}, Parses({.arguments = {"a.rst", "b.rst"}})},
      {"three images", {"a", "b", "c"}, Parses({.arguments = {"a", "b", "c"}})},
      // A mistyped MIN or MAX keeps the image and its range: it fails after
      // the header, as it always has.
      {"a range with its minimum mistyped",
       {"dem", "abc", "1"},
       Parses({.arguments = {"dem", "abc", "1"}})},
      {"a range with its maximum mistyped",
       {"dem", "0", "1.2.3"},
       Parses({.arguments = {"dem", "0", "1.2.3"}})},
      {"a number among images",
       {"a", "b", "1", "c"},
       Refused("expected IMAGE or IMAGE MIN MAX, got 4 arguments")},
      {"a number among images with options",
       {"-c", "2", "a", "-5", "b", "c"},
       Refused("expected IMAGE or IMAGE MIN MAX, got 4 arguments")},
      {"images named like numbers, as paths",
       {"./1", "./2"},
       Parses({.arguments = {"./1", "./2"}})},
      {"a number in the locale's form among images",
       {"a", "1,5"},
       Refused("expected IMAGE or IMAGE MIN MAX, got 2 arguments"),
       ","},
      {"a number with a point in a comma locale",
       {"a", "1.5"},
       Refused("expected IMAGE or IMAGE MIN MAX, got 2 arguments"),
       ","},
      {"a comma in a point locale is a name", {"a", "1,5"}, Parses({.arguments = {"a", "1,5"}})},

      // Unknown options and wrong values.
      {"unknown short option", {"-x", "dem"}, Refused("unknown option '-x'")},
      {"unknown long option", {"--xyz", "dem"}, Refused("unknown option '--xyz'")},
      {"unknown long option with a value", {"--xyz=1", "dem"}, Refused("unknown option '--xyz'")},
      {"option prefix", {"--out", "x", "dem"}, Refused("unknown option '--out'")},
      {"a short switch with a tail", {"-hx", "dem"}, Refused("unknown option '-hx'")},
      {"two dashes and a digit", {"dem", "--5", "1"}, Refused("unknown option '--5'")},
      {"a leading comma in a point locale", {"dem", "-,5", "2"}, Refused("unknown option '-,5'")},
      {"the first error is told", {"-x", "--xyz", "dem"}, Refused("unknown option '-x'")},
      {"missing value", {"dem", "-o"}, Refused("--output needs a value")},
      {"missing long value", {"dem", "--contract"}, Refused("--contract needs a value")},
      {"value to a switch", {"--cell-centers=1", "dem"}, Refused("--cell-centers takes no value")},
      {"option twice", {"-o", "a", "--output=b", "dem"}, Refused("--output given twice")},
      {"option twice, its value taken first",
       {"-o", "a", "-o", "-x", "dem"},
       Refused("--output given twice")},
      {"switch twice",
       {"--cell-centers", "--cell-centers", "dem"},
       Refused("--cell-centers given twice")},
      {"contract 0",
       {"-c", "0", "dem"},
       Refused("--contract: '0' is not a whole number from 1 up")},
      {"contract -2",
       {"-c", "-2", "dem"},
       Refused("--contract: '-2' is not a whole number from 1 up")},
      {"contract 2.5",
       {"-c", "2.5", "dem"},
       Refused("--contract: '2.5' is not a whole number from 1 up")},
      {"contract beyond int32",
       {"-c", "2147483648", "dem"},
       Refused("--contract: '2147483648' is not a whole number from 1 up")},
      {"contract with a plus sign",
       {"-c", "+3", "dem"},
       Refused("--contract: '+3' is not a whole number from 1 up")},
      {"contract empty after =",
       {"--contract=", "dem"},
       Refused("--contract: '' is not a whole number from 1 up")},
      {"format unknown",
       {"-f", "surfer8", "dem"},
       Refused("--format: 'surfer8' is not one of ascii, surfer6, surfer7")},
      {"format in capitals",
       {"-f", "ASCII", "dem"},
       Refused("--format: 'ASCII' is not one of ascii, surfer6, surfer7")},
      {"blank not a number",
       {"-b", "x", "dem"},
       Refused("--blank: 'x' is not a number, nan, flag or none")},
      {"blank none in capitals",
       {"-b", "None", "dem"},
       Refused("--blank: 'None' is not a number, nan, flag or none")},
      {"blank flag in capitals",
       {"-b", "FLAG", "dem"},
       Refused("--blank: 'FLAG' is not a number, nan, flag or none")},
      {"blank beyond a double",
       {"-b", "1E400", "dem"},
       Refused("--blank: '1E400' is not a number, nan, flag or none")},
      {"blank with a comma in a comma locale",
       {"-b", "-2,25", "dem"},
       Refused("--blank: '-2,25' is not a number, nan, flag or none"),
       ","},
  };
  // All the rows run in this one loop, so a test filter can pick the whole table but not a single
  // row.
  for (const auto& c : cases) {
    // Set for each row, also for those with the default point, because the row before may have
    // left a comma behind.
    SetDecimalSeparator(c.separator);
    const TOutcome outcome = Parse(c.arguments);
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch. TOutcome has no
    // comparison of its own, so its two fields are compared one by one.
    EXPECT_EQ(outcome.options, c.outcome.options) << c.name;
    // Checked for accepted rows as well: when a line that should pass is refused, this prints the
    // message that says why.
    EXPECT_EQ(outcome.error, c.outcome.error) << c.name;
  }
}

// The formats' line is put together from their names.
TEST_F(OptionsTest, HelpOffersEachFormatAndTheDefault) {
  const std::string help = OptionHelp();
  // The searched text runs from the line break before -f to the start of the -b entry. The whole
  // format entry is thus pinned, and a format added to it, or an option put between the two, makes
  // the search fail. The full help is printed on failure, since a bare npos would not show what
  // changed.
  EXPECT_NE(help.find("\n  -f, --format FORMAT     ascii (default), surfer6 or surfer7 (binary "
                      "grids)\n  -b, --blank VALUE"),
            std::string::npos)
      << help;
}

}  // namespace
}  // namespace corvamap
