#pragma once

#include "controls/common_edit.h"

namespace corvamap {

// An edit for a floating-point number in extended precision. It admits only
// keystrokes that leave a number or the beginning of one, shows its value
// through FormatString and, when Validate is on, clamps the value to
// MinValue..MaxValue, showing it in ColorWarning and raising OnUnderflow or
// OnOverflow. The value has no storage of its own: it is the text, whose
// shortest form is the tooltip, for a box too narrow to show it. Ctrl+A
// selects the whole text, and where the decimal separator is not the point a
// typed point is taken as the separator, as a numeric keypad gives one.
class TRealEdit : public TCommonEdit {
  Q_OBJECT

 public:
  explicit TRealEdit(QWidget* parent = nullptr);

  // Empty text reads 0; unreadable text reads MinValue.
  long double Value() const;
  void SetValue(long double value);
  long double MinValue() const { return FMinValue; }
  void SetMinValue(long double value) { FMinValue = value; }
  long double MaxValue() const { return FMaxValue; }
  void SetMaxValue(long double value) { FMaxValue = value; }

  // The value clamped to the bounds when Validate is on; sets the text
  // colour and raises the range event before the caller shows the result.
  long double CheckRange(long double value);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  TCharKind CharKind(QChar key) const override;
  bool IsValidText() const override;
  void RefreshText() override;

 private:
  long double FMinValue = 0;
  long double FMaxValue = 0;
};

}  // namespace corvamap
