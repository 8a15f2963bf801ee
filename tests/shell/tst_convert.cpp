// The Convert button: what it takes from the window and what it leaves.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/base/conversion_job.h"
#include "engine/numbers/locale_float.h"
#include "shell/dialogs/remembered_choices.h"
#include "shell/window/main_form.h"
#include "shell_fixture.h"
#include "test_support.h"

using corvamap::TForm1;
using corvamap::testing::Click;
using corvamap::testing::ControlText;
using corvamap::testing::ReadLines;
using corvamap::testing::TDialogScript;
using corvamap::testing::TImageFolder;
using corvamap::testing::TQtBoxRecorder;

namespace {

// Two zeros as the ASCII grid writes its range line: a sign column, 14 decimals and a four-digit
// exponent for each number.
const QString kZeroRange = " 0.00000000000000E+0000  0.00000000000000E+0000";
// The tests pick these by position: 0 is ASCII, 1 is Surfer 6 and 2 is Surfer 7.
const QStringList kOutputFilters{"Surfer ASCII grid (*.grd)", "Surfer 6 binary grid (*.grd)",
                                 "Surfer 7 binary grid (*.grd)"};

QLineEdit* Edit(const TForm1& form, const char* name) {
  return form.findChild<QLineEdit*>(QLatin1String(name));
}

const QString kNoImageReady =
    "Nothing converted: no image is ready. Choose an image whose header can be read.";

// The ways in which a header can fail; each becomes a row of failedHeaderConvertsNothing.
enum class THeaderFault { Unreadable, Missing, Garbled, UnknownType, Empty, CutShort };

// Makes the image "bad" beside the others, its header with `fault`; returns
// the image's path.
QString AddFaultyImage(TImageFolder& folder, THeaderFault fault) {
  // The path is returned whether or not the image exists. Only the unreadable and the cut short
  // header get a cell file beside them; in the other cases the header alone is at fault or absent.
  const QString image = folder.FilePath("bad.img");
  const std::string doc = folder.FilePath("bad.doc").toStdString();
  corvamap::testing::TDocFile header;
  switch (fault) {
    case THeaderFault::Unreadable:
      folder.AddByteImage("bad", 6, 5);
      // An empty permission set takes away reading even from the owner, though not from root.
      QFile::setPermissions(folder.FilePath("bad.doc"), QFileDevice::Permissions());
      break;
    case THeaderFault::Missing:
      break;
    case THeaderFault::Garbled:
      // Two fields are spoiled at once, a size and a limit of the range.
      header.rows = "5x";
      header.maxValue = "lots";
      corvamap::testing::WriteFile(doc, header.Text());
      break;
    case THeaderFault::UnknownType:
      header.fileType = "pictures";
      corvamap::testing::WriteFile(doc, header.Text());
      break;
    case THeaderFault::Empty:
      corvamap::testing::WriteFile(doc, "");
      break;
    case THeaderFault::CutShort:  // types and sizes read, no limits or range
      folder.AddByteImage("bad", 6, 5);
      // Overwrites the whole header written just above with its opening lines, ending right before
      // the reference system.
      corvamap::testing::WriteFile(doc, header.Text().substr(0, header.Text().find("ref. system")));
      break;
  }
  return image;
}

// A window with the 4 x 2 image "dem" (cells 1 to 8, range 0 to 255) chosen.
struct TChosenImage {
  // The form comes last, so it is built after the recorder and the script have taken over the
  // dialogs and is destroyed before they give them back.
  TImageFolder folder;
  TQtBoxRecorder boxes;
  TDialogScript dialogs;
  TForm1 form;

  TChosenImage() {
    // AddByteImage returns the path of the .img file, which becomes the answer to the dialog the
    // click opens.
    dialogs.Choose(folder.AddByteImage("dem", 4, 2));
    Click(form, "SpeedButton1");
  }
  QString Grid() const { return folder.FilePath("dem.grd"); }
};

}  // namespace

