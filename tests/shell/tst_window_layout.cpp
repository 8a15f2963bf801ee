// The window as the user sees it, in several states: controls apart and
// inside their panels, panels inside the window, texts whole; and its texts,
// keyboard order and pictures at start.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <iterator>
#include <string>

#include "controls/real_edit.h"
#include "shell/widgets/pictures.h"
#include "shell/window/main_form.h"
#include "shell_fixture.h"
#include "test_support.h"

using corvamap::TForm1;
using corvamap::testing::Click;
using corvamap::testing::ControlText;
using corvamap::testing::TDialogScript;
using corvamap::testing::TImageFolder;
using corvamap::testing::TQtBoxRecorder;

namespace {

// The character that stands for the cut-out middle of a shortened name. The clipping test looks
// for it to tell a deliberate cut from text that merely runs off the edge.
const QChar kEllipsis(0x2026);

// The named control holding the keyboard focus (a spin box focuses its edit).
QString FocusedControl(const QWidget& window) {
  // Climbs from the focused widget until the grandparent is the window, because controls sit one
  // level down, inside panels. A focused part inside a control thus reports the control. No focus,
  // or focus outside the panels, gives an empty name.
  for (QWidget* widget = QApplication::focusWidget(); widget != nullptr;
       widget = widget->parentWidget()) {
    if (widget->parentWidget() != nullptr && widget->parentWidget()->parentWidget() == &window) {
      return widget->objectName();
    }
  }
  return {};
}

// Only direct children count, so the inner edit of a spin box is not taken for a control of its
// own. A child counts as visible only once the window is shown, so call this after show(), or the
// list is empty.
QList<QWidget*> VisibleChildren(const QWidget& parent) {
  QList<QWidget*> shown;
  for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisible()) shown << child;
  }
  return shown;
}

// The window's panels hold its controls.
QList<QWidget*> VisibleControls(const QWidget& window) {
  QList<QWidget*> controls;
  for (const QWidget* panel : VisibleChildren(window)) controls << VisibleChildren(*panel);
  return controls;
}

// Brings controls of different panels into one coordinate system, since geometry() is relative to
// each parent. mapTo needs `window` to be an ancestor of `control`.
QRect InWindow(const QWidget& control, const QWidget& window) {
  return QRect(control.mapTo(&window, QPoint(0, 0)), control.size());
}

// UTF-8 bytes rather than a QString, since QVERIFY2 takes its message as a const char*.
QByteArray Pair(const QWidget& one, const QWidget& other) {
  return (one.objectName() + QStringLiteral(" and ") + other.objectName()).toUtf8();
}

// The first pair of widgets that share some pixels, or an empty text.
QByteArray OverlappingPair(const QList<QWidget*>& widgets, const QWidget& window) {
  for (qsizetype i = 0; i < widgets.size(); ++i) {
    // Starting at i + 1 tests each pair once and no widget against itself. Touching edges pass: a
    // control at x 0 to 9 and one at x 10 to 19 share no pixel.
    for (qsizetype j = i + 1; j < widgets.size(); ++j) {
      if (InWindow(*widgets[i], window).intersects(InWindow(*widgets[j], window))) {
        return Pair(*widgets[i], *widgets[j]);
      }
    }
  }
  return {};
}

// Reads like "Label1 needs 120x13 in 100x13", so a failure says which dimension is short and by
// how much.
QString Shortfall(const QWidget& widget, QSize needed, QSize room) {
  return QStringLiteral("%1 needs %2x%3 in %4x%5")
      .arg(widget.objectName())
      .arg(needed.width())
      .arg(needed.height())
      .arg(room.width())
      .arg(room.height());
}

// The ink of a button's text and picture, within the room its frame leaves.
QSize ButtonContentNeeds(const QAbstractButton& button) {
  // The ampersand marks the shortcut letter and is not drawn as such: "&Close" is measured as
  // "Close".
  QString text = button.text();
  text.remove(QLatin1Char('&'));
  // The tight rectangle covers the drawn strokes only, without the font's spare space above and
  // below. QSize() is -1 by -1, so a button with neither text nor picture never counts as clipped.
  const QSize ink = text.isEmpty() ? QSize() : button.fontMetrics().tightBoundingRect(text).size();
  if (button.icon().isNull()) return ink;
  const QSize picture = button.iconSize();
  // Picture and text stand side by side: their widths add up, while the taller one sets the
  // height.
  return QSize(picture.width() + ink.width(), std::max(picture.height(), ink.height()));
}

