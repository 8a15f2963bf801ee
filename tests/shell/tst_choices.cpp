// The grid choices beside the old program's: the window writes what the
// command line writes with the same choices and the range it shows; the
// line that says what was written; the smallest window.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

#include "shell/dialogs/remembered_choices.h"
#include "shell/window/main_form.h"
#include "shell/window/main_form_places.h"
#include "shell_fixture.h"
#include "test_support.h"

using corvamap::TBlankMode;
using corvamap::TForm1;
using corvamap::testing::Click;
using corvamap::testing::ControlText;
using corvamap::testing::TDialogScript;
using corvamap::testing::TImageFolder;
using corvamap::testing::TQtBoxRecorder;

// Lets the enum travel through a test table's columns, which store their values as QVariant.
Q_DECLARE_METATYPE(TBlankMode)

namespace {

// A 3 x 2 byte image of the newer layout: cells 1 to 6, 6 flagged, the
// header's range 0 to 10.
QString WriteFlaggedImage(const TImageFolder& folder) {
  corvamap::testing::TRdcFile header;
  header.Set("min. value", "0").Set("max. value", "10");
  header.Set("flag value", "6").Set("flag def'n", "missing data");
  corvamap::testing::WriteFile(folder.FilePath("dem.rdc").toStdString(), header.Text());
  // None of the six cells is zero, so the literal reaches the file whole even where it is read as
  // a C string.
  corvamap::testing::WriteFile(folder.FilePath("dem.rst").toStdString(),
                               "\x01\x02\x03\x04\x05\x06");
  return folder.FilePath("dem.rst");
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the command line program on the same image and returns the bytes of the grid it wrote. If
// the run fails, its error text is returned instead, so the comparison in the test fails with the
// program's own message in view.
QByteArray CommandLineGrid(const QStringList& options, const QString& image, const QString& grid,
                           const QString& low, const QString& high) {
  QProcess cli;
  cli.start(QStringLiteral(CORVAMAP_CLI), QStringList(options)
                                              << "-o" << grid << image << low << high);
  if (!cli.waitForFinished() || cli.exitCode() != 0) return cli.readAllStandardError();
  return FileBytes(grid);
}

void Choose(const TForm1& form, const char* box, int index) {
  auto* combo = form.findChild<QComboBox*>(QLatin1String(box));
  combo->setCurrentIndex(index);
  // Setting the index from code does not raise activated(), which Qt keeps for a choice made by
  // the user, so it is raised by hand.
  emit combo->activated(index);
}

QString Edit(const TForm1& form, const char* name) {
  return form.findChild<QLineEdit*>(QLatin1String(name))->text();
}

// A window with the flagged image chosen.
struct TChosenImage {
  // The order of the members matters. The image is written into the folder above it, and the box
  // recorder and dialog script are in place before the form is built and outlive it.
  TImageFolder folder;
  QString image = WriteFlaggedImage(folder);
  TQtBoxRecorder boxes;
  TDialogScript dialogs;
  TForm1 form;

  TChosenImage() {
    // Queued before the click, because a dialog with no answer waiting is cancelled.
    dialogs.Choose(image);
    Click(form, "SpeedButton1");
  }
};

}  // namespace

class TestChoices : public QObject {
  Q_OBJECT

 private slots:
  // Choices outlive a window, so each test starts from the defaults and leaves the defaults
  // behind.
  void init() { corvamap::RememberChoices({}); }
  void cleanup() { corvamap::RememberChoices({}); }

  void theWindowWritesWhatTheCommandLineWrites_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<TBlankMode>("blank");
    QTest::addColumn<QString>("blankValue");
    QTest::addColumn<bool>("cellCenters");
    QTest::addColumn<int>("contract");
    QTest::addColumn<QStringList>("options");  // the command line's for the same choices
    QTest::addColumn<QStringList>("range");    // Min. and Max. the window shows
    const QStringList header{"0", "10"};
    QTest::newRow("the defaults") << 0 << TBlankMode::Header << "" << false << 1 << QStringList{}
                                  << header;
    QTest::newRow("surfer 6, cell centres")
        << 1 << TBlankMode::Header << "" << true << 1
        << QStringList{"-f", "surfer6", "--cell-centers"} << header;
    QTest::newRow("contracted") << 0 << TBlankMode::Header << "" << false << 2
                                << QStringList{"-c", "2"} << header;
    QTest::newRow("no blank cells")
        << 0 << TBlankMode::None << "" << false << 1 << QStringList{"-b", "none"} << header;
    // Cells 1 to 6 without the flagged 6 leave 1 to 5, which replaces the header's 0 to 10.
    QTest::newRow("the flag: the range of the other cells")
        << 0 << TBlankMode::Flag << "" << false << 1 << QStringList{"-b", "flag"}
        << QStringList{"1", "5"};
    // Blanking the value 1 leaves the cells 2 to 6. The flagged 6 counts here, since the blank
    // cells are chosen by value and not by flag.
    QTest::newRow("a value, surfer 7")
        << 2 << TBlankMode::Value << "1" << true << 1
        << QStringList{"-f", "surfer7", "-b", "1", "--cell-centers"} << QStringList{"2", "6"};
  }

