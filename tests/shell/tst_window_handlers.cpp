// Choosing the input and the output, and the contraction factor.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/base/conversion_job.h"
#include "shell/dialogs/remembered_choices.h"
#include "shell/widgets/middle_elision.h"
#include "shell/window/main_form.h"
#include "shell/worker/path_text.h"
#include "shell_fixture.h"
#include "test_support.h"

using corvamap::TFileDialogKind;
using corvamap::TForm1;
using corvamap::testing::Click;
using corvamap::testing::ControlText;
using corvamap::testing::TDialogScript;
using corvamap::testing::TImageFolder;
using corvamap::testing::TQtBoxRecorder;

namespace {

// Clicks the main window's buttons as a user would and compares the labels, edits, job, dialog
// requests and message boxes that result. A test queues its answers in a TDialogScript, and each
// click on SpeedButton1 (input) or SpeedButton2 (output) uses up the next one, so the order of the
// answers must match the order of the clicks. Recorder and script are declared before the form and
// therefore outlive it. The tests share the remembered dialog choices, which init resets before
// each of them.
const QStringList kInputFilters{"IDRISI images (*.doc *.img *.rdc *.rst)", "All Files (*)"};
// The tests pick these by index, and saveFilterChoosesTheFormat_data pairs the same indexes with
// formats: 0 ASCII, 1 Surfer 6, 2 Surfer 7. Keep the two in step.
const QStringList kOutputFilters{"Surfer ASCII grid (*.grd)", "Surfer 6 binary grid (*.grd)",
                                 "Surfer 7 binary grid (*.grd)"};

// What the window shows of the job, top left to bottom right.
QStringList Shown(const TForm1& form) {
  QStringList texts;
  // Gives input name, grid name, columns, rows, low and high, such as "dem", "dem.grd", "3", "2",
  // "-15", "300". Factor and format are not among them; tests that need those read them
  // separately.
  for (const char* name : {"Label1", "Label2", "Label8", "Label9", "RealEdit1", "RealEdit2"}) {
    texts.append(ControlText(form, name));
  }
  return texts;
}

QString JobInput(const TForm1& form) {
  // InputBase is the path without extension, so the tests compare it with the folder's "dem" and
  // not with "dem.img".
  return corvamap::FromEnginePath(form.Job().InputBase);
}
QString JobOutput(const TForm1& form) {
  return corvamap::FromEnginePath(form.Job().OutputPath);
}

void SetFactor(const TForm1& form, int factor) {
  // Goes through the spin box, as typing would, so that its change signal reaches the form.
  // Setting the value it already has sends no signal.
  form.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"))->setValue(factor);
}

}  // namespace

class TestWindowHandlers : public QObject {
  Q_OBJECT

 private slots:
  // The choices a test makes are remembered: each starts from the defaults.
  void init() { corvamap::RememberChoices({}); }
  void chooseInput_data() {
    QTest::addColumn<QString>("extension");
    QTest::newRow("image file") << ".img";
    QTest::newRow("doc file") << ".doc";
    QTest::newRow("no extension") << "";
  }

  void chooseInput() {
    QFETCH(QString, extension);
    TImageFolder folder;
    // A byte cannot hold -15 or 300, so finding them in the edits shows that the range comes from
    // the header and is not worked out from the pixels.
    folder.AddByteImage("dem", 3, 2, "-15", "300");
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    dialogs.Choose(folder.FilePath("dem") + extension);
    TForm1 form;
    Click(form, "SpeedButton1");
    QCOMPARE(Shown(form), QStringList({"dem", "dem.grd", "3", "2", "-15", "300"}));
    QCOMPARE(JobInput(form), folder.FilePath("dem"));
    QCOMPARE(JobOutput(form), folder.FilePath("dem.grd"));
    QCOMPARE(boxes.Texts(), QStringList());
  }

