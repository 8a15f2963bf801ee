#pragma once

#include <chrono>
#include <string>

namespace corvamap {

// A one-line progress indicator on stderr for conversions that run longer
// than a second, shown only when stderr is a terminal, so scripts see only
// the conversion's own lines.
class TProgressLine {
 public:
  TProgressLine();
  ~TProgressLine();
  TProgressLine(const TProgressLine&) = delete;
  TProgressLine& operator=(const TProgressLine&) = delete;

  // What the line says before the percentage; "Converting..." at first.
  void SetLabel(std::string label);
  void Show(double fraction);
  // Removes the line, so the next output starts on a clean line.
  void Clear();

 private:
  bool enabled_;
  std::string label_ = "Converting...";
  bool shown_ = false;
  int percent_ = -1;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace corvamap
