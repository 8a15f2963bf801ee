#include "controls/real_edit.h"

namespace corvamap {

TRealEdit::TRealEdit(QWidget* parent) : TCommonEdit(parent) {}

long double TRealEdit::Value() const {
  return 0;
}

void TRealEdit::SetValue(long double) {}

long double TRealEdit::CheckRange(long double value) {
  return value;
}

TCharKind TRealEdit::CharKind(QChar) const {
  return ckRefuse;
}

bool TRealEdit::IsValidText() const {
  return true;
}

void TRealEdit::RefreshText() {}

}  // namespace corvamap
