/*
 * Sends key clicks and focus changes to a TCommonEdit and checks what comes of them: the text, the
 * clipboard, the signals and the message boxes. Most tests use JudgingEdit, whose overrides sort
 * the typed characters, record the text a keystroke would lead to and answer whether it may stand.
 * init() gives each test, and each row of a data-driven one, a new active window, a new box
 * recorder and a clipboard holding "77"; cleanup() drops the window and the recorder. The rows of
 * accepted keystrokes serve a second time with an edit that refuses them.
 */
#include "controls/common_edit.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "box_recorder.h"
#include "edit_window.h"

namespace corvamap {
namespace {

// Digits insert and Backspace deletes; every judged candidate is recorded
// and accepted or refused as the test chooses.
class JudgingEdit : public TCommonEdit {
 public:
  using TCommonEdit::TCommonEdit;

  // What IsValidText() answers. Tests that want a refusal clear it before the key is sent.
  bool accepts = true;
  // One entry for each check, in order, so a test can compare how often the edit asked as well as
  // what it asked about. It is mutable because IsValidText() is const.
  mutable QStringList candidates;
  // Takes "refresh" from RefreshText() and, in one test, "exit" from a signal; sharing a list is
  // what makes their order visible.
  QStringList log;

 protected:
  // Sorts by the character a key types, not by the key, so Ctrl+H, which types '\b', counts as
  // Backspace. isDigit() accepts decimal digits of other scripts too, not 0 to 9 alone.
  TCharKind CharKind(QChar key) const override {
    if (key.isDigit()) return ckInsert;
    return key == u'\b' ? ckDelete : ckRefuse;
  }
  // Relies on the base class having put the would-be text in FCandidateText before the call;
  // text() still holds the old one at that time.
  bool IsValidText() const override {
    candidates << FCandidateText;
    return accepts;
  }
  // Does not call the base version, so a refresh leaves its mark in the log and nothing else.
  void RefreshText() override { log << "refresh"; }
};

// The clipboard belongs to the application object, so this may be called only while that object
// exists, as it does inside the tests.
QClipboard& Clipboard() {
  return *QGuiApplication::clipboard();
}

// Longer than the 255 characters that the candidates below keep of what follows the caret, so the
// rows can tell the shortened candidate from the full text.
const QString kLongTail = QString(300, u'2');

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test itself but fills the rows for the slot of the same name without the ending, so the
// two names have to change together.
class CommonEditTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void StartsWithDocumentedState();
  void AlignmentIsApplied_data();
  void AlignmentIsApplied();
  void FormatAndValidateWritersRefreshText();

  void KeystrokeIsJudgedOnCandidate_data();
  void KeystrokeIsJudgedOnCandidate();
  void RefusedKeystrokeChangesNothing_data();
  void RefusedKeystrokeChangesNothing();
  void UncheckedKeysKeepQtHandling_data();
  void UncheckedKeysKeepQtHandling();
  void ControlCharactersAreRefused_data();
  void ControlCharactersAreRefused();
  void PasteWithoutTextShowsBox_data();
  void PasteWithoutTextShowsBox();
  void BareEditRefusesEveryTypedCharacter_data();
  void BareEditRefusesEveryTypedCharacter();
  void ReadOnlyEditKeepsText_data();
  void ReadOnlyEditKeepsText();
  void EnterReachesDefaultButton();

  void EnterSelectsUnlessByMouse_data();
  void EnterSelectsUnlessByMouse();
  void ExitComesBeforeRefresh();
  void PopupOrOtherWindowIsNoExit_data();
  void PopupOrOtherWindowIsNoExit();

