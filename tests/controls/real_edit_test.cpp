/*
 * Drives TRealEdit, a line edit holding a long double, with key, clipboard, input method and focus
 * events, and checks its text, Value, colour and signals. Before a test or data row, init builds a
 * window with the control and a second edit, plus a recorder for message boxes; cleanup takes them
 * down. Many tests set a text and caret with EnterWith, act on the control, then call Leave,
 * because losing the focus makes the control rewrite its text. The clipboard and the decimal
 * separator are shared by the whole process, so they are set back around the tests.
 */
#include "controls/real_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "box_recorder.h"
#include "edit_window.h"
#include "engine/base/errors.h"
#include "engine/numbers/locale_float.h"

Q_DECLARE_METATYPE(long double)

namespace corvamap {
namespace {

// The application object owns the clipboard, so this may be called only while one exists.
QClipboard& Clipboard() {
  return *QGuiApplication::clipboard();
}

// Gives the colour as a string such as "#ff0000", so that rows can carry it as text and a failed
// comparison prints it readably.
QString ShownColour(const TRealEdit& edit) {
  return edit.palette().color(QPalette::Text).name();
}

const QString kBlack = QColor(Qt::black).name();
const QString kRed = QColor(Qt::red).name();

class RealEditTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void NewControlShowsZero();
  void Typing_data();
  void Typing();
  void DeletingKeys_data();
  void DeletingKeys();
  void ClipboardKeys_data();
  void ClipboardKeys();
  void UncheckedPasteIsRewrittenOnLeaving();
  void InputMethodCommitIsJudged();
  void LeavingRewritesText_data();
  void LeavingRewritesText();
  void RangeCheck_data();
  void RangeCheck();
  void ValidateSwitchRechecksShownValue();
  void ThirdReadsBackAsShown();
  void CommaSeparator();
  void PointTypesTheCommaSeparator_data();
  void PointTypesTheCommaSeparator();
  void CtrlASelectsAll_data();
  void CtrlASelectsAll();
  void RejectedFormatLeavesText_data();
  void RejectedFormatLeavesText();

 private:
  TRealEdit& Edit() { return *fixture_->edit; }

  // Both are rebuilt for each test and data row, so no text, range, format or signal connection
  // carries over to the next.
  std::unique_ptr<EditWindow<TRealEdit>> fixture_;
  std::unique_ptr<testing::TBoxRecorder> boxes_;
};

// QtTest calls this before each test function and again before each of its data rows.
void RealEditTest::init() {
  fixture_ = std::make_unique<EditWindow<TRealEdit>>();
  // Focus events reach a widget only in the active window. Without this wait, EnterWith and Leave
  // could run too early and the control would not notice being entered or left.
  QVERIFY(QTest::qWaitForWindowActive(&fixture_->window));
  boxes_ = std::make_unique<testing::TBoxRecorder>();
  // Replaces whatever an earlier test left on the clipboard with a known text.
  Clipboard().setText("77");
}

// Runs after a failed test as well, so a comma set by a test that stopped half way does not reach
// the next one.
void RealEditTest::cleanup() {
  boxes_.reset();
  fixture_.reset();
  SetDecimalSeparator(".");
}

void RealEditTest::NewControlShowsZero() {
  const TRealEdit edit;
  QCOMPARE(edit.text(), QString("0"));
  QCOMPARE(ShownColour(edit), kBlack);
  QCOMPARE(edit.FormatString(), QString("%g"));
  // Zero bounds are a real range and not a sign for "no limit", as the zero bounds rows of
  // RangeCheck show.
  QVERIFY(edit.Value() == 0 && edit.MinValue() == 0 && edit.MaxValue() == 0);
}

// Typed into an empty control whose MinValue is -7, then the control is left.
void RealEditTest::Typing_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<long double>("value");
  QTest::addColumn<QString>("left");

