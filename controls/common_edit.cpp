#include "controls/common_edit.h"

namespace corvamap {

TCommonEdit::TCommonEdit(QWidget* parent) : QLineEdit(parent) {}

void TCommonEdit::SetFormatString(const QString& format) {
  FFormatString = format;
  RefreshText();
}

void TCommonEdit::SetValidate(bool validate) {
  FValidate = validate;
  RefreshText();
}

void TCommonEdit::SetAlignment(TAlignment alignment) {
  FAlignment = alignment;
}

bool TCommonEdit::IsValidKey(QChar) {
  return false;
}

TCharKind TCommonEdit::CharKind(QChar) const {
  return ckRefuse;
}

void TCommonEdit::RefreshText() {}

bool TCommonEdit::IsValidText() const {
  return true;
}

bool TCommonEdit::IsPartialText() const {
  return FCandidateText.isEmpty() || FCandidateText == "-" || FCandidateText == "+";
}

void TCommonEdit::SetTextColor(const QColor&) {}

void TCommonEdit::keyPressEvent(QKeyEvent* event) {
  QLineEdit::keyPressEvent(event);
}

void TCommonEdit::inputMethodEvent(QInputMethodEvent* event) {
  QLineEdit::inputMethodEvent(event);
}

void TCommonEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
}

void TCommonEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
}

}  // namespace corvamap
