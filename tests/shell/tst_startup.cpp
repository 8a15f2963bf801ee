// Start-up: the batch dispatch the window runs while it is being made.
#include <QFile>
#include <QTest>

#include "engine/base/conversion_job.h"
#include "shell/window/main_form.h"
#include "shell/worker/path_text.h"
#include "shell_fixture.h"

using corvamap::TForm1;
using corvamap::testing::ControlText;
using corvamap::testing::ReadLines;
using corvamap::testing::TImageFolder;
using corvamap::testing::TQtBoxRecorder;
using Outcome = TForm1::TBatchOutcome;

// Builds the main window with batch arguments and checks what its constructor left behind: the
// outcome, the grid file and the message boxes. Argument and box texts may name a file of the test
// folder in angle brackets; Expand puts in the real path, and Arguments also converts it to the
// engine's form. The box recorder has to exist before the form, because the run is already over
// when the constructor returns.
Q_DECLARE_METATYPE(TForm1::TBatchOutcome)

namespace {

// Texts naming files of `folder`: "<name>" stands for the file's path.
QString Expand(const QString& text, const TImageFolder& folder) {
  const qsizetype open = text.indexOf('<');
  const qsizetype close = text.indexOf('>');
  // A missing '>' gives -1, which is below a found '<', so this covers every text without a usable
  // pair: "low" and "3e2" come back unchanged.
  if (open < 0 || close < open) return text;
  return text.left(open) + folder.FilePath(text.mid(open + 1, close - open - 1)) +
         text.mid(close + 1);
}

std::vector<std::string> Arguments(const QStringList& arguments, const TImageFolder& folder) {
  std::vector<std::string> result;
  for (const QString& argument : arguments) {
    result.push_back(corvamap::ToEnginePath(Expand(argument, folder)));
  }
  return result;
}

}  // namespace

class TestStartup : public QObject {
  Q_OBJECT

 private slots:
  void batchDispatch_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("range");  // of the grid; null: no grid
    QTest::addColumn<QStringList>("boxes");
    // A default QString is null, not just empty; batchDispatch tests isNull to tell whether a grid
    // is expected.
    const QString noGrid;
    QTest::newRow("no arguments") << QStringList{} << Outcome::None << noGrid << QStringList{};
    QTest::newRow("two arguments")
        << QStringList{"<dem.img>", "1"} << Outcome::None << noGrid << QStringList{};
    QTest::newRow("four arguments")
        << QStringList{"<dem.img>", "1", "2", "3"} << Outcome::None << noGrid << QStringList{};
    QTest::newRow("image") << QStringList{"<dem.img>"} << Outcome::Converted
                           << " 0.00000000000000E+0000  2.55000000000000E+0002" << QStringList{};
    QTest::newRow("image and range")
        << QStringList{"<dem.img>", "-15", "3e2"} << Outcome::Converted
        << "-1.50000000000000E+0001  3.00000000000000E+0002" << QStringList{};
    QTest::newRow("missing image") << QStringList{"<missing.img>"} << Outcome::Failed << noGrid
                                   << QStringList{"<missing> not found",
                                                  "I/O error 104.\n<missing.doc>: No such file or "
                                                  "directory"};
    QTest::newRow("range not a number")
        << QStringList{"<dem.img>", "low", "2"} << Outcome::Failed << noGrid
        << QStringList{"'low' is not a valid floating point value."};
    // "low" is no number either, yet its box is not expected: the header is judged before the
    // range texts are read.
    QTest::newRow("header of unknown type")
        << QStringList{"<odd.img>", "low", "2"} << Outcome::Failed << noGrid
        << QStringList{"Error: data type should be Byte, Integer, or Real",
                       "Nothing converted: the data type or file type is not understood."};
  }

  void batchDispatch() {
    QFETCH(QStringList, arguments);
    QFETCH(Outcome, outcome);
    QFETCH(QString, range);
    QFETCH(QStringList, boxes);
    TImageFolder folder;
    folder.AddByteImage("dem", 3, 2);
    folder.AddByteImage("odd", 3, 2, "0", "255", "float");
    TQtBoxRecorder recorded;
    TForm1 form(Arguments(arguments, folder));
    QVERIFY(form.BatchOutcome() == outcome);
    // Checks both ways: a grid must exist when a range is given and must be absent when none is,
    // so a failed run may leave no dem.grd.
    QCOMPARE(QFile::exists(folder.FilePath("dem.grd")), !range.isNull());
    QVERIFY(!QFile::exists(folder.FilePath("odd.grd")));
    // In a Surfer ASCII grid the z range is the fifth line, index 4, after the DSAA mark, the
    // size, the x range and the y range.
    if (!range.isNull()) QCOMPARE(ReadLines(folder.FilePath("dem.grd")).value(4), range);
    for (QString& box : boxes) box = Expand(box, folder);
    // Compares the whole list, so an extra box or a changed order fails too.
    QCOMPARE(recorded.Texts(), boxes);
  }

  void failedRunLeavesTheStartDisplayAndTheJob() {
    TImageFolder folder;
    TQtBoxRecorder recorded;
    TForm1 form(Arguments({"<missing.img>"}, folder));
    QVERIFY(form.BatchOutcome() == Outcome::Failed);
    QCOMPARE(recorded.Boxes().back().Icon, corvamap::TBoxIcon::Stop);
    QCOMPARE(recorded.Boxes().back().Caption, std::string("Corvamap"));
    // Only the first entry spells out std::pair: it fixes the element type that the braced entries
    // after it are built as.
    for (const auto& [name, text] : {std::pair{"Label1", "NONE"},
                                     {"Label2", "NONE"},
                                     {"Label8", "0"},
                                     {"Label9", "0"},
                                     {"SpinEdit1", "1"},
                                     {"RealEdit1", "0"},
                                     {"RealEdit2", "0"}}) {
      QCOMPARE(ControlText(form, name), QLatin1String(text));
    }
    // The batch run's job was its own: the window's holds no input.
    QVERIFY(form.Job().InputBase.empty());
    QVERIFY(form.Job().OutputPath.empty());
  }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