  // A typed e is shown as a capital E.
  QTest::newRow("exponent") << "1e-5"
                            << "1E-5" << 0.00001L << "1E-5";
  // The plus of the exponent stays while typing and goes when leaving formats the value anew.
  QTest::newRow("exponent with plus") << "2e+3"
                                      << "2E+3" << 2000.0L << "2000";
  QTest::newRow("second exponent refused") << "2e3e"
                                           << "2E3" << 2000.0L << "2000";
  // An exponent needs a digit before it, so the text stays empty, and an empty text reads as 0.
  QTest::newRow("exponent first refused") << "e"
                                          << "" << 0.0L << "0";
  QTest::newRow("point alone") << "."
                               << "." << 0.0L << "0";
  QTest::newRow("second point refused") << "1.5."
                                        << "1.5" << 1.5L << "1.5";
  // A lone sign is not a number, so Value falls back to MinValue, here -7, and leaving writes
  // that. A lone point and an empty text read as 0 instead.
  QTest::newRow("sign alone") << "-"
                              << "-" << -7.0L << "-7";
  QTest::newRow("second sign refused") << "--1"
                                       << "-1" << -1.0L << "-1";
  QTest::newRow("plus and digits") << "+12"
                                   << "+12" << 12.0L << "12";
  QTest::newRow("letters refused") << "1a2x"
                                   << "12" << 12.0L << "12";
  QTest::newRow("space refused") << "1 2"
                                 << "12" << 12.0L << "12";
  // With the point as separator the comma is dropped and typing goes on, so the 5 joins the 1 to
  // make 15.
  QTest::newRow("comma refused") << "1,5"
                                 << "15" << 15.0L << "15";
}

void RealEditTest::Typing() {
  QFETCH(QString, keys);
  QFETCH(QString, shown);
  QFETCH(long double, value);
  QFETCH(QString, left);
  // A minimum other than 0 tells the fallback to MinValue apart from a text that reads as 0.
  Edit().SetMinValue(-7);
  fixture_->EnterWith("", 0, 0);

  // Sends a press and a release per character, so a key is judged against the text that the keys
  // before it left.
  QTest::keyClicks(&Edit(), keys);
  QCOMPARE(Edit().text(), shown);
  // Compared without a tolerance: the text must read back as exactly the value the compiler gives
  // the literal.
  QVERIFY(Edit().Value() == value);
  fixture_->Leave();
  QCOMPARE(Edit().text(), left);
}

void RealEditTest::DeletingKeys_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("caret");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("result");

  QTest::newRow("backspace at start") << "12" << 0 << int(Qt::Key_Backspace) << "12";
  QTest::newRow("delete at end") << "12" << 2 << int(Qt::Key_Delete) << "12";
  QTest::newRow("backspace to a number") << "12" << 2 << int(Qt::Key_Backspace) << "1";
  // A lone sign may remain because a number can still grow from it.
  QTest::newRow("backspace to a sign") << "-1" << 2 << int(Qt::Key_Backspace) << "-";
  QTest::newRow("backspace to empty") << "5" << 1 << int(Qt::Key_Backspace) << "";
  // Removing the 1 would leave "E5", which cannot begin a number, so the key is refused and the
  // text stays whole. The last row reaches the same "E5" with Delete.
  QTest::newRow("backspace to no number") << "1E5" << 1 << int(Qt::Key_Backspace) << "1E5";
  QTest::newRow("delete to a number") << "1E5" << 1 << int(Qt::Key_Delete) << "15";
  QTest::newRow("delete to no number") << "1E5" << 0 << int(Qt::Key_Delete) << "1E5";
}

void RealEditTest::DeletingKeys() {
  QFETCH(QString, text);
  QFETCH(int, caret);
  QFETCH(int, key);
  QFETCH(QString, result);
  // An equal anchor and caret select nothing and just place the caret.
  fixture_->EnterWith(text, caret, caret);

  QTest::keyClick(&Edit(), Qt::Key(key));
  QCOMPARE(Edit().text(), result);
}

