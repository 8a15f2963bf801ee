// Conversions started from the window run on a worker: the progress dialog,
// Cancel, and the boxes the engine raises meanwhile.
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <system_error>
#include <thread>

#include "engine/base/cancel.h"
#include "engine/base/errors.h"
#include "engine/base/message_box.h"
#include "held_conversion.h"
#include "shell/window/main_form.h"
#include "shell/worker/conversion_runner.h"
#include "shell/worker/progress_dialog.h"
#include "shell_fixture.h"

using corvamap::TForm1;
using corvamap::TProgressDialog;
using corvamap::testing::Click;
using corvamap::testing::TDialogScript;
using corvamap::testing::THeldConversion;
using corvamap::testing::TImageFolder;
using corvamap::testing::TQtBoxRecorder;
using corvamap::testing::WhenProgressDialogShows;

namespace {

// A file that can't be opened gives an empty string, so a comparison with the old grid's text also
// fails when the grid is gone.
QString FileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// While it lives, this process's user may run no more processes than it
// does: no thread can start. Root is not held.
class TNoNewThreads {
 public:
  TNoNewThreads() {
    ::getrlimit(RLIMIT_NPROC, &previous_);
    // The copy keeps the hard limit and lowers only the soft one; a process without privileges may
    // raise the soft limit again up to the hard one, which the destructor relies on.
    rlimit one = previous_;
    // The limit counts all threads of the user, and the running one already makes one, so the next
    // start is refused.
    one.rlim_cur = 1;
    ::setrlimit(RLIMIT_NPROC, &one);
  }
  ~TNoNewThreads() { ::setrlimit(RLIMIT_NPROC, &previous_); }
  TNoNewThreads(const TNoNewThreads&) = delete;
  TNoNewThreads& operator=(const TNoNewThreads&) = delete;

 private:
  rlimit previous_{};
};

// Tries it out instead of asking for the user: std::thread throws std::system_error when the
// system refuses a thread. The thread does nothing and is joined at once.
bool AThreadCanStart() {
  try {
    std::thread([] {}).join();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

enum class TCancelBy { Button, Escape, Closing };

}  // namespace

Q_DECLARE_METATYPE(TCancelBy)

class TestProgress : public QObject {
  Q_OBJECT

 private slots:
  void cancelLeavesTheWindowAndTheOldGridAsTheyWere_data() {
    QTest::addColumn<TCancelBy>("cancelBy");
    QTest::newRow("Cancel button") << TCancelBy::Button;
    QTest::newRow("Escape") << TCancelBy::Escape;
    QTest::newRow("closing the dialog") << TCancelBy::Closing;
  }

  // The click on BitBtn1 returns only when the conversion is over, so all that happens during it
  // is arranged beforehand: a zero timer tries the window's input, and the progress dialog's
  // callback notes what it shows and then cancels. The checks after the click compare the window,
  // the folder and the old grid with their state before.
  void cancelLeavesTheWindowAndTheOldGridAsTheyWere() {
    QFETCH(TCancelBy, cancelBy);
    TImageFolder folder;
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    dialogs.Choose(folder.AddByteImage("dem", 1000, 1000));
    TForm1 form;
    form.show();
    form.activateWindow();  // no window manager does it on a bare X server
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Click(form, "SpeedButton1");
    auto* spin = form.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"));
    spin->setFocus();
    QFile old(folder.FilePath("dem.grd"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old grid");
    old.close();

    const THeldConversion held;
    // Starts as true so that the check below fails if the timer never ran.
    bool dialogAtOnce = true;
    // Fires as soon as events are handled again, which is inside the conversion started below,
    // before the progress dialog is up.
    QTimer::singleShot(0, qApp, [&] {
      dialogAtOnce = QApplication::activeModalWidget() != nullptr;
      // The window takes no input while it converts, and stays open.
      QTest::keyClick(spin, Qt::Key_Up);
      QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("SpeedButton2")), Qt::LeftButton);
      form.close();
    });
    QString title, name;
    // Stays -1, and fails the check for a value above 0, if the dialog never showed.
    int bar = -1;
    // The texts are read here because the dialog is only sure to exist while the callback runs.
    WhenProgressDialogShows([&](TProgressDialog* dialog) {
      title = dialog->windowTitle();
      name = dialog->findChild<QLabel*>(QStringLiteral("ImageName"))->text();
      bar = dialog->findChild<QProgressBar*>(QStringLiteral("ProgressBar"))->value();
      switch (cancelBy) {
        case TCancelBy::Button:
          QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CancelButton")),
                            Qt::LeftButton);
          break;
        case TCancelBy::Escape:
          QTest::keyClick(dialog, Qt::Key_Escape);
          break;
        case TCancelBy::Closing:
          dialog->close();
          break;
      }
    });
    Click(form, "BitBtn1");

    QVERIFY(!dialogAtOnce);
    QCOMPARE(title, QStringLiteral("Converting"));
    QCOMPARE(name, QStringLiteral("dem"));
    QVERIFY(bar > 0);
    QCOMPARE(FileText(folder.FilePath("dem.grd")), QStringLiteral("the old grid"));
    // The exact list shows that the cancelled conversion left no other visible file beside the old
    // grid.
    QCOMPARE(QDir(folder.FilePath(".")).entryList(QDir::Files),
             QStringList({"dem.doc", "dem.grd", "dem.img"}));
    QCOMPARE(boxes.Texts(), QStringList());
    // The one request is the opening of the image: the click on SpeedButton2 during the conversion
    // brought up no file dialog.
    QCOMPARE(dialogs.Requests().size(), 1u);
    // Still 1, so the Up key pressed during the conversion had no effect.
    QCOMPARE(spin->value(), 1);
    QVERIFY(form.isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // Focus comes back through events after the dialog has gone, so it is waited for.
    QTRY_COMPARE(QApplication::focusWidget(), spin);
    // The window takes input again.
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() - 4, 4));
    // The click 4 pixels from the right edge and 4 from the top falls on the up arrow, one step
    // from 1 to 2.
    QCOMPARE(spin->value(), 2);
  }

