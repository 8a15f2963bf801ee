/*
 * Puts its own function in as the message box hook and hands the previous one back at the end, so
 * nested recorders must end in reverse order.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/message_box.h"

namespace corvamap::testing {

// Records every message box instead of showing it, while it lives.
class TBoxRecorder {
 public:
  TBoxRecorder()
      : previous_(SetMessageBoxHook([this](const TMessageBox& box) { boxes_.push_back(box); })) {}
  ~TBoxRecorder() { SetMessageBoxHook(std::move(previous_)); }
  // The hook holds `this`, so the recorder must stay in place.
  TBoxRecorder(const TBoxRecorder&) = delete;
  TBoxRecorder& operator=(const TBoxRecorder&) = delete;

  const std::vector<TMessageBox>& Boxes() const { return boxes_; }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes_) texts.push_back(box.Text);
    return texts;
  }

 private:
  // Declared before previous_, whose initializer installs the hook that fills it.
  std::vector<TMessageBox> boxes_;
  MessageBoxHook previous_;
};

}  // namespace corvamap::testing
