#pragma once

#include <filesystem>
#include <string>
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
  std::string minValue = "0";
  std::string maxValue = "255";
  std::string Text(const std::string& lineEnd = "\r\n") const;
};

}  // namespace corvamap::testing