  void aConversionAfterACancelRunsToItsEnd() {
    TImageFolder folder;
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    dialogs.Choose(folder.AddByteImage("dem", 4, 2));
    TForm1 form;
    Click(form, "SpeedButton1");
    // If the next conversion did not clear this request, it would stop at once and write no grid.
    corvamap::RequestCancel();  // left over from a conversion that had ended
    Click(form, "BitBtn1");
    QCOMPARE(corvamap::testing::ReadLines(folder.FilePath("dem.grd")).value(0),
             QStringLiteral("DSAA"));
    QCOMPARE(boxes.Texts(), QStringList());
  }

  // Boxes raised on the worker are shown on this thread, in order, and the
  // worker waits for each; the error it then raises is raised here.
  void boxesFromTheWorkerComeInOrderAndHoldIt() {
    struct TSeenBox {
      std::string text;
      bool onInterfaceThread;
      bool workerWentOn;
    };
    std::vector<TSeenBox> seen;
    // Written on the worker and read in the hook on this thread, hence atomic.
    std::atomic<bool> pastFirst{false};
    corvamap::MessageBoxHook previous =
        corvamap::SetMessageBoxHook([&](const corvamap::TMessageBox& box) {
          QTest::qWait(50);  // time for a worker that did not wait to go on
          // A false value at the first box means the worker was still inside ShowError("first").
          // At the second box it is true in any case, so only the first is checked for it.
          seen.push_back({box.Text, QThread::currentThread() == qApp->thread(), pastFirst.load()});
        });
    QWidget window;
    QString raised;
    try {
      // Blocks until the worker is done, while the hook runs on this thread; the local variables
      // captured by reference therefore outlive their use.
      corvamap::RunConversion(&window, QStringLiteral("dem"), [&] {
        corvamap::ShowError("first");
        pastFirst = true;
        corvamap::ShowError("second");
        throw corvamap::EConvertError("third");
      });
    } catch (const corvamap::EConvertError& error) {
      raised = QString::fromLatin1(error.what());
    }
    corvamap::SetMessageBoxHook(std::move(previous));
    // Two, not three: the error arrives as an exception and raises no box here.
    QCOMPARE(seen.size(), 2u);
    QCOMPARE(seen[0].text, std::string("first"));
    QVERIFY(seen[0].onInterfaceThread);
    QVERIFY(!seen[0].workerWentOn);
    QCOMPARE(seen[1].text, std::string("second"));
    QVERIFY(seen[1].onInterfaceThread);
    QCOMPARE(raised, QStringLiteral("third"));
  }

  // The window converts all the same, and boxes and errors come out as
  // from a worker. Root runs it through as_ordinary_user.sh.
  void withoutAWorkerTheConversionRunsHere() {
    // Declared first, so the limit is in force before the window exists and is lifted only after
    // everything else is destroyed.
    const TNoNewThreads limit;
    if (AThreadCanStart()) QSKIP("the process limit does not hold root");
    TImageFolder folder;
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    dialogs.Choose(folder.AddByteImage("dem", 300, 200));
    TForm1 form;
    Click(form, "SpeedButton1");
    Click(form, "BitBtn1");
    const QStringList lines = corvamap::testing::ReadLines(folder.FilePath("dem.grd"));
    // One line for each cell after 5 header lines: 5 + 300 * 200 = 60005, so a grid cut short is
    // noticed.
    QCOMPARE(lines.size(), 5 + 300 * 200);
    QCOMPARE(lines.value(0), QStringLiteral("DSAA"));
    QCOMPARE(QDir(folder.FilePath(".")).entryList(QDir::Files),
             QStringList({"dem.doc", "dem.grd", "dem.img"}));

    QString raised;
    try {
      // Called directly, since the conversion above succeeds and so gives neither a box nor an
      // error to look at.
      corvamap::RunConversion(&form, QStringLiteral("dem"), [] {
        corvamap::ShowError("a box");
        throw corvamap::EConvertError("an error");
      });
    } catch (const corvamap::EConvertError& error) {
      raised = QString::fromLatin1(error.what());
    }
    // The recorder has been listening since the start, so this also shows that the conversion
    // before raised no box.
    QCOMPARE(boxes.Texts(), QStringList({"a box"}));
    QCOMPARE(raised, QStringLiteral("an error"));
  }
};

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
