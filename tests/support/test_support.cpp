/*
 * Gives tests a folder that cleans up after itself, whole-file reading and writing, and builders
 * for the text of two kinds of header. A test changes the fields of a header object, turns it into
 * text with Text() and can write that with WriteFile. Bytes pass unchanged in both directions, so
 * the line ends a test picks are those on disk. Failures to create, write or read throw.
 */
#include "test_support.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <utility>

namespace corvamap::testing {

// A new folder of our own, as mkdtemp makes one, on every system.
TTempDir::TTempDir() {
  std::random_device random;
  for (int i = 0; i < 100; ++i) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("corvamap-test-" + std::to_string(random()));
    // create_directory returns false when the folder exists, so a name already taken leads to
    // another try, up to 100, and never to sharing.
    if (std::filesystem::create_directory(folder)) {
      path_ = folder.string();
      return;
    }
  }
  throw std::runtime_error("no new temporary folder");
}

TTempDir::~TTempDir() {
  std::error_code ignored;
  // A test may have taken rights away from the folder, which could stop the removal. Errors are
  // ignored, since a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

bool TTempDir::NamesIgnoreCase() const {
  const std::filesystem::path probe = path_ / ".case-probe";
  WriteFile(probe.string(), "");
  // The probe was written in lower case; finding it in capitals means that case is ignored.
  const bool ignored = std::filesystem::exists(path_ / ".CASE-PROBE");
  std::filesystem::remove(probe);
  return ignored;
}

bool TTempDir::MadeSymlink(const std::string& target, const std::string& link) const {
  std::error_code refused;
  std::filesystem::create_symlink(target, link, refused);
  return !refused;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  // An empty file sets the fail bit of `bytes` only, and the result is an empty string.
  bytes << in.rdbuf();
  return bytes.str();
}

std::string TDocFile::Text(const std::string& lineEnd) const {
  const std::pair<const char*, std::string> lines[] = {
      {"file title  : ", title},     {"data type   : ", dataType},
      {"file type   : ", fileType},  {"columns     : ", columns},
      {"rows        : ", rows},      {"ref. system : ", refSystem},
      {"ref. units  : ", "m"},       {"unit dist.  : ", "1.0000000"},
      {"min. X      : ", minX},      {"max. X      : ", maxX},
      {"min. Y      : ", minY},      {"max. Y      : ", maxY},
      {"pos'n error : ", "unknown"}, {"resolution  : ", "10.0000000"},
      {"min. value  : ", minValue},  {"max. value  : ", maxValue},
      {"value units : ", "m"},       {"flag value  : ", "none"},
  };
  std::ostringstream text;
  for (const auto& [label, value] : lines) text << label << value << lineEnd;
  return text.str();
}

TRdcFile& TRdcFile::Set(const std::string& label, const std::string& value) {
  // The first line with the label is changed in place, so the order of lines stays.
  for (auto& line : lines) {
    if (line.first == label) {
      line.second = value;
      return *this;
    }
  }
  lines.emplace_back(label, value);
  return *this;
}

TRdcFile& TRdcFile::Remove(const std::string& label) {
  // Takes out every line with the label; an unknown label changes nothing.
  std::erase_if(lines, [&](const auto& line) { return line.first == label; });
  return *this;
}

std::string TRdcFile::Text(const std::string& lineEnd) const {
  constexpr std::size_t kLabelField = 14;
  std::ostringstream text;
  for (const auto& [label, value] : lines) {
    std::string field = label;
    // Pads only: "rows" gets 10 spaces, while a label over 14 characters stays whole and pushes
    // its colon right.
    if (field.size() < kLabelField) field.resize(kLabelField, ' ');
    text << field << ": " << value << lineEnd;
  }
  return text.str();
}

}  // namespace corvamap::testing