  void extensionsInAnyCaseAreFound() {
    TImageFolder folder;
    folder.AddByteImage("DEM", 3, 2, "-15", "300");
    // Only the extensions change case. On a file system that tells case apart, a plain search for
    // "DEM.doc" would now find nothing.
    QVERIFY(QFile::rename(folder.FilePath("DEM.doc"), folder.FilePath("DEM.DOC")));
    QVERIFY(QFile::rename(folder.FilePath("DEM.img"), folder.FilePath("DEM.IMG")));
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    dialogs.Choose(folder.FilePath("DEM.IMG"));
    TForm1 form;
    Click(form, "SpeedButton1");
    QCOMPARE(Shown(form), QStringList({"DEM", "DEM.grd", "3", "2", "-15", "300"}));
    // The sizes and range shown above come from the header alone; converting makes the form find
    // the renamed raster as well. The checks below rely on the run being over when Click returns.
    Click(form, "BitBtn1");
    QCOMPARE(boxes.Texts(), QStringList());
    QVERIFY(QFile::exists(folder.FilePath("DEM.grd")));
  }

  // The box comes, the window goes on, but it holds no image to convert.
  void anInputOfUnknownTypeShowsTheBoxAndNoImage() {
    TImageFolder folder;
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    dialogs.Choose(folder.AddByteImage("odd", 3, 2, "-15", "300", "float"));
    TForm1 form;
    Click(form, "SpeedButton1");
    QCOMPARE(boxes.Texts(), QStringList{"Error: data type should be Byte, Integer, or Real"});
    // The header does hold 3 by 2 and -15 to 300, so the zeros show that nothing of a refused
    // header is kept, while both names already follow the choice.
    QCOMPARE(Shown(form), QStringList({"odd", "odd.grd", "0", "0", "0", "0"}));
  }

  void chooseEitherLayout_data() {
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QStringList>("shown");
    // The two headers disagree on purpose in sizes and range, so the numbers shown tell which one
    // was read. A chosen extension selects its own layout; a bare name with both headers present
    // selects the .doc.
    const QStringList fromDoc{"dem", "dem.grd", "3", "2", "-15", "300"};
    const QStringList fromRdc{"dem", "dem.grd", "4", "1", "1", "6"};
    QTest::newRow("raster image") << ".rst" << fromRdc;
    QTest::newRow("raster documentation") << ".rdc" << fromRdc;
    QTest::newRow("no extension, both headers") << "" << fromDoc;
    QTest::newRow("image file") << ".img" << fromDoc;
  }

  void chooseEitherLayout() {
    QFETCH(QString, extension);
    QFETCH(QStringList, shown);
    TImageFolder folder;
    folder.AddByteImage("dem", 3, 2, "-15", "300");
    // Only the documentation file of this layout is written here, since choosing an input displays
    // header values and converts nothing.
    corvamap::testing::TRdcFile rdc;
    rdc.Set("columns", "4").Set("rows", "1").Set("min. value", "1").Set("max. value", "6");
    corvamap::testing::WriteFile(folder.FilePath("dem.rdc").toStdString(), rdc.Text());
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    dialogs.Choose(folder.FilePath("dem") + extension);
    TForm1 form;
    Click(form, "SpeedButton1");
    QCOMPARE(Shown(form), shown);
    QCOMPARE(boxes.Texts(), QStringList());
  }

  void cancelledDialogsChangeNothing() {
    TImageFolder folder;
    const QString image = folder.AddByteImage("dem", 3, 2);
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    dialogs.Choose(image);
    // The two cancels answer the second input click and the output click.
    dialogs.Cancel();
    dialogs.Cancel();
    TForm1 form;
    Click(form, "SpeedButton1");
    // Taken after an image is loaded, so the comparison below would notice a cancel that cleared
    // the window as well as one that changed it.
    const QStringList shown = Shown(form);
    Click(form, "SpeedButton1");
    Click(form, "SpeedButton2");
    QCOMPARE(Shown(form), shown);
    QCOMPARE(JobInput(form), folder.FilePath("dem"));
    QCOMPARE(JobOutput(form), folder.FilePath("dem.grd"));
    QCOMPARE(boxes.Texts(), QStringList());
  }