 private:
  std::unique_ptr<EditWindow<JudgingEdit>> fixture_;
  std::unique_ptr<testing::TBoxRecorder> boxes_;
};

// The clipboard outlives a test, so it is set anew here; "77" then shows both what a paste inserts
// and whether an unwanted copy or cut took place. Focus events need an active window, hence the
// wait before anything else.
void CommonEditTest::init() {
  fixture_ = std::make_unique<EditWindow<JudgingEdit>>();
  QVERIFY(QTest::qWaitForWindowActive(&fixture_->window));
  boxes_ = std::make_unique<testing::TBoxRecorder>();
  Clipboard().setText("77");
}

// Takes things down in the reverse of the order in which init() set them up, so the recorder goes
// while the window still stands.
void CommonEditTest::cleanup() {
  boxes_.reset();
  fixture_.reset();
}

void CommonEditTest::StartsWithDocumentedState() {
  const TCommonEdit edit;
  QCOMPARE(edit.FormatString(), QString());
  QCOMPARE(edit.Validate(), false);
  QCOMPARE(edit.Alignment(), taLeftJustify);
  QCOMPARE(edit.ColorNormal(), QColor(Qt::black));
  QCOMPARE(edit.ColorWarning(), QColor(255, 0, 0));
}

void CommonEditTest::AlignmentIsApplied_data() {
  QTest::addColumn<int>("alignment");
  QTest::addColumn<Qt::Alignment>("expected");
  QTest::newRow("right") << int(taRightJustify) << Qt::Alignment(Qt::AlignRight);
  QTest::newRow("center") << int(taCenter) << Qt::Alignment(Qt::AlignHCenter);
  QTest::newRow("left again") << int(taLeftJustify) << Qt::Alignment(Qt::AlignLeft);
}

void CommonEditTest::AlignmentIsApplied() {
  QFETCH(int, alignment);
  QFETCH(Qt::Alignment, expected);
  TCommonEdit edit;
  // Left is the starting alignment, so without this step the "left again" row would pass even if
  // the setter did nothing.
  edit.SetAlignment(taCenter);
  edit.SetAlignment(TAlignment(alignment));
  QCOMPARE(edit.Alignment(), TAlignment(alignment));
  // The mask drops the vertical part, which a line edit also carries and the expected values do
  // not name.
  QCOMPARE(edit.alignment() & Qt::AlignHorizontal_Mask, expected);
}

// Validation is off from the start, so both SetValidate(false) calls change nothing and still have
// to refresh. A shortcut that returns early on an equal value would break this.
void CommonEditTest::FormatAndValidateWritersRefreshText() {
  JudgingEdit& edit = *fixture_->edit;
  edit.SetFormatString("%g");
  edit.SetValidate(false);
  edit.SetValidate(false);
  QCOMPARE(edit.log, QStringList({"refresh", "refresh", "refresh"}));
  QCOMPARE(edit.FormatString(), QString("%g"));
}

// Each row starts from a text with a selection (anchor to caret) and the
// clipboard holding "77".
void CommonEditTest::KeystrokeIsJudgedOnCandidate_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("anchor");
  QTest::addColumn<int>("caret");
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QStringList>("candidates");
  QTest::addColumn<QString>("result");
  QTest::addColumn<QString>("clipboard");