// Each row starts with a selection from anchor to caret; `left` is the text
// after leaving the control.
void RealEditTest::ClipboardKeys_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("anchor");
  QTest::addColumn<int>("caret");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("result");
  QTest::addColumn<QString>("clipboardAfter");
  QTest::addColumn<QString>("left");

  // Held as int to match the type of the key column.
  const int copy = Qt::Key_C;
  const int cut = Qt::Key_X;
  const int paste = Qt::Key_V;
  QTest::newRow("copy selection") << "123.5" << 0 << 3 << copy << "77"
                                  << "123.5"
                                  << "123"
                                  << "123.5";
  // Copying with nothing selected empties the clipboard, while cutting with nothing selected,
  // further down, leaves it alone.
  QTest::newRow("copy without selection") << "123.5" << 2 << 2 << copy << "77"
                                          << "123.5"
                                          << ""
                                          << "123.5";
  QTest::newRow("cut selection") << "123" << 1 << 3 << cut << "77"
                                 << "1"
                                 << "23"
                                 << "1";
  // The cut would leave "E5" and is refused as a whole: the clipboard keeps "77", so the remaining
  // text has to be judged before anything is copied.
  QTest::newRow("cut leaving no number") << "1E5" << 0 << 1 << cut << "77"
                                         << "1E5"
                                         << "77"
                                         << "100000";
  QTest::newRow("cut without selection") << "123" << 1 << 1 << cut << "77"
                                         << "123"
                                         << "77"
                                         << "123";
  QTest::newRow("paste at caret") << "12" << 1 << 1 << paste << "5"
                                  << "152"
                                  << "5"
                                  << "152";
  // The text that would result is judged, not the pasted piece: ".25" takes the place of ".5" and
  // gives "1.25".
  QTest::newRow("paste replacing selection") << "1.5" << 1 << 3 << paste << ".25"
                                             << "1.25"
                                             << ".25"
                                             << "1.25";
  QTest::newRow("paste rejected") << "12" << 1 << 1 << paste << "abc"
                                  << "12"
                                  << "abc"
                                  << "12";
  // Blanks around a number are accepted and stay until leaving writes the plain number.
  QTest::newRow("paste with blanks") << "" << 0 << 0 << paste << " 12 "
                                     << " 12 "
                                     << " 12 "
                                     << "12";
}

void RealEditTest::ClipboardKeys() {
  QFETCH(QString, text);
  QFETCH(int, anchor);
  QFETCH(int, caret);
  QFETCH(int, key);
  QFETCH(QString, clipboard);
  QFETCH(QString, result);
  QFETCH(QString, clipboardAfter);
  QFETCH(QString, left);
  fixture_->EnterWith(text, anchor, caret);
  Clipboard().setText(clipboard);

  QTest::keyClick(&Edit(), Qt::Key(key), Qt::ControlModifier);
  QCOMPARE(Edit().text(), result);
  QCOMPARE(Clipboard().text(), clipboardAfter);
  // A refused key is dropped silently, without a message box.
  QVERIFY(boxes_->Boxes().empty());
  fixture_->Leave();
  QCOMPARE(Edit().text(), left);
}

void RealEditTest::UncheckedPasteIsRewrittenOnLeaving() {
  Edit().SetMinValue(-7);
  fixture_->EnterWith("12", 2, 2);
  Clipboard().setText("abc");

  // Shift+Insert pastes without the check that Ctrl+V makes, so "abc" lands behind the 12. The
  // text can then not be read, and leaving falls back to MinValue.
  QTest::keyClick(&Edit(), Qt::Key_Insert, Qt::ShiftModifier);
  QCOMPARE(Edit().text(), QString("12abc"));
  fixture_->Leave();
  QCOMPARE(Edit().text(), QString("-7"));
}

void RealEditTest::InputMethodCommitIsJudged() {
  fixture_->EnterWith("", 0, 0);
  QInputMethodEvent commit;
  // Text from an input method arrives in one piece and without key presses. Its characters are
  // still judged in turn: 1 is taken, a is refused, 5 is taken and e becomes E.
  commit.setCommitString("1a5e");
  QCoreApplication::sendEvent(&Edit(), &commit);
  QCOMPARE(Edit().text(), QString("15E"));
}

