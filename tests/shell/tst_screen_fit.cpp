// At a scale factor of 2 (set by the test's environment) the offscreen
// screen is too small for the windows as designed: they are kept inside it.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QUrl>

#include "shell/help_window.h"
#include "shell/main_form.h"
#include "shell/main_form_places.h"
#include "shell_fixture.h"

using corvamap::TForm1;
using corvamap::THelpWindow;

namespace {

QRect AvailableArea() {
  return QGuiApplication::primaryScreen()->availableGeometry();
}

}  // namespace

class TestScreenFit : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
    // The designed window would run off this screen.
    QVERIFY(
        !AvailableArea().contains(QRect(corvamap::kWindowPosition, corvamap::kWindowOuterSize)));
  }

  void mainWindowStaysOnTheScreen() {
    corvamap::testing::TQtBoxRecorder boxes;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(AvailableArea().contains(form.frameGeometry()));
    QCOMPARE(form.frameGeometry().size(), corvamap::kWindowOuterSize);  // moved, not shrunk
  }

  void helpWindowStaysOnTheScreen() {
    TForm1 form;
    auto* help = new THelpWindow(&form);
    help->ShowContents(QUrl());
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QVERIFY(AvailableArea().contains(help->frameGeometry()));
  }
};

QTEST_MAIN(TestScreenFit)
#include "tst_screen_fit.moc"