  const Qt::KeyboardModifiers none;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  QTest::newRow("digit at caret") << "123" << 1 << 1 << int(Qt::Key_9) << none
                                  << QStringList{"1923"} << "1923"
                                  << "77";
  QTest::newRow("digit over selection")
      << "12345" << 1 << 4 << int(Qt::Key_9) << none << QStringList{"195"} << "195"
      << "77";
  // The caret stands at 1 and the anchor at 4, the reverse of the row above. The candidate has to
  // be built from the bounds of the selection: "1" + "9" + "5".
  QTest::newRow("digit over backward selection")
      << "12345" << 4 << 1 << int(Qt::Key_9) << none << QStringList{"195"} << "195"
      << "77";
  QTest::newRow("backspace") << "123" << 2 << 2 << int(Qt::Key_Backspace) << none
                             << QStringList{"13"} << "13"
                             << "77";
  QTest::newRow("ctrl h types backspace")
      << "123" << 2 << 2 << int(Qt::Key_H) << ctrl << QStringList{"13"} << "13"
      << "77";
  // With nothing to delete the check still runs, on the unchanged text. The refusal test counts on
  // that one check.
  QTest::newRow("backspace at start")
      << "123" << 0 << 0 << int(Qt::Key_Backspace) << none << QStringList{"123"} << "123"
      << "77";
  QTest::newRow("backspace over selection")
      << "12345" << 1 << 3 << int(Qt::Key_Backspace) << none << QStringList{"145"} << "145"
      << "77";
  QTest::newRow("delete") << "123" << 1 << 1 << int(Qt::Key_Delete) << none << QStringList{"13"}
                          << "13"
                          << "77";
  QTest::newRow("delete at end") << "123" << 3 << 3 << int(Qt::Key_Delete) << none
                                 << QStringList{"123"} << "123"
                                 << "77";
  QTest::newRow("delete over selection")
      << "12345" << 1 << 3 << int(Qt::Key_Delete) << none << QStringList{"145"} << "145"
      << "77";
  QTest::newRow("shift delete cuts")
      << "12345" << 1 << 3 << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ShiftModifier)
      << QStringList{"145"} << "145"
      << "23";
  // Ctrl+X is judged twice, and both times the candidate is the text without the selection, not a
  // text that has already lost more. Shift+Delete in the row above is judged once.
  QTest::newRow("cut runs the delete check too")
      << "12345" << 1 << 3 << int(Qt::Key_X) << ctrl << QStringList{"145", "145"} << "145"
      << "23";
  QTest::newRow("paste at caret") << "123" << 1 << 1 << int(Qt::Key_V) << ctrl
                                  << QStringList{"17723"} << "17723"
                                  << "77";
  QTest::newRow("paste over selection")
      << "12345" << 1 << 3 << int(Qt::Key_V) << ctrl << QStringList{"17745"} << "17745"
      << "77";
  // Only the part after the caret is shortened: the candidate is "19" and 255 twos, 257
  // characters, while the edit ends up with "19" and all 300.
  QTest::newRow("digit before long tail")
      << "1" + kLongTail << 1 << 1 << int(Qt::Key_9) << none
      << QStringList{"19" + kLongTail.left(255)} << "19" + kLongTail << "77";
  QTest::newRow("backspace before long tail")
      << "1" + kLongTail << 1 << 1 << int(Qt::Key_Backspace) << none
      << QStringList{kLongTail.left(255)} << kLongTail << "77";
  QTest::newRow("delete before long tail")
      << "1" + kLongTail << 0 << 0 << int(Qt::Key_Delete) << none
      << QStringList{kLongTail.left(255)} << kLongTail << "77";
  QTest::newRow("paste before long tail")
      << "1" + kLongTail << 0 << 1 << int(Qt::Key_V) << ctrl
      << QStringList{"77" + kLongTail.left(255)} << "77" + kLongTail << "77";
}

void CommonEditTest::KeystrokeIsJudgedOnCandidate() {
  QFETCH(QString, text);
  QFETCH(int, anchor);
  QFETCH(int, caret);
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QStringList, candidates);
  QFETCH(QString, result);
  QFETCH(QString, clipboard);
  JudgingEdit& edit = *fixture_->edit;
  fixture_->EnterWith(text, anchor, caret);

  QTest::keyClick(&edit, Qt::Key(key), modifiers);
  // Compared before the text, because QCOMPARE leaves the function on the first mismatch and a
  // wrong candidate explains more than the wrong text that may follow from it.
  QCOMPARE(edit.candidates, candidates);
  QCOMPARE(edit.text(), result);
  QCOMPARE(Clipboard().text(), clipboard);
}

void CommonEditTest::RefusedKeystrokeChangesNothing_data() {
  // The columns for candidates, result and clipboard are filled here too but not fetched, since a
  // refusal has the same outcome for each row.
  KeystrokeIsJudgedOnCandidate_data();
}

void CommonEditTest::RefusedKeystrokeChangesNothing() {
  QFETCH(QString, text);
  QFETCH(int, anchor);
  QFETCH(int, caret);
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  JudgingEdit& edit = *fixture_->edit;
  edit.accepts = false;
  fixture_->EnterWith(text, anchor, caret);

  QTest::keyClick(&edit, Qt::Key(key), modifiers);
  // Holds for the Ctrl+X row as well: its first refusal ends the cut, so the second check seen
  // there is not reached.
  QCOMPARE(edit.candidates.size(), 1);
  QCOMPARE(edit.text(), text);
  // For the cut rows this shows that the selection is not copied before the check has passed.
  QCOMPARE(Clipboard().text(), QString("77"));
  QVERIFY(boxes_->Boxes().empty());
}