// The style's frame is taken off on all four sides: with a frame of 2, a 75x25 contents rectangle
// leaves 71x21.
QSize ButtonRoom(const QAbstractButton& button) {
  const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
  return button.contentsRect().adjusted(frame, frame, -frame, -frame).size();
}

// An edit needs the full advance of its text and a whole font line in height, whatever letters it
// holds, unlike the ink measured for buttons.
QSize EditTextNeeds(const QLineEdit& edit) {
  return QSize(edit.fontMetrics().horizontalAdvance(edit.text()), edit.fontMetrics().height());
}

// What of a control's text does not show, or an empty text when all does.
QString ClippedText(const QWidget& control) {
  // Starts as -1 by -1, which fits everywhere, so a control of none of the kinds below passes
  // unmeasured.
  QSize needed;
  QSize room = control.size();
  if (auto* label = qobject_cast<const QLabel*>(&control)) {
    // A label's hint already includes its margins, so it is compared with the label's whole size,
    // not with its contents.
    needed = label->sizeHint();
  } else if (auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    needed = ButtonContentNeeds(*button);
    room = ButtonRoom(*button);
  } else if (auto* spin = qobject_cast<const QSpinBox*>(&control)) {
    // The number is measured against the spin box's inner edit, because the arrows take part of
    // the outer width.
    needed = EditTextNeeds(*spin->findChild<QLineEdit*>());
    room = spin->findChild<QLineEdit*>()->contentsRect().size();
  } else if (auto* edit = qobject_cast<const QLineEdit*>(&control)) {
    needed = EditTextNeeds(*edit);
    room = edit->contentsRect().size();
  }
  // An exact fit passes; being short in one dimension alone is enough to fail.
  if (needed.width() <= room.width() && needed.height() <= room.height()) return {};
  return Shortfall(control, needed, room);
}

// An elided name keeps its start, and an end (extension aside) after it.
bool ShowsBothEndsOf(const QString& elided, const QString& whole) {
  // For "abcdef.img" shown as "ab…ef", the start is "ab" and the tail "ef" is found at 4, past the
  // 2 letters of the start. The tail may lie before the extension, so it need not end the name. A
  // tail that does not occur gives -1 and fails.
  const QString start = elided.section(kEllipsis, 0, 0);
  return whole.startsWith(start) && whole.lastIndexOf(elided.section(kEllipsis, 1)) >= start.size();
}

// Positions are relative to each control's panel, in the order of the list, so two results compare
// control by control.
QList<QRect> Geometries(const QList<QWidget*>& widgets) {
  QList<QRect> geometries;
  for (const QWidget* widget : widgets) geometries << widget->geometry();
  return geometries;
}

// A temporary folder of images, a window, and the user's choice of them.
struct TWindowInState {
  // The order matters, because members are destroyed in reverse: the recorder and the script are
  // in place before the form is built and outlive it, and the folder with the images goes last.
  TImageFolder folder;
  TQtBoxRecorder boxes;
  TDialogScript dialogs;
  TForm1 form;
};

// Images NAME, or NAME-1 to NAME-count, whose header names `refSystem`.
QStringList AddImages(TImageFolder& folder, const QString& name, int count, int columns, int rows,
                      const QString& refSystem) {
  QStringList images;
  for (int i = 1; i <= count; ++i) {
    // A single image keeps the bare name; 12 of "dem" become "dem-1" to "dem-12".
    const QString base = count == 1 ? name : QStringLiteral("%1-%2").arg(name).arg(i);
    images << folder.AddByteImage(base, columns, rows);
    const std::string doc = folder.FilePath(base + QStringLiteral(".doc")).toStdString();
    std::string header = corvamap::testing::ReadFile(doc);
    // Swaps the first "plane" in the header, 5 letters long, for the wanted system. The header
    // must contain it: otherwise find gives npos and replace throws std::out_of_range.
    header.replace(header.find("plane"), 5, refSystem.toStdString());
    corvamap::testing::WriteFile(doc, header);
  }
  return images;
}

