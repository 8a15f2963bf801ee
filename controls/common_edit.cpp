#include "controls/common_edit.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <algorithm>

#include "controls/typed_char.h"
#include "engine/base/errors.h"
#include "engine/base/message_box.h"

namespace corvamap {

namespace {

// A candidate keeps at most this many characters after the point where it
// rejoins the current text.
constexpr int kMaxTail = 255;

Qt::Alignment QtAlignment(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify:
      return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case taLeftJustify:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// Keys a window acts on (default and cancel buttons) when the edit has no
// use for them.
bool IsDialogKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

// Focus moving to a popup (such as the edit's own context menu) or to
// another window leaves the user in the control: no exit, no new entry.
bool MovesWithinWindow(Qt::FocusReason reason) {
  return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

}  // namespace

TCommonEdit::TCommonEdit(QWidget* parent) : QLineEdit(parent) {
  // Dropped text would bypass the keystroke checks.
  setAcceptDrops(false);
}

void TCommonEdit::SetFormatString(const QString& format) {
  FFormatString = format;
  RefreshText();
}

void TCommonEdit::SetValidate(bool validate) {
  FValidate = validate;
  RefreshText();
}

void TCommonEdit::SetAlignment(TAlignment alignment) {
  if (alignment == FAlignment) return;
  FAlignment = alignment;
  setAlignment(QtAlignment(alignment));
}

bool TCommonEdit::IsValidKey(QChar key) {
  switch (CharKind(key)) {
    case ckInsert:
      return IsValidCandidate(Head() + key + Tail());
    case ckDelete:
      return IsValidCandidate(BackspaceCandidate());
    case ckRefuse:
      break;
  }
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
  return FCandidateText.isEmpty() || FCandidateText == u"-" || FCandidateText == u"+";
}

void TCommonEdit::SetTextColor(const QColor& color) {
  // A disabled control keeps the style's own text colour.
  QPalette colours = palette();
  colours.setColor(QPalette::Active, QPalette::Text, color);
  colours.setColor(QPalette::Inactive, QPalette::Text, color);
  setPalette(colours);
}

void TCommonEdit::keyPressEvent(QKeyEvent* event) {
  // A read-only edit only moves, selects and copies, all of which Qt does.
  if (isReadOnly()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const int key = KeyDown(event->key(), event->modifiers());
  if (key == 0) return;
  if (key != event->key()) {
    del();  // a cut that passed the Delete check
    return;
  }
  if (const auto typed = TypedChar(*event)) {
    if (!TypeChar(*typed) && IsDialogKey(event->key())) event->ignore();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TCommonEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (isReadOnly()) return;
  // Characters an input method commits are typed characters too.
  for (const QChar typed : event->commitString()) TypeChar(typed);
  event->accept();
}

void TCommonEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (FEntered) return;
  FEntered = true;
  if (event->reason() != Qt::MouseFocusReason) selectAll();
  SetTextColor(FColorNormal);
  emit OnEnter(this);
}

void TCommonEdit::focusOutEvent(QFocusEvent* event) {
  if (FEntered && MovesWithinWindow(event->reason())) {
    FEntered = false;
    emit OnExit(this);
    RefreshTextReportingErrors();
  }
  QLineEdit::focusOutEvent(event);
}

int TCommonEdit::SelStart() const {
  return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TCommonEdit::SelLength() const {
  return static_cast<int>(selectedText().size());
}

QString TCommonEdit::Head() const {
  return text().left(SelStart());
}

QString TCommonEdit::Tail() const {
  return text().mid(SelStart() + SelLength(), kMaxTail);
}

QString TCommonEdit::BackspaceCandidate() const {
  if (SelLength() > 0) return Head() + Tail();
  const int start = SelStart();
  return text().left(std::max(start - 1, 0)) + text().mid(start, kMaxTail);
}

QString TCommonEdit::DeleteCandidate() const {
  if (SelLength() > 0) return Head() + Tail();
  return Head() + text().mid(SelStart() + 1, kMaxTail);
}

bool TCommonEdit::IsValidCandidate(const QString& candidate) {
  FCandidateText = candidate;
  return IsValidText();
}

// Returns the key that goes on: 0 when consumed, Delete for a cut that may
// remove the selection, otherwise the key itself.
int TCommonEdit::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
  if (modifiers.testFlag(Qt::ControlModifier)) return ControlKeyDown(key);
  if (key == Qt::Key_Delete && !IsValidCandidate(DeleteCandidate())) return 0;
  return key;
}

int TCommonEdit::ControlKeyDown(int key) {
  switch (key) {
    case Qt::Key_C:
      QGuiApplication::clipboard()->setText(selectedText());
      return key;
    case Qt::Key_V:
      return PasteClipboard() ? 0 : key;
    case Qt::Key_X:
      return CutSelection(key);
    default:
      return key;
  }
}

bool TCommonEdit::PasteClipboard() {
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  if (mime == nullptr || !mime->hasText()) {
    ShowMessageBox({"Information", "No text on the Clipboard", TBoxIcon::Information});
    return false;
  }
  const QString pasted = mime->text();
  if (!IsValidCandidate(Head() + pasted + Tail())) return false;
  insert(pasted);
  return true;
}

int TCommonEdit::CutSelection(int key) {
  if (SelLength() == 0) return key;
  if (!IsValidCandidate(Head() + Tail())) return 0;
  QGuiApplication::clipboard()->setText(selectedText());
  return KeyDown(Qt::Key_Delete, Qt::NoModifier);
}

bool TCommonEdit::TypeChar(QChar typed) {
  if (!IsValidKey(typed)) return false;
  if (CharKind(typed) == ckDelete) {
    backspace();
  } else {
    insert(FUpperCase ? typed.toUpper() : typed);
  }
  return true;
}

void TCommonEdit::RefreshTextReportingErrors() {
  // An event handler cannot raise: the error is reported as the program
  // reports any other, and the text stays as the user left it.
  try {
    RefreshText();
  } catch (const Exception& error) {
    ShowExceptionReport(error.what());
  }
}

}  // namespace corvamap
