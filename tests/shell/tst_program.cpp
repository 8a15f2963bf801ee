// The corvamap program itself: exit statuses with and without a display,
// and the answers of its command line.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "shell_fixture.h"
#include "test_support.h"

using corvamap::testing::TImageFolder;

namespace {

// Offscreen sets no closing time, so a run that stays in a window there ends in RunToEnd's time
// limit and fails; OffscreenClosingItself is for the rows that expect a window.
enum class TDisplay { Offscreen, OffscreenClosingItself, None };

QProcessEnvironment Environment(TDisplay display) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Taken out for each kind of display first, so that a value inherited from the caller's shell
  // can't close a window that an Offscreen row must catch.
  environment.remove(QStringLiteral("CORVAMAP_AUTO_CLOSE_MS"));
  if (display == TDisplay::None) {
    // All three have to go: Qt takes its platform from QT_QPA_PLATFORM when that is set, and the
    // other two lead it to a running X or Wayland session.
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

// Runs the program to its end; false when it does not end by itself.
bool RunToEnd(QProcess& program, const QStringList& arguments,
              const QProcessEnvironment& environment) {
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(CORVAMAP_PROGRAM), arguments);
  // A crash also counts as finished here, so the exit status is asked too; the exit code means
  // something only after a true result. A program that never started gives false, like one still
  // running after 20 seconds.
  if (program.waitForFinished(20000)) return program.exitStatus() == QProcess::NormalExit;
  program.kill();
  // Waits for the killed process to be gone before the caller's QProcess is destroyed.
  program.waitForFinished();
  return false;
}

// "IMAGE": dem.img, "OTHER": other.img, "MISSING": missing.img, "ODD":
// odd.img of an unknown data type, "NOTES": notes.txt; "FOLDER": the folder
// itself.
QStringList Expand(QStringList arguments, const TImageFolder& folder) {
  // Each entry is a word and a file name split at the colon: "IMAGE:dem.img" turns "IMAGE" into
  // the full path of dem.img. The words are replaced inside longer strings too, so expected
  // messages such as "'MISSING' does not exist" can go through the same function. The match is
  // case-sensitive, which leaves options like "--open" alone. For "FOLDER:." cleanPath takes off
  // the final "/.".
  for (const char* name : {"IMAGE:dem.img", "OTHER:other.img", "MISSING:missing.img", "ODD:odd.img",
                           "NOTES:notes.txt", "FOLDER:."}) {
    const QStringList word = QString::fromLatin1(name).split(QLatin1Char(':'));
    arguments.replaceInStrings(word.at(0), QDir::cleanPath(folder.FilePath(word.at(1))));
  }
  return arguments;
}

}  // namespace

// Lets the enum travel through the test table, where addColumn and QFETCH need a registered type.
Q_DECLARE_METATYPE(TDisplay)

class TestProgram : public QObject {
  Q_OBJECT

 private slots:
  // Status 1 stands for a batch that failed, 2 for a run that needs a window and has no display. A
  // failed batch keeps its 1 even when a window was opened and closed after it.
  void exitStatus_data() {
    QTest::addColumn<TDisplay>("display");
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
    // The "-10" has to be read as the minimum and not as an unknown option, which would end with 2
    // and no grid.
    QTest::newRow("no display: batch with a negative range")
        << TDisplay::None << QStringList{"IMAGE", "-10", "250"} << 0 << true << none;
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
    // A minimum without a maximum makes no batch, so this run asks for a window although an image
    // is named.
    QTest::newRow("no display: two arguments") << TDisplay::None << QStringList{"IMAGE", "1"} << 2
                                               << false << QStringList{"needs a display"};
    QTest::newRow("no display: open") << TDisplay::None << QStringList{"--open", "IMAGE"} << 2
                                      << false << QStringList{"needs a display"};
  }