// The states the layout must hold in: the images the user chose, and one
// text that shows the window reached that state.
void AddWindowStates() {
  // Columns must be added before rows, and ShowInState fetches them by the same names and types. A
  // new state needs a value for each column, in this order.
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("count");
  QTest::addColumn<int>("columns");
  QTest::addColumn<int>("rows");
  QTest::addColumn<QString>("refSystem");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("shows");
  QTest::addColumn<QStringList>("elided");  // file names too long for their panel
  // A count of 0 means that no image is chosen: the window stays as it opened.
  QTest::newRow("at start") << "" << 0 << 0 << 0 << ""
                            << "Label1"
                            << "NONE" << QStringList();
  // A 55-letter name and a five-digit column count strain the widths of the name labels and of the
  // number label at once.
  QTest::newRow("long-named large image")
      << "survey_of_the_upper_valley_floor_after_the_spring_flood" << 1 << 12345 << 678 << "plane"
      << "Label8"
      << "12345" << QStringList{"Label1", "Label2"};
  QTest::newRow("system not understood") << "dem" << 1 << 4 << 2 << "nosuch"
                                         << "GridFormatLabel"
                                         << "system not understood" << QStringList();
  // With several images the label gives their number instead of a name, so nothing is elided here.
  QTest::newRow("12 images") << "dem" << 12 << 3 << 2 << "plane"
                             << "Label1"
                             << "12 images" << QStringList();
}

// Shows the window in the state of the current row.
void ShowInState(TWindowInState& window) {
  QFETCH(QString, name);
  QFETCH(int, count);
  QFETCH(int, columns);
  QFETCH(int, rows);
  QFETCH(QString, refSystem);
  QFETCH(QString, control);
  QFETCH(QString, shows);
  window.form.show();
  // A failed check in this helper leaves only the helper, not the test that called it; callers
  // therefore ask currentTestFailed() before going on.
  QVERIFY(QTest::qWaitForWindowExposed(&window.form));
  if (count > 0) {
    // The answer must be scripted before the click, which opens the dialog that uses it.
    window.dialogs.ChooseSeveral(AddImages(window.folder, name, count, columns, rows, refSystem));
    Click(window.form, "SpeedButton1");
  }
  // No message box may have come up on the way. Comparing the texts, not their number, puts an
  // unexpected message into the failure report.
  QCOMPARE(window.boxes.Texts(), QStringList());
  QCOMPARE(ControlText(window.form, qPrintable(control)), shows);
}

}  // namespace

// Qt Test runs each private slot as a test; a slot named X_data fills the table for X, which then
// runs once per row. Tests that need a window build their own, so no focus, size or chosen image
// carries over.
class TestWindowLayout : public QObject {
  Q_OBJECT

 private slots:

  // Labels and the controls they caption included, within and across panels.
  void controlsDoNotOverlap_data() { AddWindowStates(); }

  void controlsDoNotOverlap() {
    TWindowInState window;
    ShowInState(window);
    // Without this the test would go on measuring a window that never reached its state.
    if (QTest::currentTestFailed()) return;
    QVERIFY2(OverlappingPair(VisibleChildren(window.form), window.form).isEmpty(),
             OverlappingPair(VisibleChildren(window.form), window.form));
    // The controls of all panels are pooled, so one that reaches over a control of a neighbouring
    // panel is found too.
    QVERIFY2(OverlappingPair(VisibleControls(window.form), window.form).isEmpty(),
             OverlappingPair(VisibleControls(window.form), window.form));
  }

  // Inside the panel's frame, and the panels inside the window's client area.
  void controlsLieInsideTheirPanelsAndPanelsInsideTheWindow_data() { AddWindowStates(); }

  void controlsLieInsideTheirPanelsAndPanelsInsideTheWindow() {
    TWindowInState window;
    ShowInState(window);
    if (QTest::currentTestFailed()) return;
    const QList<QWidget*> panels = VisibleChildren(window.form);
    // With no panels the loop below would check nothing and pass.
    QVERIFY(!panels.isEmpty());
    for (const QWidget* panel : panels) {
      // Both rectangles are in the window's own coordinates: rect() starts at 0,0 and a child's
      // geometry is relative to its parent. Touching the edge is allowed.
      QVERIFY2(window.form.rect().contains(panel->geometry()), qPrintable(panel->objectName()));
      for (const QWidget* control : VisibleChildren(*panel)) {
        // contentsRect leaves out the panel's frame, so a control drawn over the frame fails even
        // though it is inside the panel.
        QVERIFY2(panel->contentsRect().contains(control->geometry()),
                 qPrintable(control->objectName()));
      }
    }
  }