// These reach the edit without a check, even one that refuses every text.
void CommonEditTest::UncheckedKeysKeepQtHandling_data() {
  QTest::addColumn<int>("anchor");
  QTest::addColumn<int>("caret");
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("result");
  QTest::addColumn<QString>("clipboard");

  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  // The caret is after "12" in "123 45", so the pasted "77" gives "12" + "77" + "3 45".
  QTest::newRow("shift insert pastes")
      << 2 << 2 << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "12773 45"
      << "77";
  QTest::newRow("ctrl insert copies") << 0 << 2 << int(Qt::Key_Insert) << ctrl << "123 45"
                                      << "12";
  QTest::newRow("ctrl delete deletes a word") << 4 << 4 << int(Qt::Key_Delete) << ctrl << "123 "
                                              << "77";
  QTest::newRow("copy selection") << 1 << 3 << int(Qt::Key_C) << ctrl << "123 45"
                                  << "23";
  // Copying without a selection replaces the clipboard with an empty text, whereas cutting without
  // one, in the next row, leaves "77" there.
  QTest::newRow("copy without selection") << 1 << 1 << int(Qt::Key_C) << ctrl << "123 45"
                                          << "";
  QTest::newRow("cut without selection") << 1 << 1 << int(Qt::Key_X) << ctrl << "123 45"
                                         << "77";
}

void CommonEditTest::UncheckedKeysKeepQtHandling() {
  QFETCH(int, anchor);
  QFETCH(int, caret);
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QString, result);
  QFETCH(QString, clipboard);
  JudgingEdit& edit = *fixture_->edit;
  // With a refusal in force, a key that went through the check after all would leave the text
  // unchanged and fail its row.
  edit.accepts = false;
  fixture_->EnterWith("123 45", anchor, caret);

  QTest::keyClick(&edit, Qt::Key(key), modifiers);
  QCOMPARE(edit.text(), result);
  QCOMPARE(Clipboard().text(), clipboard);
  // text() is empty both for an empty text and for a clipboard without text; this tells the two
  // apart in the row that expects "".
  QVERIFY(Clipboard().mimeData()->hasText());
  QVERIFY(edit.candidates.isEmpty());
}

// Ctrl with a letter types a control character, which the character
// classes refuse: Qt's own editing shortcuts never run.
void CommonEditTest::ControlCharactersAreRefused_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  QTest::newRow("undo") << int(Qt::Key_Z) << ctrl;
  QTest::newRow("redo") << int(Qt::Key_Y) << ctrl;
  QTest::newRow("shift redo") << int(Qt::Key_Z) << (ctrl | Qt::ShiftModifier);
  QTest::newRow("select all") << int(Qt::Key_A) << ctrl;
  QTest::newRow("delete to line end") << int(Qt::Key_K) << ctrl;
  QTest::newRow("delete line") << int(Qt::Key_U) << ctrl;
  // Plain Backspace is accepted by JudgingEdit, but with Ctrl, where Qt would delete a word, the
  // text has to stay.
  QTest::newRow("ctrl backspace") << int(Qt::Key_Backspace) << ctrl;
}

void CommonEditTest::ControlCharactersAreRefused() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  JudgingEdit& edit = *fixture_->edit;
  fixture_->EnterWith("12", 1, 1);
  // Typing a digit gives undo something to take back: "12" becomes "152", and a working Ctrl+Z
  // would show as "12". Moving left then puts the caret at 1, with text on both sides, so that
  // deleting to the end of the line would show too.
  QTest::keyClick(&edit, Qt::Key_5);
  QTest::keyClick(&edit, Qt::Key_Left);
  QCOMPARE(edit.text(), QString("152"));

  QTest::keyClick(&edit, Qt::Key(key), modifiers);
  QCOMPARE(edit.text(), QString("152"));
  // Select all changes no text, so it would be noticed only here and in the caret's position.
  QCOMPARE(edit.selectedText(), QString());
  QCOMPARE(edit.cursorPosition(), 1);
}