// Left with MinValue -7 and MaxValue 10.
void RealEditTest::LeavingRewritesText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("validate");
  QTest::addColumn<QString>("left");

  QTest::newRow("empty") << "" << false << "0";
  QTest::newRow("point") << "." << false << "0";
  QTest::newRow("minus") << "-" << false << "-7";
  QTest::newRow("plus") << "+" << false << "-7";
  // EnterWith uses setText, which takes any text unjudged; that is how a text that could not be
  // typed gets into the control.
  QTest::newRow("unreadable") << "1..2" << false << "-7";
  QTest::newRow("blanks") << " 12 " << false << "12";
  QTest::newRow("trailing zeros") << "0.10" << false << "0.1";
  // Far above MaxValue, yet kept, because the range counts only while Validate is on.
  QTest::newRow("exponent") << "1e5" << false << "100000";
  // Leaving cuts the text to the 15 significant digits of %g, and Value reads the shorter text
  // from then on.
  QTest::newRow("many digits") << "3.14159265358979323846" << false << "3.14159265358979";
  QTest::newRow("clamped") << "12" << true << "10";
}

void RealEditTest::LeavingRewritesText() {
  QFETCH(QString, text);
  QFETCH(bool, validate);
  QFETCH(QString, left);
  Edit().SetMinValue(-7);
  Edit().SetMaxValue(10);
  Edit().SetValidate(validate);
  fixture_->EnterWith(text, 0, 0);
  QStringList seenOnExit;
  connect(&Edit(), &TCommonEdit::OnExit, this,
          [&](TCommonEdit* sender) { seenOnExit << sender->text(); });

  fixture_->Leave();
  // OnExit is raised exactly once and before the rewriting, so a handler still sees the text as
  // the user left it.
  QCOMPARE(seenOnExit, QStringList{text});
  QCOMPARE(Edit().text(), left);
}

// Written over a shown "42"; each event records the text shown when raised.
void RealEditTest::RangeCheck_data() {
  QTest::addColumn<bool>("validate");
  QTest::addColumn<long double>("min");
  QTest::addColumn<long double>("max");
  QTest::addColumn<long double>("value");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("colour");
  QTest::addColumn<QStringList>("events");

  QTest::newRow("inside") << true << -1.0L << 1.0L << 0.5L << "0.5" << kBlack << QStringList();
  // The bounds themselves belong to the range.
  QTest::newRow("on a bound") << true << -1.0L << 1.0L << 1.0L << "1" << kBlack << QStringList();
  // The value is cut to the bound and shown in the warning colour. The signal comes before the new
  // text is written, so its handler still reads "42".
  QTest::newRow("below") << true << -1.0L << 1.0L << -2.0L << "-1" << kRed
                         << QStringList{"underflow 42"};
  QTest::newRow("above") << true << -1.0L << 1.0L << 2.0L << "1" << kRed
                         << QStringList{"overflow 42"};
  QTest::newRow("not validated") << false << -1.0L << 1.0L << 5.0L << "5" << kBlack
                                 << QStringList();
  QTest::newRow("zero bounds above")
      << true << 0.0L << 0.0L << 3.0L << "0" << kRed << QStringList{"overflow 42"};
  QTest::newRow("zero bounds below")
      << true << 0.0L << 0.0L << -3.0L << "0" << kRed << QStringList{"underflow 42"};
  // The minimum is tested first and ends the check: 3 is below 5, so 5 is shown although it
  // exceeds the maximum of 1.
  QTest::newRow("inverted bounds below min")
      << true << 5.0L << 1.0L << 3.0L << "5" << kRed << QStringList{"underflow 42"};
  // Here 5 is not below the minimum of 5, so the maximum is tested, and 5 above 1 gives 1 with an
  // overflow.
  QTest::newRow("inverted bounds at min")
      << true << 5.0L << 1.0L << 5.0L << "1" << kRed << QStringList{"overflow 42"};
}

