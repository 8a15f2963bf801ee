#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "box_recorder.h"

namespace corvamap::testing {

// A fresh temporary folder for one test, removed with everything in it.
class TTempDir {
 public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  // Whether its file system finds a name in any case (Windows'), where two
  // names that differ in case are one file.
  bool NamesIgnoreCase() const;
  // Makes a symbolic link, where the system lets this process (not
  // Windows' users by default); false where it does not.
  bool MadeSymlink(const std::string& target, const std::string& link) const;

 private:
  std::filesystem::path path_;
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

// The lines of a documentation file joined with CR LF, the IDRISI way.
struct TDocFile {
  std::string title = "test image";
  std::string dataType = "byte";
  std::string fileType = "binary";
  std::string columns = "3";
  std::string rows = "2";
  std::string minX = "0.0000000";
  std::string maxX = "30.0000000";
  std::string minY = "0.0000000";
  std::string maxY = "20.0000000";
  std::string refSystem = "plane";
  std::string minValue = "0";
  std::string maxValue = "255";
  std::string Text(const std::string& lineEnd = "\r\n") const;
};

// The lines of a raster documentation file, "label : value" with the label
// in a 14-character field, in the order IDRISI writes them.
struct TRdcFile {
  std::vector<std::pair<std::string, std::string>> lines = {
      {"file format", "IDRISI Raster A.1"},
      {"file title", "test image"},
      {"data type", "byte"},
      {"file type", "binary"},
      {"columns", "3"},
      {"rows", "2"},
      {"ref. system", "plane"},
      {"ref. units", "m"},
      {"unit dist.", "1.0000000"},
      {"min. X", "0.0000000"},
      {"max. X", "30.0000000"},
      {"min. Y", "0.0000000"},
      {"max. Y", "20.0000000"},
      {"pos'n error", "unknown"},
      {"resolution", "10.0000000"},
      {"min. value", "0"},
      {"max. value", "255"},
      {"display min", "0"},
      {"display max", "255"},
      {"value units", "m"},
      {"value error", "unknown"},
      {"flag value", "none"},
      {"flag def'n", "none"},
      {"legend cats", "0"},
  };
  // Replaces the value of a label, or adds the line at the end.
  TRdcFile& Set(const std::string& label, const std::string& value);
  TRdcFile& Remove(const std::string& label);
  std::string Text(const std::string& lineEnd = "\r\n") const;
};

}  // namespace corvamap::testing
