// The "?" button and the help window.
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "shell/dialogs/help.h"
#include "shell/dialogs/help_window.h"
#include "shell/window/main_form.h"
#include "shell_fixture.h"

using corvamap::HelpFile;
using corvamap::SetHelpDirectories;
using corvamap::TForm1;
using corvamap::THelpWindow;
using corvamap::testing::Click;
using corvamap::testing::TQtBoxRecorder;

namespace {

// The build must define the macro as a string literal, since QStringLiteral accepts nothing else.
const QString kBuiltHelpDir = QStringLiteral(CORVAMAP_BUILT_HELP_DIR);

// Finds the help window among the form's descendants, so the result is null until a click has
// created one there. The form keeps ownership of the browser.
QTextBrowser* HelpBrowser(const TForm1& form) {
  auto* window = form.findChild<THelpWindow*>();
  return window != nullptr ? window->findChild<QTextBrowser*>() : nullptr;
}

}  // namespace

class TestHelp : public QObject {
  Q_OBJECT

 private slots:
  // The help directories and file name outlive a single test, and missingHelpIsReported points
  // them at an empty folder, so they are set again before each test. The file starts as Other.hlp
  // so that helpOpensAtItsContents can tell that the click itself selects Corvamap.hlp.
  void init() {
    SetHelpDirectories({kBuiltHelpDir});
    corvamap::SetHelpFile(QStringLiteral("Other.hlp"));
  }

  void helpOpensAtItsContents() {
    TQtBoxRecorder boxes;
    TForm1 form;
    form.show();
    Click(form, "SpeedButton3");
    QCOMPARE(HelpFile(), QStringLiteral("Corvamap.hlp"));
    QTextBrowser* browser = HelpBrowser(form);
    QVERIFY(browser != nullptr);
    QVERIFY(browser->window()->isVisible());
    QCOMPARE(browser->source().fileName(), QStringLiteral("Corvamap.html"));
    QCOMPARE(browser->documentTitle(), QStringLiteral("Corvamap Help"));
    QCOMPARE(boxes.Texts(), QStringList());
  }

  void helpAgainReturnsToTheContents() {
    TQtBoxRecorder boxes;
    TForm1 form;
    form.show();
    Click(form, "SpeedButton3");
    QScrollBar* scroll = HelpBrowser(form)->verticalScrollBar();
    // The contents must be taller than the view, or the final check for 0 would hold without the
    // second click doing anything.
    QVERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->maximum());
    Click(form, "SpeedButton3");
    QCOMPARE(form.findChildren<THelpWindow*>().size(), 1);
    QCOMPARE(scroll->value(), 0);
  }

  // Over the middle of the main window, wherever that stands.
  void helpOpensOverTheWindow_data() {
    // The two places lie 110 and 50 pixels apart, so a help window at one fixed spot could pass at
    // most one row.
    QTest::addColumn<QPoint>("place");
    QTest::newRow("right of the screen's middle") << QPoint(280, 206);
    QTest::newRow("left of the screen's middle") << QPoint(170, 156);
  }

  void helpOpensOverTheWindow() {
    QFETCH(QPoint, place);
    TForm1 form;
    form.move(place);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Click(form, "SpeedButton3");
    const QRect shown = HelpBrowser(form)->window()->frameGeometry();
    const QPoint offset = shown.center() - form.frameGeometry().center();
    // The horizontal and vertical distances are added: centres off by 1 and 1 pass, by 2 and 1
    // fail. The slack covers the rounding of QRect::center() to whole pixels.
    QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("help at %1,%2 %3x%4")
                                                           .arg(shown.x())
                                                           .arg(shown.y())
                                                           .arg(shown.width())
                                                           .arg(shown.height())));
  }

  void missingHelpIsReported() {
    QTemporaryDir empty;
    SetHelpDirectories({empty.path()});
    TQtBoxRecorder boxes;
    TForm1 form;
    Click(form, "SpeedButton3");
    // QCOMPARE leaves the test on a mismatch, so the indexing below is reached only with a box
    // present.
    QCOMPARE(boxes.Boxes().size(), 1u);
    QCOMPARE(boxes.Boxes()[0].Icon, corvamap::TBoxIcon::Error);
    QVERIFY(boxes.Texts()[0].contains(QStringLiteral("Corvamap.hlp")));
    QVERIFY(boxes.Texts()[0].contains(empty.path()));
    QVERIFY(form.findChild<THelpWindow*>() == nullptr);
  }

  void closingTheMainWindowEndsTheProgramWithHelpOpen() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Click(form, "SpeedButton3");
    // The zero timer fires only once exec() is running, as a quit requested before that would not
    // end the loop.
    QTimer::singleShot(0, &form, [&form] { Click(form, "BitBtn2"); });
    // If closing the form leaves the loop running, this ends it with 1 and the comparison with 0
    // fails instead of hanging.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
  }

  void everyLinkOfTheHelpHasItsAnchor() {
    QFile document(kBuiltHelpDir + QStringLiteral("/Corvamap.html"));
    QVERIFY(document.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(document.readAll());
    // Captures the target without its #: href="#units" gives units, which must then occur as
    // name="units".
    const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    for (const QRegularExpressionMatch& match : link.globalMatch(text)) {
      const QString anchor = QStringLiteral("name=\"%1\"").arg(match.captured(1));
      QVERIFY2(text.contains(anchor), qPrintable(match.captured(1)));
    }
  }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