  void dialogsReopenOnTheirLastChoice() {
    TImageFolder folder;
    const QString image = folder.AddByteImage("dem", 3, 2);
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    // The second filter is chosen because the dialog starts on the first; reopening on the first
    // would otherwise prove nothing.
    dialogs.Choose(image, kInputFilters[1]);
    dialogs.Cancel();
    dialogs.Choose("out", kOutputFilters[1]);
    dialogs.Cancel();
    TForm1 form;
    Click(form, "SpeedButton1");
    Click(form, "SpeedButton1");
    Click(form, "SpeedButton2");
    Click(form, "SpeedButton2");
    const std::vector<corvamap::TFileDialogRequest>& asked = dialogs.Requests();
    // A failed QCOMPARE leaves the function, so the indexing below is reached only with four
    // requests: 0 and 1 from the open dialog, 2 and 3 from the save dialog.
    QCOMPARE(asked.size(), 4u);
    QCOMPARE(asked[0].Kind, TFileDialogKind::Open);
    QCOMPARE(asked[0].NameFilters, kInputFilters);
    QCOMPARE(asked[0].DefaultSuffix, QString());
    QCOMPARE(asked[0].FileName, QString());
    QCOMPARE(asked[0].SelectedFilter, kInputFilters[0]);
    QCOMPARE(asked[1].FileName, image);
    QCOMPARE(asked[1].SelectedFilter, kInputFilters[1]);
    // Choosing an input presets the save dialog with the grid beside it.
    QCOMPARE(asked[2].Kind, TFileDialogKind::Save);
    QCOMPARE(asked[2].NameFilters, kOutputFilters);
    QCOMPARE(asked[2].DefaultSuffix, QStringLiteral("grd"));
    QCOMPARE(asked[2].FileName, folder.FilePath("dem.grd"));
    QCOMPARE(asked[2].SelectedFilter, kOutputFilters[0]);
    // The name returns just as it was chosen, neither made absolute nor given an extension.
    QCOMPARE(asked[3].FileName, QStringLiteral("out"));
    QCOMPARE(asked[3].SelectedFilter, kOutputFilters[1]);
  }