// Stands outside the unnamed namespace, because the macro specialises a Qt template and has to be
// used at global scope, ahead of the tables that store the enum.
Q_DECLARE_METATYPE(THeaderFault)

class TestConvert : public QObject {
  Q_OBJECT

 private slots:
  // The choices a test makes are remembered: each starts from the defaults.
  void init() { corvamap::RememberChoices({}); }
  // As the program's main does: the window resolves systems in-process.

  void convert_data() {
    QTest::addColumn<int>("factor");
    QTest::addColumn<QString>("low");  // null: as read from the doc file
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QStringList>("cells");
    // A null string leaves the edit as the header filled it, while "" empties it, so the two have
    // to stay distinct.
    const QString asRead;
    // A Surfer grid starts with the bottom row. The image's rows are 1 to 4 and 5 to 8, so 5 to 8
    // come first.
    const QStringList allCells{"5", "6", "7", "8", "1", "2", "3", "4"};
    QTest::newRow("as chosen") << 1 << asRead << asRead << "       4       2"
                               << " 0.00000000000000E+0000  2.55000000000000E+0002" << allCells;
    // Factor 2 turns 4 x 2 cells into 2 x 1. Each node takes the lower right cell of its 2 x 2
    // block: 6 from 1, 2, 5, 6 and 8 from 3, 4, 7, 8.
    QTest::newRow("contracted") << 2 << asRead << asRead << "       2       1"
                                << " 0.00000000000000E+0000  2.55000000000000E+0002"
                                << QStringList{"6", "8"};
    // Whole division of 4 and 2 by 5 leaves no nodes; the grid is still written, with its header
    // lines and no cells.
    QTest::newRow("contracted beyond the image")
        << 5 << asRead << asRead << "       0       0"
        << " 0.00000000000000E+0000  2.55000000000000E+0002" << QStringList();
    // The range is written as typed and the cells are untouched by it, even though 1 to 8 fill
    // only a small part of it.
    QTest::newRow("range edited") << 1 << "-15"
                                  << "3e2"
                                  << "       4       2"
                                  << "-1.50000000000000E+0001  3.00000000000000E+0002" << allCells;
    // An empty edit counts as zero and raises no message.
    QTest::newRow("range emptied") << 1 << ""
                                   << ""
                                   << "       4       2" << kZeroRange << allCells;
  }

