/*
 * Rewrites one line on stderr as the percentage changes and erases it before other output. Show
 * remembers what it drew; Clear and SetLabel forget the percentage, so the next Show draws again
 * even at the same value.
 */
#include "progress_line.h"

#include <cstdio>
#include <utility>

#include "engine/base/standard_streams.h"

namespace corvamap {

namespace {

constexpr auto kQuietTime = std::chrono::seconds(1);

}  // namespace

TProgressLine::TProgressLine()
    : enabled_(StandardErrorIsTerminal()), start_(std::chrono::steady_clock::now()) {}

TProgressLine::~TProgressLine() {
  Clear();
}

void TProgressLine::SetLabel(std::string label) {
  label_ = std::move(label);
  percent_ = -1;
}

void TProgressLine::Show(double fraction) {
  // The second counts from construction, not from each label.
  if (!enabled_ || std::chrono::steady_clock::now() - start_ < kQuietTime) return;
  const int percent = static_cast<int>(fraction * 100);
  if (percent == percent_) return;
  percent_ = percent;
  shown_ = true;
  std::fprintf(stderr, "\r%s %3d%%", label_.c_str(), percent);
  std::fflush(stderr);
}

void TProgressLine::Clear() {
  if (!shown_) return;
  shown_ = false;
  percent_ = -1;
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
}

}  // namespace corvamap
