// The window as it starts: controls, places, texts, keyboard order, pictures.
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "controls/real_edit.h"
#include "shell/main_form.h"
#include "shell/pictures.h"
#include "shell_fixture.h"

using corvamap::TForm1;
using corvamap::testing::ControlText;

namespace {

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
  void controls_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("size");  // invalid: sized to its text
    QTest::addColumn<QString>("text");
    const QSize toText;
    QTest::newRow("Panel1") << "Form1" << QPoint(16, 8) << QSize(140, 105) << "";
    QTest::newRow("SpeedButton1") << "Panel1" << QPoint(16, 24) << QSize(23, 22) << "";
    QTest::newRow("Label1") << "Panel1" << QPoint(56, 29) << toText << "NONE";
    QTest::newRow("SpeedButton2") << "Panel1" << QPoint(16, 67) << QSize(23, 22) << "";
    QTest::newRow("Label2") << "Panel1" << QPoint(56, 72) << toText << "NONE";
    QTest::newRow("Panel2") << "Form1" << QPoint(176, 8) << QSize(140, 105) << "";
    QTest::newRow("Label3") << "Panel2" << QPoint(16, 16) << toText << "Colums";
    QTest::newRow("Label4") << "Panel2" << QPoint(16, 40) << toText << "Rows";
    QTest::newRow("Label7") << "Panel2" << QPoint(16, 72) << toText << "Contract";
    QTest::newRow("Label8") << "Panel2" << QPoint(72, 16) << toText << "0";
    QTest::newRow("Label9") << "Panel2" << QPoint(72, 48) << toText << "0";
    QTest::newRow("SpinEdit1") << "Panel2" << QPoint(72, 72) << QSize(49, 22) << "1";
    QTest::newRow("Panel3") << "Form1" << QPoint(176, 128) << QSize(140, 73) << "";
    QTest::newRow("Label5") << "Panel3" << QPoint(8, 16) << toText << "Min. value";
    QTest::newRow("Label6") << "Panel3" << QPoint(8, 48) << toText << "Max. value";
    QTest::newRow("RealEdit1") << "Panel3" << QPoint(72, 12) << QSize(49, 21) << "0";
    QTest::newRow("RealEdit2") << "Panel3" << QPoint(72, 44) << QSize(49, 21) << "0";
    QTest::newRow("Panel4") << "Form1" << QPoint(16, 128) << QSize(140, 73) << "";
    QTest::newRow("SpeedButton3") << "Panel4" << QPoint(104, 40) << QSize(23, 22) << "?";
    QTest::newRow("BitBtn1") << "Panel4" << QPoint(8, 8) << QSize(75, 25) << "Convert";
    QTest::newRow("BitBtn2") << "Panel4" << QPoint(8, 40) << QSize(75, 25) << "&Close";
  }

  void controls() {
    QFETCH(QString, parent);
    QFETCH(QPoint, position);
    QFETCH(QSize, size);
    QFETCH(QString, text);
    TForm1 form;
    auto* control = form.findChild<QWidget*>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->pos(), position);
    QCOMPARE(control->size(), size.isValid() ? size : control->sizeHint());
    QCOMPARE(ControlText(control), text);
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
    QCOMPARE(form.frameGeometry(), QRect(192, 107, 341, 249));
    QVERIFY(form.minimumSize() != form.maximumSize());
    QVERIFY(!form.windowIcon().isNull());
  }

  // Convert is the default button: its focus must not look like its frame.
  void focusHasACueOfItsOwn() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* convert = form.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    form.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->setFocus(Qt::TabFocusReason);
    const QImage withoutFocus = convert->grab().toImage();
    convert->setFocus(Qt::TabFocusReason);
    QVERIFY(convert->hasFocus());
    QVERIFY(convert->grab().toImage() != withoutFocus);
  }

  void controlsKeepTheirPlacesWhenResized() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* panel = form.findChild<QFrame*>(QStringLiteral("Panel3"));
    auto* button = form.findChild<QPushButton*>(QStringLiteral("BitBtn2"));
    form.resize(700, 500);
    QCOMPARE(panel->geometry(), QRect(176, 128, 140, 73));
    QCOMPARE(button->geometry(), QRect(8, 40, 75, 25));
  }

  void keyboardOrder() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(FocusedControl(form), QStringLiteral("SpinEdit1"));
    for (const char* next : {"RealEdit1", "RealEdit2", "BitBtn1", "BitBtn2", "SpinEdit1"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(FocusedControl(form), QLatin1String(next));
    }
    for (const char* name : {"SpeedButton1", "SpeedButton2", "SpeedButton3"}) {
      QCOMPARE(form.findChild<QToolButton*>(QLatin1String(name))->focusPolicy(), Qt::NoFocus);
    }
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