  void theWindowWritesWhatTheCommandLineWrites() {
    QFETCH(int, format);
    QFETCH(TBlankMode, blank);
    QFETCH(QString, blankValue);
    QFETCH(bool, cellCenters);
    QFETCH(int, contract);
    QFETCH(QStringList, options);
    QFETCH(QStringList, range);
    TChosenImage chosen;
    TForm1& form = chosen.form;
    Choose(form, "FormatBox", format);
    if (!blankValue.isEmpty()) {
      auto* edit = form.findChild<QLineEdit*>(QStringLiteral("BlankEdit"));
      // The value goes in before the mode is chosen, so it is already there when the box raises
      // its signal.
      edit->setText(blankValue);
    }
    // The enum's value serves as the row of the box, so the two have to stay in the same order.
    Choose(form, "BlankBox", static_cast<int>(blank));
    form.findChild<QCheckBox*>(QStringLiteral("CellCentersBox"))->setChecked(cellCenters);
    form.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"))->setValue(contract);
    // Polled, because the range may be shown only after the event loop has run. Converting sooner
    // could use the range from before the choice.
    QTRY_COMPARE(QStringList({Edit(form, "RealEdit1"), Edit(form, "RealEdit2")}), range);
    Click(form, "BitBtn1");
    // Any message box means the conversion did not go through quietly; its text becomes the
    // failure message.
    QVERIFY2(chosen.boxes.Texts().isEmpty(), qPrintable(chosen.boxes.Texts().join('\n')));
    // The command line gets the range the window shows and writes to a name of its own, so it
    // cannot overwrite the window's grid before the two are compared.
    const QByteArray cli = CommandLineGrid(options, chosen.image, chosen.folder.FilePath("cli.grd"),
                                           range.constFirst(), range.constLast());
    QCOMPARE(FileBytes(chosen.folder.FilePath("dem.grd")), cli);
  }

  // Another format keeps the range typed; leaving the blank cells for none
  // shows the header's range again.
  void aTypedRangeStaysUntilTheBlankCellsChange() {
    TChosenImage chosen;
    TForm1& form = chosen.form;
    auto* max = form.findChild<QLineEdit*>(QStringLiteral("RealEdit2"));
    max->setText(QStringLiteral("7"));
    // setText() does not raise textEdited(), so the signal that marks the range as typed is sent
    // by hand.
    emit max->textEdited(max->text());
    Choose(form, "FormatBox", 1);
    QCOMPARE(Edit(form, "RealEdit2"), QStringLiteral("7"));
    Choose(form, "BlankBox", static_cast<int>(TBlankMode::Flag));
    // The typed 7 gives way to 5, the largest cell that is not flagged; the next step brings back
    // the header's 10.
    QTRY_COMPARE(Edit(form, "RealEdit2"), QStringLiteral("5"));
    Choose(form, "BlankBox", static_cast<int>(TBlankMode::None));
    QCOMPARE(Edit(form, "RealEdit2"), QStringLiteral("10"));
  }

  // Kept in the settings store: a new window offers them again.
  void choicesAreRemembered() {
    {
      // The inner block destroys the first window before the second is built, so the choices can
      // only come from what was remembered.
      TForm1 form;
      Choose(form, "FormatBox", 1);
      Choose(form, "BlankBox", static_cast<int>(TBlankMode::NotANumber));
      form.findChild<QCheckBox*>(QStringLiteral("CellCentersBox"))->setChecked(true);
    }
    TForm1 again;
    QCOMPARE(ControlText(again, "FormatBox"), QStringLiteral("Surfer 6 binary"));
    QCOMPARE(ControlText(again, "BlankBox"), QStringLiteral("NaN cells"));
    QVERIFY(again.findChild<QCheckBox*>(QStringLiteral("CellCentersBox"))->isChecked());
  }

  // One line after a conversion, gone with the next choice.
  void aLineSaysWhatWasWritten() {
    TChosenImage chosen;
    TForm1& form = chosen.form;
    QCOMPARE(ControlText(form, "DoneLabel"), QString());
    Click(form, "BitBtn1");
    // The size in bytes and the time vary, so only their form is checked; the name and the 3 x 2
    // nodes are fixed. The anchors allow no other text in the label.
    const QRegularExpression done(
        QStringLiteral("^dem\\.grd written: 3 x 2 nodes, \\d+ bytes, \\d+\\.\\d\\d s$"));
    QVERIFY2(done.match(ControlText(form, "DoneLabel")).hasMatch(),
             qPrintable(ControlText(form, "DoneLabel")));
    // Contracting counts as a new choice, after which the line would describe a grid that no
    // longer matches the window.
    form.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"))->setValue(2);
    QCOMPARE(ControlText(form, "DoneLabel"), QString());
  }

  // The smallest window still holds every panel whole and the done line.
  void theSmallestWindowHoldsThePanels() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Asks for less than the minimum, so that Qt holds the window at its smallest size.
    form.resize(100, 100);
    QCOMPARE(form.size(), corvamap::kWindowMinimumSize);
    // A widget's geometry is relative to its parent, so the window's rectangle starts at 0,0 and
    // not at its place on the screen.
    const QRect window(QPoint(0, 0), form.size());
    for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "DoneLabel"}) {
      QVERIFY2(window.contains(form.findChild<QWidget*>(QLatin1String(name))->geometry()), name);
    }
  }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(TestChoices)
#include "tst_choices.moc"
