// At a scale factor of 2 (set by the test's environment) the offscreen
// screen is too small for the windows as designed: they are kept inside it.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "shell/dialogs/file_dialog.h"
#include "shell/dialogs/help_window.h"
#include "shell/window/main_form.h"
#include "shell/window/main_form_places.h"
#include "shell_fixture.h"

using corvamap::TForm1;
using corvamap::THelpWindow;

Q_DECLARE_METATYPE(corvamap::TFileDialogKind)

namespace {

// Measured in Qt's device-independent pixels, like the window sizes it is compared with: at a
// factor of 2, a screen 800 pixels wide counts as 400.
QRect AvailableArea() {
  return QGuiApplication::primaryScreen()->availableGeometry();
}

}  // namespace

class TestScreenFit : public QObject {
  Q_OBJECT

 private slots:
  // Runs before the other tests, and its failure keeps them from running: on a screen with enough
  // room they would pass without showing anything.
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
    // The frame is included, so the title bar and borders must fit too.
    QVERIFY(AvailableArea().contains(form.frameGeometry()));
  }

  void fileDialogsStayOnTheScreen_data() {
    QTest::addColumn<corvamap::TFileDialogKind>("kind");
    QTest::newRow("open") << corvamap::TFileDialogKind::Open;
    QTest::newRow("save") << corvamap::TFileDialogKind::Save;
  }

  void fileDialogsStayOnTheScreen() {
    QFETCH(corvamap::TFileDialogKind, kind);
    corvamap::TFileDialog dialog(kind, {QStringLiteral("All Files (*)")}, {});
    QRect shown;
    // Set up before Execute, which blocks until the dialog is closed. The size is taken before
    // closing; if no dialog is up by then, the rectangle stays empty and the check below fails.
    QTimer::singleShot(100, qApp, [&shown] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      shown = modal->frameGeometry();
      modal->close();
    });
    // Closed without a choice, the dialog reports false.
    QVERIFY(!dialog.Execute());
    QVERIFY(!shown.isEmpty());
    QVERIFY2(AvailableArea().contains(shown),
             qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
  }

  void helpWindowStaysOnTheScreen() {
    TForm1 form;
    // Owned by the form, which deletes it at the end of the test.
    auto* help = new THelpWindow(&form);
    help->ShowContents(QUrl());
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QVERIFY(AvailableArea().contains(help->frameGeometry()));
  }
};

QTEST_MAIN(TestScreenFit)
#include "tst_screen_fit.moc"