void RealEditTest::RangeCheck() {
  QFETCH(bool, validate);
  QFETCH(long double, min);
  QFETCH(long double, max);
  QFETCH(long double, value);
  QFETCH(QString, shown);
  QFETCH(QString, colour);
  QFETCH(QStringList, events);
  TRealEdit& edit = Edit();
  edit.SetMinValue(min);
  edit.SetMaxValue(max);
  edit.SetValidate(validate);
  // Set after Validate, because switching that on checks the shown value and may rewrite the text.
  // The handlers are connected later still, so they record nothing but what SetValue raises.
  edit.setText("42");
  QStringList raised;
  connect(&edit, &TCommonEdit::OnUnderflow, this,
          [&](TCommonEdit* sender) { raised << "underflow " + sender->text(); });
  connect(&edit, &TCommonEdit::OnOverflow, this,
          [&](TCommonEdit* sender) { raised << "overflow " + sender->text(); });

  edit.SetValue(value);
  QCOMPARE(edit.text(), shown);
  QCOMPARE(ShownColour(edit), colour);
  QCOMPARE(raised, events);
}

void RealEditTest::ValidateSwitchRechecksShownValue() {
  TRealEdit& edit = Edit();
  edit.SetMaxValue(1);
  // A colour other than the default red shows that the property is used.
  edit.SetColorWarning(Qt::magenta);
  edit.setText("5");
  QSignalSpy overflow(&edit, &TCommonEdit::OnOverflow);

  // Switching validation on checks the value already shown: 5 exceeds 1, so the text, the colour
  // and the signal change without a new value being written.
  edit.SetValidate(true);
  QCOMPARE(edit.text(), QString("1"));
  QCOMPARE(ShownColour(edit), QColor(Qt::magenta).name());
  QCOMPARE(overflow.size(), 1);
  edit.SetValidate(false);
  QCOMPARE(ShownColour(edit), kBlack);
}

void RealEditTest::ThirdReadsBackAsShown() {
  Edit().SetValue(1.0L / 3);
  QCOMPARE(Edit().text(), QString("0.333333333333333"));
  // Value is read from the shown text, so the digits of the third beyond the fifteenth are lost.
  QVERIFY(Edit().Value() == ParseLocaleFloat("0.333333333333333"));
  QCOMPARE(Edit().cursorPosition(), 0);  // a narrow box shows the leading digits
}

void RealEditTest::CommaSeparator() {
  SetDecimalSeparator(",");
  TRealEdit& edit = Edit();
  edit.SetValue(1.5L);
  QCOMPARE(edit.text(), QString("1,5"));
  QVERIFY(edit.Value() == 1.5L);

  // A typed point is the locale's separator; a second is refused.
  fixture_->EnterWith("1", 1, 1);
  // The point becomes a comma, the comma typed next is then a second separator and is refused, and
  // the 5 completes "1,5".
  QTest::keyClicks(&edit, ".,5");
  QCOMPARE(edit.text(), QString("1,5"));
  QVERIFY(edit.Value() == 1.5L);
}

// Typed into an empty control where the separator is the comma.
void RealEditTest::PointTypesTheCommaSeparator_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<long double>("value");
  QTest::newRow("point") << "2.5"
                         << "2,5" << 2.5L;
  // No zero is put in front while typing; ",25" reads as 0.25 as it stands.
  QTest::newRow("point first") << ".25"
                               << ",25" << 0.25L;
  QTest::newRow("second point refused") << "1.5.2"
                                        << "1,52" << 1.52L;
  QTest::newRow("point after a comma refused") << "1,5.2"
                                               << "1,52" << 1.52L;
  // An exponent takes no separator, so the point is dropped and the 5 extends the exponent from 2
  // to 25.
  QTest::newRow("point in the exponent refused") << "1e2.5"
                                                 << "1E25" << 1e25L;
}

