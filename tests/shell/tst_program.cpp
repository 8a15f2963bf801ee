// The corvamap program itself: exit statuses with and without a display.
#include <QFile>
#include <QProcess>
#include <QTest>

#include "shell_fixture.h"

using corvamap::testing::TImageFolder;

namespace {

enum class TDisplay { Offscreen, OffscreenClosingItself, None };

QProcessEnvironment Environment(TDisplay display) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("CORVAMAP_AUTO_CLOSE_MS"));
  if (display == TDisplay::None) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(QLatin1String(name));
    }
    return environment;
  }
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  if (display == TDisplay::OffscreenClosingItself) {
    environment.insert(QStringLiteral("CORVAMAP_AUTO_CLOSE_MS"), QStringLiteral("300"));
  }
  return environment;
}

}  // namespace

Q_DECLARE_METATYPE(TDisplay)

class TestProgram : public QObject {
  Q_OBJECT

 private slots:
  void exitStatus_data() {
    QTest::addColumn<TDisplay>("display");
    // "IMAGE": dem.img, "MISSING": missing.img, "ODD": odd.img of an unknown data type
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QStringList>("errors");  // parts of what goes to stderr
    const QStringList none;
    QTest::newRow("batch ends without a window")
        << TDisplay::Offscreen << QStringList{"IMAGE"} << 0 << true << none;
    QTest::newRow("failed batch reports, opens the window")
        << TDisplay::OffscreenClosingItself << QStringList{"MISSING"} << 1 << false << none;
    QTest::newRow("interactive") << TDisplay::OffscreenClosingItself << none << 0 << false << none;
    QTest::newRow("no display: batch")
        << TDisplay::None << QStringList{"IMAGE", "1", "2"} << 0 << true << none;
    QTest::newRow("no display: failed batch")
        << TDisplay::None << QStringList{"MISSING"} << 1 << false
        << QStringList{"missing not found", "I/O error 104."};
    QTest::newRow("no display: header of unknown type")
        << TDisplay::None << QStringList{"ODD"} << 1 << false
        << QStringList{
               "Error: data type should be Byte, Integer, or Real\n"
               "Nothing converted: the data type or file type is not understood.\n"};
    QTest::newRow("no display: interactive")
        << TDisplay::None << none << 2 << false << QStringList{"needs a display"};
    QTest::newRow("no display: two arguments") << TDisplay::None << QStringList{"IMAGE", "1"} << 2
                                               << false << QStringList{"needs a display"};
  }

  void exitStatus() {
    QFETCH(TDisplay, display);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(bool, grid);
    QFETCH(QStringList, errors);
    TImageFolder folder;
    folder.AddByteImage("dem", 3, 2);
    folder.AddByteImage("odd", 3, 2, "0", "255", "float");
    arguments.replaceInStrings(QStringLiteral("IMAGE"), folder.FilePath("dem.img"));
    arguments.replaceInStrings(QStringLiteral("MISSING"), folder.FilePath("missing.img"));
    arguments.replaceInStrings(QStringLiteral("ODD"), folder.FilePath("odd.img"));
    QProcess program;
    program.setProcessEnvironment(Environment(display));
    program.start(QStringLiteral(CORVAMAP_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    if (!program.waitForFinished(20000)) {
      program.kill();
      program.waitForFinished();
      QFAIL("the program did not end by itself");
    }
    const QString stderrText = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    QCOMPARE(QFile::exists(folder.FilePath("dem.grd")), grid);
    QVERIFY(!QFile::exists(folder.FilePath("odd.grd")));
    for (const QString& error : errors)
      QVERIFY2(stderrText.contains(error), qPrintable(stderrText));
  }
};

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