void CommonEditTest::PasteWithoutTextShowsBox_data() {
  QTest::addColumn<bool>("picture");
  QTest::newRow("empty clipboard") << false;
  QTest::newRow("only a picture") << true;
}

void CommonEditTest::PasteWithoutTextShowsBox() {
  QFETCH(bool, picture);
  JudgingEdit& edit = *fixture_->edit;
  fixture_->EnterWith("12", 1, 1);
  // Has to come after init(), which put "77" there. In the picture row the clipboard is not empty
  // but holds no text, and the same box is expected.
  Clipboard().clear();
  if (picture) Clipboard().setImage(QImage(2, 2, QImage::Format_RGB32));

  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(edit.text(), QString("12"));
  QVERIFY(edit.candidates.isEmpty());
  // Also guards the next line: on a mismatch QCOMPARE returns, so front() is not reached with an
  // empty list.
  QCOMPARE(boxes_->Boxes().size(), 1u);
  const TMessageBox& box = boxes_->Boxes().front();
  QCOMPARE(box.Caption, "Information");
  QCOMPARE(box.Text, "No text on the Clipboard");
  QCOMPARE(box.Icon, TBoxIcon::Information);
}

void CommonEditTest::BareEditRefusesEveryTypedCharacter_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("result");

  const Qt::KeyboardModifiers none;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  QTest::newRow("digit") << int(Qt::Key_5) << none << "12";
  QTest::newRow("letter") << int(Qt::Key_A) << none << "12";
  QTest::newRow("shifted letter") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << "12";
  QTest::newRow("space") << int(Qt::Key_Space) << none << "12";
  QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "12";
  // Delete types no character that is sorted by kind, so it gets through where Backspace in the
  // row above is refused; paste does too. Both also need the base class to accept the resulting
  // text.
  QTest::newRow("delete passes") << int(Qt::Key_Delete) << none << "1";
  QTest::newRow("paste passes") << int(Qt::Key_V) << ctrl << "1772";
}

void CommonEditTest::BareEditRefusesEveryTypedCharacter() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QString, result);
  // The shared fixture holds a JudgingEdit, so the plain class needs its own window, which has to
  // become the active one in place of the fixture's.
  EditWindow<TCommonEdit> window;
  QVERIFY(QTest::qWaitForWindowActive(&window.window));
  window.EnterWith("12", 1, 1);

  QTest::keyClick(window.edit, Qt::Key(key), modifiers);
  QCOMPARE(window.edit->text(), result);
}

void CommonEditTest::ReadOnlyEditKeepsText_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

  const Qt::KeyboardModifiers none;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  QTest::newRow("digit") << int(Qt::Key_5) << none;
  QTest::newRow("backspace") << int(Qt::Key_Backspace) << none;
  QTest::newRow("delete") << int(Qt::Key_Delete) << none;
  QTest::newRow("cut") << int(Qt::Key_X) << ctrl;
  QTest::newRow("paste") << int(Qt::Key_V) << ctrl;
}

void CommonEditTest::ReadOnlyEditKeepsText() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  JudgingEdit& edit = *fixture_->edit;
  fixture_->EnterWith("123", 1, 2);
  // Set after the text and the selection are in place. JudgingEdit would accept these keys, so it
  // is the read-only state that has to stop them.
  edit.setReadOnly(true);

  QTest::keyClick(&edit, Qt::Key(key), modifiers);
  QCOMPARE(edit.text(), QString("123"));
  // A cut that merely failed to delete would still leave "2" here.
  QCOMPARE(Clipboard().text(), QString("77"));
}

// A dialog presses its default button when the focused widget lets Return through. CharKind()
// refuses the character Return types, so the edit must not swallow the key along with it.
void CommonEditTest::EnterReachesDefaultButton() {
  QDialog dialog;
  // The edit, the button and the layout belong to the dialog, which deletes them when it goes out
  // of scope.
  auto* edit = new JudgingEdit(&dialog);
  auto* button = new QPushButton("OK", &dialog);
  button->setDefault(true);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(edit);
  layout->addWidget(button);
  QSignalSpy clicked(button, &QPushButton::clicked);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  edit->setFocus();

  QTest::keyClick(edit, Qt::Key_Return);
  QCOMPARE(clicked.size(), 1);
}