void RealEditTest::PointTypesTheCommaSeparator() {
  QFETCH(QString, keys);
  QFETCH(QString, shown);
  QFETCH(long double, value);
  SetDecimalSeparator(",");
  fixture_->EnterWith("", 0, 0);
  QTest::keyClicks(&Edit(), keys);
  QCOMPARE(Edit().text(), shown);
  QVERIFY(Edit().Value() == value);
}

// Selected, the whole text is replaced by what is typed next.
void RealEditTest::CtrlASelectsAll_data() {
  QTest::addColumn<int>("anchor");
  QTest::addColumn<int>("caret");
  QTest::newRow("caret at the end") << 5 << 5;
  QTest::newRow("caret at the start") << 0 << 0;
  // The anchor behind the caret makes the selection length negative, 1 - 3 = -2, which QLineEdit
  // takes as selecting backwards.
  QTest::newRow("part selected backwards") << 3 << 1;
}

void RealEditTest::CtrlASelectsAll() {
  QFETCH(int, anchor);
  QFETCH(int, caret);
  fixture_->EnterWith("123.5", anchor, caret);
  QTest::keyClick(&Edit(), Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(Edit().selectedText(), QString("123.5"));
  // The key has to be judged as replacing the selection: the result is "7", not "123.57".
  QTest::keyClick(&Edit(), Qt::Key_7);
  QCOMPARE(Edit().text(), QString("7"));
}

// The ways to make the control format its value again. Rows carry them as int, and the test casts
// them back.
enum class Action { WriteFormat, WriteValue, WriteValidate, Leave };

// With a rejected format stored, Validate on and MaxValue 1, the shown
// "42" is never replaced; the range check has run all the same.
void RealEditTest::RejectedFormatLeavesText_data() {
  QTest::addColumn<int>("action");
  QTest::newRow("writing the format") << int(Action::WriteFormat);
  QTest::newRow("writing the value") << int(Action::WriteValue);
  QTest::newRow("writing validate") << int(Action::WriteValidate);
  QTest::newRow("leaving the control") << int(Action::Leave);
}

void RealEditTest::RejectedFormatLeavesText() {
  QFETCH(int, action);
  TRealEdit& edit = Edit();
  edit.SetMaxValue(1);
  edit.SetValidate(true);
  // The setter throws but keeps the rejected format, which sets up the state that the actions
  // below start from.
  QVERIFY_THROWS_EXCEPTION(EConvertError, edit.SetFormatString("%d"));
  fixture_->EnterWith("42", 0, 0);
  // Watching starts after the setup, so the single overflow expected at the end belongs to the
  // action under test.
  QSignalSpy overflow(&edit, &TCommonEdit::OnOverflow);

  switch (Action(action)) {
    case Action::WriteFormat:
      QVERIFY_THROWS_EXCEPTION(EConvertError, edit.SetFormatString("%d"));
      break;
    case Action::WriteValue:
      QVERIFY_THROWS_EXCEPTION(EConvertError, edit.SetValue(42));
      break;
    case Action::WriteValidate:
      // Validate is on already; writing the same value still repeats the check and the formatting.
      QVERIFY_THROWS_EXCEPTION(EConvertError, edit.SetValidate(true));
      break;
    case Action::Leave:
      fixture_->Leave();
      // No caller can catch an exception raised by a change of focus, so the error ends in one
      // message box, its text closed with a full stop.
      QCOMPARE(boxes_->Boxes().size(), 1u);
      QCOMPARE(boxes_->Boxes().front().Text, "Format '%d' invalid or incompatible with argument.");
      break;
  }
  QCOMPARE(edit.text(), QString("42"));
  QCOMPARE(edit.FormatString(), QString("%d"));
  // The signal and the warning colour come from the range check, which runs before the formatting
  // fails.
  QCOMPARE(overflow.size(), 1);
  QCOMPARE(ShownColour(edit), kRed);
}

}  // namespace
}  // namespace corvamap

// Creates the application object that widgets, focus and the clipboard need.
QTEST_MAIN(corvamap::RealEditTest)
#include "real_edit_test.moc"
