/*
 * Runs a number edit whose text is its only store: Value parses it, and SetValue clamps, formats
 * and writes it back. RefreshText is that round trip, so leaving the edit or changing its format
 * or Validate flag also applies the bounds and rounds the number to what the format shows. For
 * keystrokes the base class asks CharKind about the character and IsValidText about the text it
 * would produce.
 */
#include "controls/real_edit.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "controls/float_format.h"
#include "controls/shortest_float.h"
#include "engine/base/errors.h"
#include "engine/numbers/locale_float.h"

namespace corvamap {

namespace {

constexpr char16_t kBackspace = 0x08;

// The locale's separator, the one the conversions read.
QString DecimalSeparatorText() {
  return QString::fromStdString(DecimalSeparator());
}

bool IsDecimalSeparator(QChar key) {
  return QString(key) == DecimalSeparatorText();
}

bool ParsesAsFloat(const QString& text) {
  try {
    ParseLocaleFloat(text.toStdString());
    return true;
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace

TRealEdit::TRealEdit(QWidget* parent) : TCommonEdit(parent) {
  // A box narrower than its number shows the whole value in the tooltip.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& shown) {
    setToolTip(shown.isEmpty()
                   ? QString()
                   : QString::fromStdString(ShortestFloatText(Value(), DecimalSeparator())));
  });
  SetUpperCase(true);
  // The base class calls the virtual RefreshText here, which already reaches this class's override
  // but not one in a further descendant.
  SetFormatString(QStringLiteral("%g"));  // and shows the empty text's value, "0"
}

long double TRealEdit::Value() const {
  const QString shown = text();
  if (shown.isEmpty()) return 0;
  try {
    return ParseLocaleFloat(shown.toStdString());
  } catch (const Exception&) {
    return FMinValue;
  }
}

void TRealEdit::SetValue(long double value) {
  const long double checked = CheckRange(value);
  setText(QString::fromStdString(
      FormatFloat(FormatString().toStdString(), checked, DecimalSeparator())));
  // A number wider than the box shows its leading digits.
  setCursorPosition(0);
}

// Both bounds are inclusive and start at 0, so set them before turning Validate on, or a text of 5
// is rewritten as 0. Changing a bound does not recheck the text; that waits for the next SetValue
// or refresh.
long double TRealEdit::CheckRange(long double value) {
  SetTextColor(ColorNormal());
  if (!Validate()) return value;
  if (value < FMinValue) {
    SetTextColor(ColorWarning());
    // A handler that reads Value here still gets the old text's number, since SetValue writes the
    // text afterwards.
    emit OnUnderflow(this);
    return FMinValue;
  }
  if (value > FMaxValue) {
    SetTextColor(ColorWarning());
    emit OnOverflow(this);
    return FMaxValue;
  }
  return value;
}

void TRealEdit::keyPressEvent(QKeyEvent* event) {
  // Handled before the base class, which would turn Ctrl+A into character 1, have CharKind refuse
  // it and drop the key.
  if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
    return;
  }
  // A point dropped without a sound made "2.5" read as 25.
  if (event->text() == u"." && !IsDecimalSeparator(u'.')) {
    // The substitute event goes through the same checks as a typed separator. Its accepted state
    // is copied back because Qt looks at the original event.
    QKeyEvent separator(event->type(), event->key(), event->modifiers(), DecimalSeparatorText(),
                        event->isAutoRepeat());
    TCommonEdit::keyPressEvent(&separator);
    event->setAccepted(separator.isAccepted());
    return;
  }
  TCommonEdit::keyPressEvent(event);
}

TCharKind TRealEdit::CharKind(QChar key) const {
  if (key.unicode() == kBackspace) return ckDelete;
  const bool numberChar = (key >= u'0' && key <= u'9') || key == u'+' || key == u'-' ||
                          IsDecimalSeparator(key) || key == u'E' || key == u'e';
  return numberChar ? ckInsert : ckRefuse;
}

bool TRealEdit::IsValidText() const {
  return IsPartialText() || ParsesAsFloat(FCandidateText);
}

void TRealEdit::RefreshText() {
  SetValue(Value());
}

}  // namespace corvamap