  void textsAreNotClipped_data() { AddWindowStates(); }

  // A file name too long for its panel is cut in the middle, whole at both
  // ends, rather than clipped at the panel's edge.
  void textsAreNotClipped() {
    QFETCH(QStringList, elided);
    TWindowInState window;
    ShowInState(window);
    if (QTest::currentTestFailed()) return;
    for (const QWidget* control : VisibleControls(window.form)) {
      const QString clipped = ClippedText(*control);
      QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
    }
    // A name shortened to fit passes the measuring above, so these labels are checked for how they
    // were cut.
    for (const QString& name : elided) {
      const auto* label = window.form.findChild<QLabel*>(name);
      const QString text = label->text();
      QVERIFY2(text.contains(kEllipsis), qPrintable(name + QStringLiteral(": ") + text));
      // The tooltip supplies the uncut name to compare with; fileName() drops any folders in front
      // of it.
      QVERIFY2(ShowsBothEndsOf(text, QFileInfo(label->toolTip()).fileName()), qPrintable(name));
    }
  }

  // The row's tag doubles as the object name of the control, so one column of expected texts is
  // enough.
  void texts_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("SpeedButton1") << "";
    QTest::newRow("Label1") << "NONE";
    QTest::newRow("SpeedButton2") << "";
    QTest::newRow("Label2") << "NONE";
    QTest::newRow("GridFormatLabel") << "";
    QTest::newRow("Label3") << "Colums";
    QTest::newRow("Label4") << "Rows";
    QTest::newRow("Label7") << "Contract";
    QTest::newRow("Label8") << "0";
    QTest::newRow("Label9") << "0";
    QTest::newRow("SpinEdit1") << "1";
    QTest::newRow("Label5") << "Min. value";
    QTest::newRow("Label6") << "Max. value";
    QTest::newRow("RealEdit1") << "0";
    QTest::newRow("RealEdit2") << "0";
    QTest::newRow("SpeedButton3") << "?";
    QTest::newRow("BitBtn1") << "Convert";
    QTest::newRow("BitBtn2") << "&Close";
    QTest::newRow("FormatBox") << "Surfer ASCII";
    QTest::newRow("BlankBox") << "as the header says";
    QTest::newRow("CellCentersBox") << "Limits at the &cell centres";
    QTest::newRow("DoneLabel") << "";
  }

  void texts() {
    QFETCH(QString, text);
    TForm1 form;
    // The comparison is exact: "&Close" must keep its ampersand. The window is never shown, so
    // these are the texts it is built with.
    QCOMPARE(ControlText(form, QTest::currentDataTag()), text);
  }

  void panelsAreRaised() {
    TForm1 form;
    for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4"}) {
      auto* panel = form.findChild<QFrame*>(QLatin1String(name));
      QVERIFY(panel != nullptr);
      QCOMPARE(panel->frameShape(), QFrame::Panel);
      QCOMPARE(panel->frameShadow(), QFrame::Raised);
    }
  }

  void window() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("CORVAMAP"));
    // A window of fixed size has equal minimum and maximum; any difference means the user can
    // resize it.
    QVERIFY(form.minimumSize() != form.maximumSize());
    QVERIFY(!form.windowIcon().isNull());
  }

  // Convert is the default button: the focus must not look like its frame;
  // the picture buttons take the focus from the keyboard alone.
  void focusHasACueOfItsOwn_data() {
    QTest::addColumn<QString>("button");
    for (const char* name :
         {"BitBtn1", "BitBtn2", "SpeedButton1", "SpeedButton2", "SpeedButton3"}) {
      QTest::newRow(name) << name;
    }
  }

  void focusHasACueOfItsOwn() {
    QFETCH(QString, button);
    TForm1 form;
    form.show();
    // Waits for an active window, not just an exposed one, because keyboard focus only takes
    // effect in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* focused = form.findChild<QAbstractButton*>(button);
    // The focus is parked elsewhere before the first picture, since SpeedButton1 holds it at start
    // and would otherwise be pictured focused both times.
    form.findChild<QWidget*>(QStringLiteral("RealEdit1"))->setFocus(Qt::TabFocusReason);
    const QImage withoutFocus = focused->grab().toImage();
    focused->setFocus(Qt::TabFocusReason);
    QVERIFY(focused->hasFocus());
    // One differing pixel is enough: the test asks that a cue exists, not what it looks like.
    QVERIFY(focused->grab().toImage() != withoutFocus);
  }

  void controlsKeepTheirPlacesWhenResized() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Taken once the window is exposed, so the first layout is done and only the resize can move
    // anything. A control that appears or vanishes also makes the lists differ.
    const QList<QRect> before = Geometries(VisibleControls(form));
    form.resize(700, 500);
    QCOMPARE(Geometries(VisibleControls(form)), before);
  }

  // Tab from each control that takes the focus; the first has it at start.
  void keyboardOrder_data() {
    QTest::addColumn<QString>("next");
    // The grid choices after the old program's controls; the blank value
    // only when "cells equal to" is chosen.
    const char* order[] = {"SpeedButton1", "SpeedButton2", "SpinEdit1",     "RealEdit1",
                           "RealEdit2",    "BitBtn1",      "BitBtn2",       "SpeedButton3",
                           "FormatBox",    "BlankBox",     "CellCentersBox"};
    // The remainder closes the circle: from the last of the 11, index 10, (10 + 1) % 11 is 0, so
    // Tab leads back to SpeedButton1.
    const int count = static_cast<int>(std::size(order));
    for (int i = 0; i < count; ++i) QTest::newRow(order[i]) << order[(i + 1) % count];
  }

  void keyboardOrder() {
    QFETCH(QString, next);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(FocusedControl(form), QStringLiteral("SpeedButton1"));
    form.findChild<QWidget*>(QTest::currentDataTag())->setFocus(Qt::TabFocusReason);
    // The key goes to whatever widget really holds the focus, which may be a part inside the named
    // control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusedControl(form), next);
  }

  // From whichever control has the focus; the dialogs are cancelled, and
  // the help, not found here, gives its box.
  void shortcuts_data() {
    // `focused` names the control that has the focus when the keys are pressed, not the one they
    // should reach; `button` is the one that must be clicked.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("focused");
    QTest::newRow("open") << "SpeedButton1" << QKeySequence(Qt::CTRL | Qt::Key_O)
                          << "Choose the image (Ctrl+O)"
                          << "RealEdit1";
    QTest::newRow("save") << "SpeedButton2" << QKeySequence(Qt::CTRL | Qt::Key_S)
                          << "Choose the grid's name and format (Ctrl+S)"
                          << "SpinEdit1";
    QTest::newRow("help") << "SpeedButton3" << QKeySequence(Qt::Key_F1) << "Help (F1)"
                          << "BitBtn2";
    QTest::newRow("help from the edit") << "SpeedButton3" << QKeySequence(Qt::Key_F1) << "Help (F1)"
                                        << "RealEdit1";
    QTest::newRow("open from itself")
        << "SpeedButton1" << QKeySequence(Qt::CTRL | Qt::Key_O) << "Choose the image (Ctrl+O)"
        << "SpeedButton1";
  }

  void shortcuts() {
    QFETCH(QString, button);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, tooltip);
    QFETCH(QString, focused);
    corvamap::testing::TQtBoxRecorder boxes;
    corvamap::testing::TDialogScript dialogs;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* pressed = form.findChild<QAbstractButton*>(button);
    QCOMPARE(pressed->toolTip(), tooltip);
    // The spy must be connected before the keys are sent, or it would miss the click.
    QSignalSpy clicks(pressed, &QAbstractButton::clicked);
    form.findChild<QWidget*>(focused)->setFocus(Qt::TabFocusReason);
    QTest::keySequence(QApplication::focusWidget(), keys);
    // Polls until the count is 1, so a click that arrives only after the key event has been
    // handled still passes.
    QTRY_COMPARE(clicks.size(), 1);
  }

  void spinEditKeys_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");
    // Only the arrow keys may change the number, and only from 1 to 100. Key and modifier travel
    // as plain ints and are turned back into Qt's types at the key click.
    QTest::newRow("digit refused") << 1 << int(Qt::Key_5) << int(Qt::NoModifier) << 1;
    QTest::newRow("letter refused") << 3 << int(Qt::Key_A) << int(Qt::NoModifier) << 3;
    QTest::newRow("backspace refused") << 12 << int(Qt::Key_Backspace) << int(Qt::NoModifier) << 12;
    QTest::newRow("delete refused") << 12 << int(Qt::Key_Delete) << int(Qt::NoModifier) << 12;
    QTest::newRow("paste refused") << 1 << int(Qt::Key_V) << int(Qt::ControlModifier) << 1;
    QTest::newRow("up steps") << 1 << int(Qt::Key_Up) << int(Qt::NoModifier) << 2;
    QTest::newRow("down steps") << 100 << int(Qt::Key_Down) << int(Qt::NoModifier) << 99;
    QTest::newRow("stops at 1") << 1 << int(Qt::Key_Down) << int(Qt::NoModifier) << 1;
    QTest::newRow("stops at 100") << 100 << int(Qt::Key_Up) << int(Qt::NoModifier) << 100;
  }

  void spinEditKeys() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    // 42 lies within the range and differs from the start value, so a paste that got through would
    // show.
    QApplication::clipboard()->setText(QStringLiteral("42"));
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* spin = form.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"));
    spin->setValue(start);
    spin->selectAll();  // what is typed would replace the whole number
    QTest::keyClick(spin, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spin->value(), expected);
    // The text is checked as well, because value() can keep the old number while the edit has been
    // emptied, as Backspace on a selected 12 would do.
    QCOMPARE(spin->text(), QString::number(expected));
  }

  void rangeEditsStartAsDesigned() {
    TForm1 form;
    for (const char* name : {"RealEdit1", "RealEdit2"}) {
      auto* edit = form.findChild<corvamap::TRealEdit*>(QLatin1String(name));
      QVERIFY(edit != nullptr);
      QCOMPARE(edit->Alignment(), corvamap::taLeftJustify);
      QCOMPARE(edit->ColorNormal(), QColor(Qt::black));
      QCOMPARE(edit->ColorWarning(), QColor(Qt::red));
      QCOMPARE(edit->FormatString(), QStringLiteral("%g"));
      QVERIFY(!edit->Validate());
      // The limits are long double, hence the L on the zeros.
      QCOMPARE(edit->MinValue(), 0.0L);
      QCOMPARE(edit->MaxValue(), 0.0L);
    }
  }

  void buttons() {
    TForm1 form;
    auto* convert = form.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    auto* close = form.findChild<QPushButton*>(QStringLiteral("BitBtn2"));
    auto* help = form.findChild<QToolButton*>(QStringLiteral("SpeedButton3"));
    QVERIFY(convert->isDefault());
    QVERIFY(!close->isDefault());
    QVERIFY(!convert->icon().isNull());
    QVERIFY(!close->icon().isNull());
    // pointSize() is -1 for a font sized in pixels, so this also requires a size set in points.
    QCOMPARE(help->font().pointSize(), 12);
    QVERIFY(help->font().bold());
    QCOMPARE(help->palette().color(QPalette::ButtonText), QColor(Qt::red));
    for (const char* name : {"SpeedButton1", "SpeedButton2"}) {
      const QIcon picture = form.findChild<QToolButton*>(QLatin1String(name))->icon();
      // The picture must come in exactly one size, 16x16; an added larger variant would fail here.
      QCOMPARE(picture.availableSizes(), QList<QSize>{QSize(16, 16)});
    }
  }

  void applicationIconIsYellowSInLowerRightQuarter() {
    const QImage icon = corvamap::ApplicationIcon().pixmap(32, 32).toImage();
    // A QIcon may give a smaller pixmap than asked for, and the loops below read up to pixel
    // 31,31.
    QCOMPARE(icon.size(), QSize(32, 32));
    int yellowInQuarter = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const QColor pixel = icon.pixelColor(x, y);
        // Fully transparent pixels are background. All others must be opaque pure yellow, so a
        // softened, half-transparent edge fails.
        if (pixel.alpha() == 0) continue;
        QCOMPARE(pixel, QColor(Qt::yellow));
        QVERIFY2(x >= 16 && y >= 16, "only the lower-right quarter is painted");
        ++yellowInQuarter;
      }
    }
    // An entirely transparent icon would pass the loops without a single comparison.
    QVERIFY(yellowInQuarter > 0);
  }
};

// Supplies main() with the application object the widgets need. The moc file is included because
// the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"
