#pragma once

#include <vector>

#include "engine/message_box.h"

namespace corvamap {

// Records every message box instead of showing it, for the fixture's life.
class RecordedBoxes {
 public:
  RecordedBoxes()
      : previous_(SetMessageBoxHook([this](const MessageBox& box) { boxes_.push_back(box); })) {}
  ~RecordedBoxes() { SetMessageBoxHook(std::move(previous_)); }
  RecordedBoxes(const RecordedBoxes&) = delete;
  RecordedBoxes& operator=(const RecordedBoxes&) = delete;

  const std::vector<MessageBox>& Boxes() const { return boxes_; }

 private:
  std::vector<MessageBox> boxes_;
  MessageBoxHook previous_;
};

}  // namespace corvamap