void CommonEditTest::EnterSelectsUnlessByMouse_data() {
  QTest::addColumn<Qt::FocusReason>("reason");
  QTest::addColumn<QString>("selected");
  QTest::newRow("tab") << Qt::TabFocusReason << "123";
  QTest::newRow("backtab") << Qt::BacktabFocusReason << "123";
  QTest::newRow("shortcut") << Qt::ShortcutFocusReason << "123";
  QTest::newRow("program") << Qt::OtherFocusReason << "123";
  QTest::newRow("mouse") << Qt::MouseFocusReason << "";
}

void CommonEditTest::EnterSelectsUnlessByMouse() {
  QFETCH(Qt::FocusReason, reason);
  QFETCH(QString, selected);
  JudgingEdit& edit = *fixture_->edit;
  edit.setText("123");
  // Gives the edit a palette whose text colour is not blue, so the blue seen below can come only
  // from the normal colour set next.
  edit.setPalette(QPalette(Qt::green));
  edit.SetColorNormal(Qt::blue);
  QStringList seen;
  // Reads the edit while the signal is being sent, so the selection and the colour must already be
  // in place when OnEnter handlers run. Each signal adds two entries; a second OnEnter would make
  // four and fail the comparison.
  connect(&edit, &TCommonEdit::OnEnter, this, [&](TCommonEdit* sender) {
    seen << sender->selectedText() << sender->palette().color(QPalette::Text).name();
  });

  edit.setFocus(reason);
  QCOMPARE(seen, QStringList({selected, QColor(Qt::blue).name()}));
}

void CommonEditTest::ExitComesBeforeRefresh() {
  JudgingEdit& edit = *fixture_->edit;
  edit.setFocus();
  // Writes to the list that RefreshText() also writes to. Handlers of OnExit therefore still see
  // the text as the user left it, before the refresh.
  connect(&edit, &TCommonEdit::OnExit, this, [&edit] { edit.log << "exit"; });

  fixture_->Leave();
  QCOMPARE(edit.log, QStringList({"exit", "refresh"}));
}

void CommonEditTest::PopupOrOtherWindowIsNoExit_data() {
  QTest::addColumn<bool>("popup");
  QTest::newRow("context menu") << true;
  QTest::newRow("other window") << false;
}

// The focus goes away and comes back, yet the user never left the control.
void CommonEditTest::PopupOrOtherWindowIsNoExit() {
  QFETCH(bool, popup);
  JudgingEdit& edit = *fixture_->edit;
  QSignalSpy entered(&edit, &TCommonEdit::OnEnter);
  QSignalSpy exited(&edit, &TCommonEdit::OnExit);
  edit.setFocus();

  // The caller owns the menu that createStandardContextMenu() returns, so one pointer can hold and
  // delete either the menu or the plain window.
  std::unique_ptr<QWidget> away(popup ? edit.createStandardContextMenu() : new QWidget);
  if (popup) {
    // popup() returns at once, where exec() would wait for a choice and block the test. The cast
    // holds because this branch is the one that created a menu.
    static_cast<QMenu*>(away.get())->popup(edit.mapToGlobal(QPoint(0, 0)));
  } else {
    away->show();
    away->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(away.get()));
  }
  away->close();
  fixture_->window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&fixture_->window));
  QVERIFY(edit.hasFocus());
  // The one entry comes from setFocus() above; the focus coming back must not count as a second.
  QCOMPARE(entered.size(), 1);
  QCOMPARE(exited.size(), 0);
  // Without an exit there must be no refresh either, so a text half typed when the menu opens is
  // left alone.
  QVERIFY(edit.log.isEmpty());
}

}  // namespace
}  // namespace corvamap

// Creates the application object before running the slots. The class with Q_OBJECT is defined in a
// source file and not in a header, so its generated code has to be included below, after the
// class.
QTEST_MAIN(corvamap::CommonEditTest)
#include "common_edit_test.moc"