  void exitStatus() {
    QFETCH(TDisplay, display);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(bool, grid);
    QFETCH(QStringList, errors);
    TImageFolder folder;
    // Both images are there in every row, so a row that expects no grid also shows that dem.img
    // was not converted unasked.
    folder.AddByteImage("dem", 3, 2);
    folder.AddByteImage("odd", 3, 2, "0", "255", "float");
    QProcess program;
    QVERIFY2(RunToEnd(program, Expand(arguments, folder), Environment(display)),
             "the program did not end by itself");
    const QString stderrText = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitCode(), status);
    QCOMPARE(QFile::exists(folder.FilePath("dem.grd")), grid);
    QVERIFY(!QFile::exists(folder.FilePath("odd.grd")));
    // Only the listed parts are looked for: a row with an empty list says nothing about stderr.
    for (const QString& error : errors)
      QVERIFY2(stderrText.contains(error), qPrintable(stderrText));
  }

  // Each answered without a display, and so without a window.
  void answerWithoutAWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("output");  // parts of what goes to stdout
    QTest::addColumn<QString>("errors");      // all that goes to stderr
    const QString try_ = QStringLiteral("Try 'corvamap --help' for more information.\n");
    QTest::newRow("help") << QStringList{"--help"} << 0
                          << QStringList{"Usage: corvamap [IMAGE [MIN MAX]]\n",
                                         "  or:  corvamap --open FILE...\n",
                                         "\nHelp page: " CORVAMAP_BUILT_HELP_DIR "/Corvamap.html\n"}
                          << QString();
    QTest::newRow("version") << QStringList{"--version"} << 0
                             << QStringList{"corvamap " CORVAMAP_VERSION "\n"} << QString();
    // The image name after the bad option must not turn the run into a batch: the option alone
    // decides the answer.
    QTest::newRow("unknown option") << QStringList{"--foo", "dem.img"} << 2 << QStringList{}
                                    << "corvamap: unrecognized option '--foo'\n" + try_;
  }

  void answerWithoutAWindow() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, output);
    QFETCH(QString, errors);
    QProcess program;
    QVERIFY2(RunToEnd(program, arguments, Environment(TDisplay::None)),
             "the program did not end by itself");
    const QString stdoutText = QString::fromLocal8Bit(program.readAllStandardOutput());
    // Compared whole, so a stray warning on stderr fails the row as well.
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), errors);
    QCOMPARE(program.exitCode(), status);
    // The loop below passes for an empty list whatever was printed; this makes such a row require
    // an empty stdout.
    QCOMPARE(stdoutText.isEmpty(), output.isEmpty());
    for (const QString& part : output) QVERIFY2(stdoutText.contains(part), qPrintable(stdoutText));
  }

  // The files of --open are taken as a drop takes them: their folder is the
  // last one, kept in a store of the run's own; none is converted.
  void openConvertsNothing_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("errors");  // parts of what goes to stderr
    QTest::newRow("one image") << QStringList{"IMAGE"} << QStringList{};
    QTest::newRow("two images: a set") << QStringList{"IMAGE", "OTHER"} << QStringList{};
    // The words in the expected messages are expanded like the arguments, so the full paths are
    // compared.
    QTest::newRow("an image; a missing and a text file, left out")
        << QStringList{"IMAGE", "MISSING", "NOTES"}
        << QStringList{"'MISSING' does not exist: left out\n",
                       "'NOTES' is no IDRISI image file (.doc, .img, .rdc or .rst): left out\n"};
  }

  void openConvertsNothing() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, errors);
    TImageFolder folder;
    folder.AddByteImage("dem", 3, 2);
    folder.AddByteImage("other", 3, 2);
    corvamap::testing::WriteFile(folder.FilePath("notes.txt").toStdString(), "text");
    const QTemporaryDir settings;
    // These runs do open a window, and it must close by itself for RunToEnd to succeed.
    QProcessEnvironment environment = Environment(TDisplay::OffscreenClosingItself);
    // QSettings keeps its files under this folder on Linux, so the run neither reads nor changes
    // the user's own settings.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    QProcess program;
    QVERIFY2(RunToEnd(program, Expand(QStringList{"--open"} + files, folder), environment),
             "the program did not end by itself");
    const QString stderrText = QString::fromLocal8Bit(program.readAllStandardError());
    // Files left out do not count as a failure: the third row ends with 0 too.
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QDir(folder.FilePath(".")).entryList({"*.grd"}, QDir::Files), QStringList());
    for (const QString& error : Expand(errors, folder))
      QVERIFY2(stderrText.contains(error), qPrintable(stderrText));
    // Opened only after the program has ended, when its settings have been written out.
    const QSettings store(settings.filePath("Corvamap/Corvamap.conf"), QSettings::IniFormat);
    // The expected folder comes from Expand as a list of one, cleaned by cleanPath; the stored
    // text has to match it exactly.
    QCOMPARE(store.value("LastFolder").toString(), Expand({"FOLDER"}, folder).constFirst());
  }
};

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
