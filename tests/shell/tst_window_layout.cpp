// The window as it starts: controls where the table of places puts them,
// inside their panels and apart, texts, keyboard order, pictures.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QImage>
#include <QKeySequence>
#include <QList>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <iterator>
#include <string_view>

#include "controls/real_edit.h"
#include "shell/main_form.h"
#include "shell/main_form_places.h"
#include "shell/pictures.h"
#include "shell_fixture.h"

using corvamap::kControlPlaces;
using corvamap::TControlPlace;
using corvamap::TForm1;
using corvamap::testing::ControlText;

namespace {

QString Name(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QWidget* Control(const TForm1& form, const TControlPlace& place) {
  return form.findChild<QWidget*>(Name(place.name));
}

// The named control holding the keyboard focus (a spin box focuses its edit).
QString FocusedControl(const QWidget& window) {
  for (QWidget* widget = QApplication::focusWidget(); widget != nullptr;
       widget = widget->parentWidget()) {
    if (widget->parentWidget() != nullptr && widget->parentWidget()->parentWidget() == &window) {
      return widget->objectName();
    }
  }
  return {};
}

}  // namespace

class TestWindowLayout : public QObject {
  Q_OBJECT

 private slots:

  // Each control of the table is built where the table puts it.
  void controlsStandWhereTheTableSays() {
    TForm1 form;
    for (const TControlPlace& place : kControlPlaces) {
      const QWidget* control = Control(form, place);
      QVERIFY2(control != nullptr, place.name.data());
      QCOMPARE(control->parentWidget()->objectName(), Name(place.parent));
      const QSize size = place.geometry.isEmpty() ? control->sizeHint() : place.geometry.size();
      QCOMPARE(control->geometry(), QRect(place.geometry.topLeft(), size));
    }
  }

  void controlsLieInsideTheirPanelsAndPanelsInsideTheWindow() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const TControlPlace& place : kControlPlaces) {
      const QWidget* control = Control(form, place);
      const QWidget* parent = control->parentWidget();
      const QRect room = parent == &form ? form.rect() : parent->contentsRect();
      QVERIFY2(room.contains(control->geometry()), place.name.data());
    }
  }

  void controlsDoNotOverlap() {
    TForm1 form;
    for (const TControlPlace& one : kControlPlaces) {
      for (const TControlPlace& other : kControlPlaces) {
        if (one.name >= other.name || one.parent != other.parent) continue;
        const QString pair = Name(one.name) + " and " + Name(other.name);
        QVERIFY2(!Control(form, one)->geometry().intersects(Control(form, other)->geometry()),
                 qPrintable(pair));
      }
    }
  }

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
  }

  void texts() {
    QFETCH(QString, text);
    TForm1 form;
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
    QCOMPARE(form.frameGeometry(), QRect(corvamap::kWindowPosition, corvamap::kWindowOuterSize));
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
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* focused = form.findChild<QAbstractButton*>(button);
    form.findChild<QWidget*>(QStringLiteral("RealEdit1"))->setFocus(Qt::TabFocusReason);
    const QImage withoutFocus = focused->grab().toImage();
    focused->setFocus(Qt::TabFocusReason);
    QVERIFY(focused->hasFocus());
    QVERIFY(focused->grab().toImage() != withoutFocus);
  }

  void controlsKeepTheirPlacesWhenResized() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<QRect> before;
    for (const TControlPlace& place : kControlPlaces) before << Control(form, place)->geometry();
    form.resize(700, 500);
    QList<QRect> after;
    for (const TControlPlace& place : kControlPlaces) after << Control(form, place)->geometry();
    QCOMPARE(after, before);
  }

  // Tab from each control that takes the focus; the first has it at start.
  void keyboardOrder_data() {
    QTest::addColumn<QString>("next");
    const char* order[] = {"SpeedButton1", "SpeedButton2", "SpinEdit1", "RealEdit1",
                           "RealEdit2",    "BitBtn1",      "BitBtn2",   "SpeedButton3"};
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
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusedControl(form), next);
  }

  // From whichever control has the focus; the dialogs are cancelled, and
  // the help, not found here, gives its box.
  void shortcuts_data() {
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
    QSignalSpy clicks(pressed, &QAbstractButton::clicked);
    form.findChild<QWidget*>(focused)->setFocus(Qt::TabFocusReason);
    QTest::keySequence(QApplication::focusWidget(), keys);
    QTRY_COMPARE(clicks.size(), 1);
  }

  void spinEditKeys_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");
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
    QApplication::clipboard()->setText(QStringLiteral("42"));
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* spin = form.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"));
    spin->setValue(start);
    spin->selectAll();  // what is typed would replace the whole number
    QTest::keyClick(spin, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spin->value(), expected);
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
    QCOMPARE(help->font().pointSize(), 12);
    QVERIFY(help->font().bold());
    QCOMPARE(help->palette().color(QPalette::ButtonText), QColor(Qt::red));
    for (const char* name : {"SpeedButton1", "SpeedButton2"}) {
      const QIcon picture = form.findChild<QToolButton*>(QLatin1String(name))->icon();
      QCOMPARE(picture.availableSizes(), QList<QSize>{QSize(16, 16)});
    }
  }

  void applicationIconIsYellowSInLowerRightQuarter() {
    const QImage icon = corvamap::ApplicationIcon().pixmap(32, 32).toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    int yellowInQuarter = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const QColor pixel = icon.pixelColor(x, y);
        if (pixel.alpha() == 0) continue;
        QCOMPARE(pixel, QColor(Qt::yellow));
        QVERIFY2(x >= 16 && y >= 16, "only the lower-right quarter is painted");
        ++yellowInQuarter;
      }
    }
    QVERIFY(yellowInQuarter > 0);
  }
};

QTEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"
