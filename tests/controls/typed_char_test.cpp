/*
 * Builds key press events by hand and checks which character TypedChar reads from them, if any.
 * The rows vary the key, the modifiers and the event's own text, since these can disagree. No
 * window or application object is involved.
 */
#include "controls/typed_char.h"

#include <QKeyEvent>
#include <QTest>

namespace corvamap {
namespace {

class TypedCharTest : public QObject {
  Q_OBJECT

 private slots:
  void TranslatesKey_data();
  void TranslatesKey();
};

// The typed character as its code, or -1 when the key types nothing.
void TypedCharTest::TranslatesKey_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("typed");

  const Qt::KeyboardModifiers none;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  QTest::newRow("digit") << int(Qt::Key_5) << none << "5" << int('5');
  // The cast is needed because a single modifier is an enum value, while the column holds the
  // flags type.
  QTest::newRow("alt with text") << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::AltModifier) << "e"
                                 << int('e');
  // Ctrl with a letter gives the letter's place in the alphabet: C is 3, V is 22 and X is 24, with
  // or without Shift.
  QTest::newRow("ctrl c") << int(Qt::Key_C) << ctrl << "c" << 3;
  QTest::newRow("ctrl v as control text") << int(Qt::Key_V) << ctrl << "\x16" << 22;
  QTest::newRow("ctrl shift x") << int(Qt::Key_X) << (ctrl | Qt::ShiftModifier) << "X" << 24;
  // A digit has no control code, so the event's text "5" is not used.
  QTest::newRow("ctrl digit") << int(Qt::Key_5) << ctrl << "5" << -1;
  QTest::newRow("backspace without text") << int(Qt::Key_Backspace) << none << "" << 8;
  QTest::newRow("ctrl backspace") << int(Qt::Key_Backspace) << ctrl << "" << 0x7F;
  QTest::newRow("enter") << int(Qt::Key_Return) << none << "\r" << 13;
  QTest::newRow("escape") << int(Qt::Key_Escape) << none << "\x1b" << 27;
  // The text is ignored for Delete; otherwise its 0x7F would pass for Ctrl+Backspace.
  QTest::newRow("delete with rubout text") << int(Qt::Key_Delete) << none << "\x7f" << -1;
  QTest::newRow("ctrl delete") << int(Qt::Key_Delete) << ctrl << "" << -1;
  QTest::newRow("arrow") << int(Qt::Key_Left) << none << "" << -1;
  QTest::newRow("shift insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                << "" << -1;
}

void TypedCharTest::TranslatesKey() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QString, text);
  QFETCH(int, typed);
  const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
  const std::optional<QChar> result = TypedChar(event);
  // A QChar code is not negative, so -1 cannot be mistaken for a character.
  QCOMPARE(result ? int(result->unicode()) : -1, typed);
}

}  // namespace
}  // namespace corvamap

QTEST_APPLESS_MAIN(corvamap::TypedCharTest)
#include "typed_char_test.moc"