  void chooseOutput_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("label");
    QTest::newRow("grid") << "/maps/out/result.grd"
                          << "result.grd";
    // The window takes the dialog's name as it stands and adds no .grd. The suffix is asked of the
    // dialog itself, through DefaultSuffix.
    QTest::newRow("without extension") << "/maps/out/result"
                                       << "result";
    QTest::newRow("other extension") << "/maps/result.txt"
                                     << "result.txt";
  }

  void chooseOutput() {
    QFETCH(QString, chosen);
    QFETCH(QString, label);
    TImageFolder folder;
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    dialogs.Choose(folder.AddByteImage("dem", 3, 2));
    dialogs.Choose(chosen);
    TForm1 form;
    Click(form, "SpeedButton1");
    Click(form, "SpeedButton2");
    // Choosing an output replaces the grid name only; the input's name, sizes and range must stay.
    QCOMPARE(Shown(form), QStringList({"dem", label, "3", "2", "0", "255"}));
    QCOMPARE(JobOutput(form), chosen);
    QCOMPARE(JobInput(form), folder.FilePath("dem"));
  }

  // A grid chosen over the image or its header would destroy it: the box
  // comes at once, and the grid's name and format stay as they were.
  void saveDialogRefusesTheImageAndItsHeader_data() {
    QTest::addColumn<QString>("image");   // chosen in the open dialog
    QTest::addColumn<QString>("output");  // chosen in the save dialog
    QTest::addColumn<QString>("link");    // "symbolic" or "hard" link from output to file
    QTest::addColumn<QString>("file");    // the input file the output is
    QTest::addColumn<QString>("kind");
    QTest::newRow("the image") << "dem.img"
                               << "dem.img"
                               << ""
                               << "dem.img"
                               << "image";
    QTest::newRow("the header") << "dem.img"
                                << "dem.doc"
                                << ""
                                << "dem.doc"
                                << "header";
    // The path chosen differs from the image's, so the form has to follow the link. The box then
    // names both: link.grd as chosen and dem.img as the file at risk.
    QTest::newRow("a symbolic link to the image") << "dem.doc"
                                                  << "link.grd"
                                                  << "symbolic"
                                                  << "dem.img"
                                                  << "image";
    // A hard link is an equal name for the same file, with nothing to follow, so comparing
    // resolved paths would miss it; the files themselves must be compared.
    QTest::newRow("a hard link to the header") << "dem.img"
                                               << "hard.grd"
                                               << "hard"
                                               << "dem.doc"
                                               << "header";
    // Both layouts lie in the folder in every row; the input chosen decides which pair is
    // protected, here dem.rdc and dem.rst.
    QTest::newRow("the newer layout's image") << "dem.rdc"
                                              << "dem.rst"
                                              << ""
                                              << "dem.rst"
                                              << "image";
  }

  void saveDialogRefusesTheImageAndItsHeader() {
    QFETCH(QString, image);
    QFETCH(QString, output);
    QFETCH(QString, link);
    QFETCH(QString, file);
    QFETCH(QString, kind);
    TImageFolder folder;
    folder.AddByteImage("dem", 3, 2);
    const std::string raster = "\x0a\x14\x1e\x28\x32\x3c";
    corvamap::testing::WriteFile(folder.FilePath("dem.rdc").toStdString(),
                                 corvamap::testing::TRdcFile().Text());
    corvamap::testing::WriteFile(folder.FilePath("dem.rst").toStdString(), raster);
    const std::string target = folder.FilePath(file).toStdString();
    const std::string linked = folder.FilePath(output).toStdString();
    // The existing file comes first and the new name second. These overloads throw on failure, so
    // a link that cannot be made fails the row instead of letting it test an ordinary name.
    if (link == "symbolic") std::filesystem::create_symlink(target, linked);
    if (link == "hard") std::filesystem::create_hard_link(target, linked);
    // Read before the form exists, to compare with the contents after the refusal.
    const std::string before = corvamap::testing::ReadFile(target);
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    dialogs.Choose(folder.FilePath(image));
    // Asks for Surfer 7 together with the refused name, so that a format taken over in spite of
    // the refusal would show in the check for gfAscii below.
    dialogs.Choose(folder.FilePath(output), kOutputFilters[2]);
    TForm1 form;
    Click(form, "SpeedButton1");
    Click(form, "SpeedButton2");
    QCOMPARE(boxes.Texts(),
             QStringList({"The grid name " + output + " cannot be used: it would overwrite the " +
                          kind + " file " + folder.FilePath(file) + "."}));
    QCOMPARE(boxes.Boxes()[0].Icon, corvamap::TBoxIcon::Stop);
    // The grid beside the input, set by the first click, is still the output.
    QCOMPARE(JobOutput(form), folder.FilePath("dem.grd"));
    QCOMPARE(ControlText(form, "Label2"), QStringLiteral("dem.grd"));
    QCOMPARE(form.Job().GridFormat, corvamap::gfAscii);
    QCOMPARE(corvamap::testing::ReadFile(target), before);
    QVERIFY(!QFile::exists(folder.FilePath("dem.grd")));
  }

  // The filter decides the format of the conversions that follow, shown in
  // the format control, until another is chosen there or in the dialog; a
  // new input keeps it.
  void saveFilterChoosesTheFormat_data() {
    QTest::addColumn<int>("filter");
    // The format travels as an int, a type Qt's test tables already know, and is cast back for the
    // comparisons.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ascii") << 0 << int(corvamap::gfAscii) << "Surfer ASCII";
    QTest::newRow("surfer 6") << 1 << int(corvamap::gfSurfer6) << "Surfer 6 binary";
    QTest::newRow("surfer 7") << 2 << int(corvamap::gfSurfer7) << "Surfer 7 binary";
  }

  void saveFilterChoosesTheFormat() {
    QFETCH(int, filter);
    QFETCH(int, format);
    QFETCH(QString, shown);
    TImageFolder folder;
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    TForm1 form;
    QCOMPARE(ControlText(form, "FormatBox"), QStringLiteral("Surfer ASCII"));
    // Another format is chosen first, so that the wanted one is always a change: filter 2 is
    // preceded by (2 + 1) % 3 = 0. Without this the ASCII row would pass even if the filter were
    // ignored, as the form starts on ASCII.
    dialogs.Choose("/maps/out.grd", kOutputFilters[(filter + 1) % 3]);
    dialogs.Choose("/maps/out.grd", kOutputFilters[filter]);
    dialogs.Cancel();
    // One click for each answer: the other format, the wanted one, then the cancel, which must
    // leave the wanted one in place.
    for (int i = 0; i < 3; ++i) Click(form, "SpeedButton2");
    QCOMPARE(int(form.Job().GridFormat), format);
    QCOMPARE(ControlText(form, "FormatBox"), shown);
    QCOMPARE(ControlText(form, "Label2"), QStringLiteral("out.grd"));
    dialogs.Choose(folder.AddByteImage("dem", 3, 2));
    Click(form, "SpeedButton1");
    QCOMPARE(int(form.Job().GridFormat), format);
    QCOMPARE(ControlText(form, "FormatBox"), shown);
    // Request 2 is the cancelled save dialog: it had already opened on the format chosen just
    // before.
    QCOMPARE(dialogs.Requests()[2].SelectedFilter, kOutputFilters[filter]);
  }

  // The save dialog opens on the grid the window shows: its folder, name
  // and format. `second` is an input chosen after saving as out/big.grd in
  // the Surfer 6 format.
  void saveDialogProposesTheShownOutput_data() {
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<int>("filter");
    // The proposed name is relative to the test folder. Only this row keeps "out/": each newly
    // chosen input moves the proposal back beside itself, while filter 1, Surfer 6, stays in all
    // rows.
    QTest::newRow("no new input") << ""
                                  << "out/big.grd" << 1;
    QTest::newRow("a new input") << "asc.doc"
                                 << "asc.grd" << 1;
    QTest::newRow("the same input again") << "big.img"
                                          << "big.grd" << 1;
    // The names follow the choice even when the header cannot be read, so the proposal does too.
    QTest::newRow("an input whose header fails") << "missing.doc"
                                                 << "missing.grd" << 1;
  }

  void saveDialogProposesTheShownOutput() {
    QFETCH(QString, second);
    QFETCH(QString, proposed);
    QFETCH(int, filter);
    TImageFolder folder;
    QVERIFY(QDir(folder.FilePath(".")).mkdir("out"));
    folder.AddByteImage("big", 3, 2);
    folder.AddByteImage("asc", 4, 2);
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    TForm1 form;
    dialogs.Choose(folder.FilePath("big.doc"));
    Click(form, "SpeedButton1");
    // No answer is queued at this point, and the dialog then counts as cancelled; its request is
    // recorded all the same.
    Click(form, "SpeedButton2");  // cancelled
    QCOMPARE(dialogs.Requests().back().FileName, folder.FilePath("big.grd"));
    dialogs.Choose(folder.FilePath("out/big.grd"), kOutputFilters[1]);
    Click(form, "SpeedButton2");
    if (!second.isEmpty()) {
      dialogs.Choose(folder.FilePath(second));
      Click(form, "SpeedButton1");
    }
    Click(form, "SpeedButton2");  // cancelled
    QCOMPARE(dialogs.Requests().back().Kind, TFileDialogKind::Save);
    QCOMPARE(dialogs.Requests().back().FileName, folder.FilePath(proposed));
    QCOMPARE(dialogs.Requests().back().SelectedFilter, kOutputFilters[filter]);
    // The label shows the file name without its folder: "out/big.grd" appears as "big.grd".
    QCOMPARE(ControlText(form, "Label2"), QFileInfo(proposed).fileName());
  }

  void newInputResetsTheOutput() {
    TImageFolder folder;
    const QString image = folder.AddByteImage("dem", 3, 2);
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    // The output is chosen before there is an input, and the later input still replaces it. An
    // output meant to last has to be chosen after the input.
    dialogs.Choose("/maps/elsewhere.grd");
    dialogs.Choose(image);
    TForm1 form;
    Click(form, "SpeedButton2");
    Click(form, "SpeedButton1");
    QCOMPARE(ControlText(form, "Label2"), QStringLiteral("dem.grd"));
    QCOMPARE(JobOutput(form), folder.FilePath("dem.grd"));
  }

  void factorDividesTheSizes_data() {
    QTest::addColumn<int>("factor");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("rows");
    QTest::newRow("1") << 1 << "100"
                       << "50";
    // Sizes are whole divisions that drop the rest: 100 / 3 = 33 and 50 / 3 = 16. With factor 100
    // the 50 rows give 0, which is shown as it is.
    QTest::newRow("3") << 3 << "33"
                       << "16";
    QTest::newRow("7") << 7 << "14"
                       << "7";
    QTest::newRow("100") << 100 << "1"
                         << "0";
  }

  void factorDividesTheSizes() {
    QFETCH(int, factor);
    QFETCH(QString, columns);
    QFETCH(QString, rows);
    TImageFolder folder;
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    dialogs.Choose(folder.AddByteImage("big", 100, 50));
    TForm1 form;
    Click(form, "SpeedButton1");
    // The spin box starts at 1 and signals only real changes, so without this step the row for
    // factor 1 would set nothing off.
    SetFactor(form, 2);  // every change shows, whatever came before
    SetFactor(form, factor);
    QCOMPARE(ControlText(form, "Label8"), columns);
    QCOMPARE(ControlText(form, "Label9"), rows);
    // Turning the factor changes the labels only; the window's job keeps its 0.
    QCOMPARE(form.Job().Contract, 0);
  }

  void newInputShowsFullSizes() {
    TImageFolder folder;
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    dialogs.Choose(folder.AddByteImage("big", 100, 50));
    dialogs.Choose(folder.AddByteImage("small", 4, 2));
    TForm1 form;
    Click(form, "SpeedButton1");
    SetFactor(form, 3);
    Click(form, "SpeedButton1");
    // With the factor still at 3, dividing would give 4 / 3 = 1 and 2 / 3 = 0; a new input shows
    // its undivided sizes until the factor is next changed.
    QCOMPARE(ControlText(form, "Label8"), QStringLiteral("4"));
    QCOMPARE(ControlText(form, "Label9"), QStringLiteral("2"));
    QCOMPARE(ControlText(form, "SpinEdit1"), QStringLiteral("3"));
  }

  // The names are the new image's; the sizes and range those shown at
  // start, until a header is read completely again.
  void missingDocShowsNoImage() {
    TImageFolder folder;
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    dialogs.Choose(folder.AddByteImage("dem", 3, 2, "-15", "300"));
    dialogs.Choose(folder.FilePath("missing.img"));
    dialogs.Choose(folder.FilePath("dem.img"));
    TForm1 form;
    Click(form, "SpeedButton1");
    // Leaves a factor other than 1 in force while the header fails; the zeros must appear
    // regardless.
    SetFactor(form, 2);
    Click(form, "SpeedButton1");
    QCOMPARE(Shown(form), QStringList({"missing", "missing.grd", "0", "0", "0", "0"}));
    QCOMPARE(JobInput(form), folder.FilePath("missing"));
    QCOMPARE(JobOutput(form), folder.FilePath("missing.grd"));
    QCOMPARE(boxes.Texts(), QStringList({folder.FilePath("missing") + " not found",
                                         "I/O error 104.\n" + folder.FilePath("missing.doc") +
                                             ": No such file or directory"}));
    QCOMPARE(boxes.Boxes()[0].Icon, corvamap::TBoxIcon::Error);
    QCOMPARE(boxes.Boxes()[1].Icon, corvamap::TBoxIcon::Stop);
    QCOMPARE(boxes.Boxes()[1].Caption, std::string("Corvamap"));
    // A factor change computes the sizes anew. Staying at 0 shows that the 3 by 2 of the earlier
    // image is no longer held behind the labels.
    SetFactor(form, 1);
    QCOMPARE(Shown(form), QStringList({"missing", "missing.grd", "0", "0", "0", "0"}));
    // The window stays usable.
    Click(form, "SpeedButton1");
    QCOMPARE(Shown(form), QStringList({"dem", "dem.grd", "3", "2", "-15", "300"}));
  }

  // A name wider than the room in its panel is cut in the middle with "…";
  // the whole path is the tooltip.
  void longNamesAreElidedInTheMiddle_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("output");  // chosen in the save dialog; empty: none
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("elided");
    const QString longName = "elevation_model_of_the_northern_catchment_2026";
    QTest::newRow("short input") << "dem"
                                 << ""
                                 << "Label1" << false;
    QTest::newRow("long input") << longName << ""
                                << "Label1" << true;
    QTest::newRow("long input's grid") << longName << ""
                                       << "Label2" << true;
    QTest::newRow("long output") << "dem" << longName + ".grd"
                                 << "Label2" << true;
  }

  void longNamesAreElidedInTheMiddle() {
    QFETCH(QString, image);
    QFETCH(QString, output);
    QFETCH(QString, label);
    QFETCH(bool, elided);
    TImageFolder folder;
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    dialogs.Choose(folder.AddByteImage(image, 3, 2));
    if (!output.isEmpty()) dialogs.Choose(folder.FilePath(output));
    TForm1 form;
    Click(form, "SpeedButton1");
    if (!output.isEmpty()) Click(form, "SpeedButton2");
    const auto* shown = form.findChild<QLabel*>(label);
    // The tooltip expected depends on the label: the image file for Label1; for Label2 the grid
    // beside the image, or the one chosen in the save dialog.
    const QString path = label == "Label1"  ? folder.FilePath(image + ".img")
                         : output.isEmpty() ? folder.FilePath(image + ".grd")
                                            : folder.FilePath(output);
    const QString name = QFileInfo(path).fileName();
    // Label1 shows its name without the extension, Label2 with it, so the whole text to compare
    // the pieces with differs.
    const QString whole = label == "Label1" ? QFileInfo(path).completeBaseName() : name;
    QCOMPARE(shown->toolTip(), path);
    QCOMPARE(shown->text().contains(QChar(0x2026)), elided);
    if (elided) {
      // The comparison above has made sure of an ellipsis, so a second part exists. Each end must
      // keep more than three characters, so cutting at the very start or end of the name fails.
      const QStringList parts = shown->text().split(QChar(0x2026));
      QVERIFY(whole.startsWith(parts[0]) && parts[0].size() > 3);
      QVERIFY(whole.endsWith(parts[1]) && parts[1].size() > 3);
    } else {
      QCOMPARE(shown->text(), whole);
    }
    // A child's geometry is in its parent's coordinates, as is contentsRect, so the two compare
    // directly: the label may not run over the panel's frame.
    QVERIFY(shown->parentWidget()->contentsRect().contains(shown->geometry()));
  }

  // The whole of a name kept when it fits, else as many characters at
  // each end as fit, at least 12 when there is room for them. The room is
  // the width of the text expected.
  void fileNamesKeepBothEnds_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("other");  // differs from `name` near its end; empty: none
    const QString longName = "elevation_survey_of_the_northern_catchment_tile_0042.grd";
    // Each "e" with its combining accent is two code units but one visible character, so the
    // string tells counting characters from counting units.
    const QString accents = QString("e\u0301").repeated(30) + ".grd";  // each accent typed apart
    QTest::newRow("short name") << "dem.grd"
                                << "dem.grd"
                                << "";
    QTest::newRow("room for 12 each side") << longName << "elevation_su…ile_0042.grd"
                                           << "";
    QTest::newRow("room for 20 each side")
        << longName << "elevation_survey_of_…chment_tile_0042.grd"
        << "";
    QTest::newRow("room for 5 each side") << longName << "eleva…2.grd"
                                          << "";
    // The ends are balanced by character count and not by width: 12 W stand against
    // "iiiiiiii.grd", also 12, though the W are much wider. Halving the width would keep fewer W
    // and more i.
    QTest::newRow("wide start") << "WWWWWWWWWWWWWWWWWWWW_iiiiiiiiiiiiiiiiiiii.grd"
                                << "WWWWWWWWWWWW…iiiiiiii.grd"
                                << "";
    // Keeps 12 accented letters in front and 8 plus ".grd", again 12, behind. No accent may be
    // parted from its letter.
    QTest::newRow("accents typed apart")
        << accents
        << QString("e\u0301").repeated(12) + "…" + QString("e\u0301").repeated(8) + ".grd"
        << "";
    QTest::newRow("names differing near the end") << "elevation_survey_tile_0042.grd"
                                                  << "elevation_su…ile_0042.grd"
                                                  << "elevation_survey_tile_0043.grd";
  }

  void fileNamesKeepBothEnds() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QFETCH(QString, other);
    const QFontMetrics metrics(QApplication::font());
    // Measuring the expected text gives the room in whatever font is installed, so the rows need
    // no pixel widths.
    const int room = metrics.horizontalAdvance(shown);
    QCOMPARE(corvamap::ElidedInTheMiddle(name, metrics, room), shown);
    if (!other.isEmpty()) QVERIFY(corvamap::ElidedInTheMiddle(other, metrics, room) != shown);
  }

  // A number wider than its box shows whole in the tooltip, as the value
  // Convert uses.
  void rangeEditsShowTheWholeValueInTheTooltip_data() {
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("lowTip");
    QTest::addColumn<QString>("highTip");
    QTest::newRow("short") << "-15"
                           << "300"
                           << "-15"
                           << "300";
    QTest::newRow("long") << "84.857079"
                          << "250.1404114"
                          << "84.857079"
                          << "250.1404114";
    // The tooltip is written from the number and not copied from the header: "0.500" becomes
    // "0.5".
    QTest::newRow("trailing zeros") << "0.500"
                                    << "1E+20"
                                    << "0.5"
                                    << "1E+20";
  }

  void rangeEditsShowTheWholeValueInTheTooltip() {
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QString, lowTip);
    QFETCH(QString, highTip);
    TImageFolder folder;
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    dialogs.Choose(folder.AddByteImage("dem", 3, 2, low, high));
    TForm1 form;
    Click(form, "SpeedButton1");
    for (const auto& [name, tip] : {std::pair{"RealEdit1", lowTip}, {"RealEdit2", highTip}}) {
      const QWidget* edit = form.findChild<QWidget*>(QLatin1String(name));
      QCOMPARE(edit->toolTip(), tip);
      // Compared as numbers, because the edit may write the same value differently from the
      // tooltip.
      QCOMPARE(ControlText(edit).toDouble(), tip.toDouble());  // the value Convert takes
    }
    QCOMPARE(boxes.Texts(), QStringList());
  }

  void closeEndsTheProgram() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A zero timer fires only once the event loop runs. Clicking directly would close the window
    // before exec starts, and there would be no loop for it to end.
    QTimer::singleShot(0, &form, [&form] { Click(form, "BitBtn2"); });
    // Keeps the test from hanging: if the button does not end the loop within 5 seconds, exec
    // returns 1 and the comparison with 0 fails.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!form.isVisible());
  }
};

QTEST_MAIN(TestWindowHandlers)
#include "tst_window_handlers.moc"