  void convert() {
    QFETCH(int, factor);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QString, sizes);
    QFETCH(QString, range);
    QFETCH(QStringList, cells);
    TChosenImage chosen;
    chosen.form.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"))->setValue(factor);
    if (!low.isNull()) Edit(chosen.form, "RealEdit1")->setText(low);
    if (!high.isNull()) Edit(chosen.form, "RealEdit2")->setText(high);
    // Kept for the check after the conversion: contracting must not change the image size the
    // window shows.
    const QString shownSizes = ControlText(chosen.form, "Label8");
    Click(chosen.form, "BitBtn1");
    const QStringList grid = ReadLines(chosen.Grid());
    QCOMPARE(grid.mid(0, 2), QStringList({"DSAA", sizes}));
    // value() gives an empty string when the grid is too short, so the test fails with a
    // comparison and not an assertion.
    QCOMPARE(grid.value(4), range);
    QCOMPARE(grid.mid(5), cells);
    QCOMPARE(chosen.form.Job().Contract, factor);
    QCOMPARE(chosen.boxes.Texts(), QStringList());
    QCOMPARE(ControlText(chosen.form, "Label8"), shownSizes);
    QCOMPARE(ControlText(chosen.form, "Label2"), QStringLiteral("dem.grd"));
  }

  // The failed batch run of the flagged image asked for the range of the
  // cells; the window's own job never does.
  void flaggedCellsAreBlankWithTheRangeShown() {
    TImageFolder folder;
    corvamap::testing::TRdcFile rdc;
    rdc.Set("flag value", "10").Set("flag def'n", "background");
    const std::string rst = folder.FilePath("dem.rst").toStdString();
    corvamap::testing::WriteFile(folder.FilePath("dem.rdc").toStdString(), rdc.Text());
    // A single cell where the header promises six, so the batch run ends beyond the end of the
    // file.
    corvamap::testing::WriteFile(rst, "\x0a");
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    dialogs.Choose(folder.FilePath("dem.rst"));
    // Given a list of images, the form runs the batch while it is being built, so the outcome is
    // ready on the next line.
    TForm1 form({rst});
    QVERIFY(form.BatchOutcome() == TForm1::TBatchOutcome::Failed);
    // The file now holds all six cells, 10 to 60 in steps of ten, and the first one equals the
    // flag.
    corvamap::testing::WriteFile(rst, "\x0a\x14\x1e\x28\x32\x3c");
    Click(form, "SpeedButton1");
    Click(form, "BitBtn1");
    const QStringList grid = ReadLines(folder.FilePath("dem.grd"));
    // The header's range as shown, not the 20 to 60 that the cells without the flag would give.
    QCOMPARE(grid.value(4), " 0.00000000000000E+0000  2.55000000000000E+0002");
    // The bottom row 40, 50, 60 comes first. The flagged 10 opens the top row and is written as
    // Surfer's blank value.
    QCOMPARE(grid.mid(5), QStringList({"40", "50", "60", " 1.70141000000000E+0038", "20", "30"}));
    // The batch run's
    QCOMPARE(boxes.Texts(),
             QStringList({"Read beyond end of file.\n" + QString::fromStdString(rst) +
                          ": The file ends before the image's last cell"}));
  }

  void anUnreadableFlagIsAWarningBoxAndBlanksNothing() {
    TImageFolder folder;
    corvamap::testing::TRdcFile rdc;
    // The definition asks for blank cells, but the value is no number, so there is nothing to
    // compare the cells with.
    rdc.Set("flag value", "abc").Set("flag def'n", "background");
    corvamap::testing::WriteFile(folder.FilePath("dem.rdc").toStdString(), rdc.Text());
    corvamap::testing::WriteFile(folder.FilePath("dem.rst").toStdString(),
                                 "\x0a\x14\x1e\x28\x32\x3c");
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    dialogs.Choose(folder.FilePath("dem.rst"));
    TForm1 form;
    Click(form, "SpeedButton1");
    // The box comes from choosing the image, before anything is converted.
    QCOMPARE(boxes.Texts(),
             QStringList({"The field \"flag value\" of " + folder.FilePath("dem.rdc") +
                          " cannot be read: \"abc\"; no cells are blank."}));
    QCOMPARE(boxes.Boxes()[0].Icon, corvamap::TBoxIcon::Warning);
    Click(form, "BitBtn1");
    // The 10 at the start of the top row stays an ordinary cell.
    QCOMPARE(ReadLines(folder.FilePath("dem.grd")).mid(5),
             QStringList({"40", "50", "60", "10", "20", "30"}));
    // Still one box: converting does not repeat the warning.
    QCOMPARE(boxes.Texts().size(), 1);
  }

  void saveFilterDecidesTheWrittenFormat_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("magic");
    // Each format is told apart by the first four bytes of the grid, as the file extension is .grd
    // for all three.
    QTest::newRow("ascii") << kOutputFilters[0] << QByteArray("DSAA");
    QTest::newRow("surfer 6") << kOutputFilters[1] << QByteArray("DSBB");
    QTest::newRow("surfer 7") << kOutputFilters[2] << QByteArray("DSRB");
  }

  void saveFilterDecidesTheWrittenFormat() {
    QFETCH(QString, filter);
    QFETCH(QByteArray, magic);
    TChosenImage chosen;
    // The name stays the one the window would propose, so the filter is the only thing that can
    // change the format.
    chosen.dialogs.Choose(chosen.Grid(), filter);
    Click(chosen.form, "SpeedButton2");
    Click(chosen.form, "BitBtn1");
    QFile grid(chosen.Grid());
    QVERIFY(grid.open(QIODevice::ReadOnly));
    QCOMPARE(grid.read(4), magic);
    QCOMPARE(chosen.boxes.Texts(), QStringList());
  }

  void aSurfer6GridWithoutTwoNodesEachWayIsNotWritten_data() {
    QTest::addColumn<int>("factor");
    QTest::addColumn<QString>("message");
    // Contracting 4 x 2 by 2 leaves 2 x 1, which has columns enough but too few rows; by 5 it
    // leaves 0 x 0.
    QTest::newRow("one row") << 2
                             << "A Surfer 6 grid needs at least 2 columns and rows, not 2 x 1.";
    QTest::newRow("nothing") << 5
                             << "A Surfer 6 grid needs at least 2 columns and rows, not 0 x 0.";
  }

  void aSurfer6GridWithoutTwoNodesEachWayIsNotWritten() {
    QFETCH(int, factor);
    QFETCH(QString, message);
    TChosenImage chosen;
    // A grid from before stands in the way, so the test can tell that the refusal comes before the
    // file is opened for writing and emptied.
    QFile old(chosen.Grid());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old grid");
    old.close();
    chosen.dialogs.Choose(chosen.Grid(), kOutputFilters[1]);
    Click(chosen.form, "SpeedButton2");
    chosen.form.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"))->setValue(factor);
    Click(chosen.form, "BitBtn1");
    QCOMPARE(chosen.boxes.Texts(), QStringList({message}));
    QCOMPARE(chosen.boxes.Boxes()[0].Icon, corvamap::TBoxIcon::Stop);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old grid"));
  }

  void rangeBeyondDoubleConvertsNothing() {
    TChosenImage chosen;
    chosen.form.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"))->setValue(2);
    // A double ends near 1.8E308, so 1E400 cannot be held.
    Edit(chosen.form, "RealEdit2")->setText(QStringLiteral("1e400"));
    Click(chosen.form, "BitBtn1");
    QCOMPARE(chosen.boxes.Texts(), QStringList({"Floating point overflow."}));
    QCOMPARE(chosen.boxes.Boxes()[0].Icon, corvamap::TBoxIcon::Stop);
    QVERIFY(!QFile::exists(chosen.Grid()));
    // The job has the factor from the spin box even though the conversion stopped at the range.
    QCOMPARE(chosen.form.Job().Contract, 2);
  }

  // Written over, the image would be read while it turns into the grid.
  void aGridHardLinkedToTheImageIsRefused() {
    TChosenImage chosen;
    const std::string image = chosen.folder.FilePath("dem.img").toStdString();
    // Both names now lead to one file. The paths differ, so comparing names alone would not show
    // that the grid is the image.
    std::filesystem::create_hard_link(image, chosen.Grid().toStdString());
    const std::string before = corvamap::testing::ReadFile(image);
    Click(chosen.form, "BitBtn1");
    QCOMPARE(chosen.boxes.Texts(), QStringList({"Nothing converted: the grid " + chosen.Grid() +
                                                " would overwrite the image file " +
                                                QString::fromStdString(image) + "."}));
    QCOMPARE(corvamap::testing::ReadFile(image), before);
  }

  void convertTwiceRewritesWithoutAsking() {
    TChosenImage chosen;
    Click(chosen.form, "BitBtn1");
    const QStringList first = ReadLines(chosen.Grid());
    QFile grid(chosen.Grid());
    // Emptying the grid makes the second conversion prove itself: the lines can match again only
    // if the file was really rewritten.
    QVERIFY(grid.open(QIODevice::WriteOnly | QIODevice::Truncate));
    grid.close();
    Click(chosen.form, "BitBtn1");
    QCOMPARE(ReadLines(chosen.Grid()), first);
    // Without this, two empty readings would pass as equal.
    QVERIFY(first.size() > 5);
    QCOMPARE(chosen.boxes.Texts(), QStringList());
  }

  // Where the separator is the comma, "2.5" typed is 2.5 in the grid, not 25.
  void typedPointIsTheDecimalComma() {
    corvamap::SetDecimalSeparator(",");
    TChosenImage chosen;
    chosen.form.show();
    // Key events need the window active for the focus to work as it does for a user.
    QVERIFY(QTest::qWaitForWindowActive(&chosen.form));
    for (const auto& [name, typed] : {std::pair{"RealEdit1", "2.5"}, {"RealEdit2", "12.5"}}) {
      QLineEdit* edit = Edit(chosen.form, name);
      edit->setFocus(Qt::TabFocusReason);
      // Selects the range read from the header, so the typed digits replace it and are not added
      // to it.
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      // Typed key by key, since setText() would pass by the edit's handling of the decimal key.
      QTest::keyClicks(edit, QLatin1String(typed));
    }
    Click(chosen.form, "BitBtn1");
    // Put back before the comparisons, because a failing one leaves the function at once and the
    // comma would carry over into later tests.
    corvamap::SetDecimalSeparator(".");
    QCOMPARE(ReadLines(chosen.Grid()).value(4),
             QStringLiteral(" 2.50000000000000E+0000  1.25000000000000E+0001"));
    QCOMPARE(chosen.boxes.Texts(), QStringList());
  }

  void enterPressesConvert() {
    TChosenImage chosen;
    chosen.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&chosen.form));
    QLineEdit* edit = Edit(chosen.form, "RealEdit1");
    edit->setFocus();
    // The key goes to the edit and not to the button, so the grid appears only if Enter there sets
    // off the conversion.
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(QFile::exists(chosen.Grid()));
  }

  // After a good image, one whose header fails: its own boxes, then Convert
  // says once that no image is ready and writes nothing.
  void failedHeaderConvertsNothing_data() {
    QTest::addColumn<THeaderFault>("fault");
    QTest::newRow("permission denied") << THeaderFault::Unreadable;
    QTest::newRow("missing") << THeaderFault::Missing;
    QTest::newRow("garbled") << THeaderFault::Garbled;
    QTest::newRow("type not understood") << THeaderFault::UnknownType;
    QTest::newRow("empty") << THeaderFault::Empty;
    QTest::newRow("cut short after 5 lines") << THeaderFault::CutShort;
  }

  void failedHeaderConvertsNothing() {
    QFETCH(THeaderFault, fault);
    // Root reads the file in spite of its permissions, so the header would not fail. Only this row
    // is skipped.
    if (fault == THeaderFault::Unreadable && ::geteuid() == 0) {
      QSKIP("root reads any file; shell_convert_as_ordinary_user runs this row");
    }
    // A good image comes first, so that sizes or a range left over from it would show up in the
    // checks below.
    TChosenImage chosen;
    chosen.dialogs.Choose(AddFaultyImage(chosen.folder, fault));
    Click(chosen.form, "SpeedButton1");
    // The number and text of the boxes depend on the fault, so only their presence is checked.
    QVERIFY(!chosen.boxes.Texts().isEmpty());
    for (const char* name : {"Label8", "Label9", "RealEdit1", "RealEdit2"}) {
      QCOMPARE(ControlText(chosen.form, name), QStringLiteral("0"));
    }
    const QDir folder(chosen.folder.FilePath("."));
    const QStringList files = folder.entryList(QDir::Files);
    // Marks where the header's own boxes end; those after this position come from Convert.
    const qsizetype before = chosen.boxes.Texts().size();
    Click(chosen.form, "BitBtn1");
    QCOMPARE(chosen.boxes.Texts().mid(before), QStringList{kNoImageReady});
    QCOMPARE(chosen.boxes.Boxes().back().Icon, corvamap::TBoxIcon::Stop);
    // The folder lists the same files as before, so neither a grid nor a companion file was
    // created.
    QCOMPARE(folder.entryList(QDir::Files), files);
    // A header read completely makes an image ready again.
    chosen.dialogs.Choose(chosen.folder.FilePath("dem.img"));
    Click(chosen.form, "SpeedButton1");
    Click(chosen.form, "BitBtn1");
    QCOMPARE(ReadLines(chosen.Grid()).value(1), QStringLiteral("       4       2"));
  }

  void coordinateSystemShownAndWrittenBesideTheGrid_data() {
    QTest::addColumn<QString>("refSystem");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("tip");  // a part of the tooltip
    QTest::addColumn<bool>("written");
    QTest::newRow("utm") << "utm-30n"
                         << "WGS 84 / UTM zone 30N"
                         << "UTM zone 30N" << true;
    // A plane system has no name to show and no companion files. The empty tip is contained in any
    // tooltip, so that check asks nothing of this row.
    QTest::newRow("plane") << "plane"
                           << ""
                           << "" << false;
    QTest::newRow("not understood") << "nosuch"
                                    << "system not understood"
                                    << "\"nosuch\" not understood" << false;
  }

  void coordinateSystemShownAndWrittenBesideTheGrid() {
    QFETCH(QString, refSystem);
    QFETCH(QString, shown);
    QFETCH(QString, tip);
    QFETCH(bool, written);
    TImageFolder folder;
    const QString image = folder.AddByteImage("dem", 4, 2);
    const std::string doc = folder.FilePath("dem.doc").toStdString();
    std::string header = corvamap::testing::ReadFile(doc);
    // Swaps the first "plane" in the header, its reference system, for the row's. The word has to
    // be there: if it were not found, replace() would throw.
    header.replace(header.find("plane"), 5, refSystem.toStdString());
    corvamap::testing::WriteFile(doc, header);
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    TForm1 form;
    dialogs.Choose(image);
    Click(form, "SpeedButton1");
    QCOMPARE(ControlText(form, "GridFormatLabel"), shown);
    QVERIFY(form.findChild<QWidget*>("GridFormatLabel")->toolTip().contains(tip));
    Click(form, "BitBtn1");
    // The grid is written whatever became of the system; only the two companion files depend on
    // it.
    QVERIFY(QFile::exists(folder.FilePath("dem.grd")));
    QCOMPARE(QFile::exists(folder.FilePath("dem.grd.aux.xml")), written);
    QCOMPARE(QFile::exists(folder.FilePath("dem.prj")), written);
    // The grid's place for GDAL, from the job Convert converted.
    if (written) {
      const std::string aux =
          corvamap::testing::ReadFile(folder.FilePath("dem.grd.aux.xml").toStdString());
      // The transform has to follow directly on the coordinate system, which pins both its
      // presence and its place.
      QVERIFY(aux.find("</SRS>\n  <GeoTransform>") != std::string::npos);
    }
    // A system that is not understood is told by the label and its tooltip, without a box.
    QCOMPARE(boxes.Texts(), QStringList());
  }

  void convertWithoutInputReportsAndChangesNothing() {
    TImageFolder folder;
    const QString before = QDir::currentPath();
    // The window has no paths yet, so a relative name would be looked up in this empty folder and
    // not in the directory the tests run in.
    QVERIFY(QDir::setCurrent(folder.FilePath(".")));
    TQtBoxRecorder boxes;
    TForm1 form;
    Click(form, "BitBtn1");
    // Restored before the checks, as a failing one returns at once, and before the temporary
    // folder is removed.
    QDir::setCurrent(before);
    // This also guards the next two lines: without a box the comparison fails and returns before
    // back() is called on an empty list.
    QCOMPARE(boxes.Texts().value(0), QStringLiteral("inputfile not found"));
    QCOMPARE(boxes.Boxes().back().Icon, corvamap::TBoxIcon::Stop);
    QCOMPARE(boxes.Boxes().back().Caption, std::string("Corvamap"));
    QCOMPARE(ControlText(form, "Label1"), QStringLiteral("NONE"));
    QCOMPARE(form.Job().Contract, 1);
  }
};

QTEST_MAIN(TestConvert)
#include "tst_convert.moc"
