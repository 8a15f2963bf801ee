// Several images chosen at once: the window shows their count, Convert
// converts each on its own, one dialog follows the set, one box ends it.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <functional>

#include "held_conversion.h"
#include "shell/dialogs/remembered_choices.h"
#include "shell/window/main_form.h"
#include "shell/worker/progress_dialog.h"
#include "shell_fixture.h"

using corvamap::TForm1;
using corvamap::TProgressDialog;
using corvamap::testing::Click;
using corvamap::testing::ControlText;
using corvamap::testing::ReadLines;
using corvamap::testing::TDialogScript;
using corvamap::testing::THeldConversion;
using corvamap::testing::TImageFolder;
using corvamap::testing::TQtBoxRecorder;
using corvamap::testing::WhenProgressDialogShows;

namespace {

enum class TChosenBy { OpenDialog, Drop };

void Choose(TForm1& form, TDialogScript& dialogs, TChosenBy by, const QStringList& images) {
  if (by == TChosenBy::OpenDialog) {
    dialogs.ChooseSeveral(images);
    Click(form, "SpeedButton1");
    return;
  }
  QMimeData dragged;
  QList<QUrl> urls;
  for (const QString& image : images) urls.append(QUrl::fromLocalFile(image));
  dragged.setUrls(urls);
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &drop);
}

QLineEdit* Edit(const TForm1& form, const char* name) {
  return form.findChild<QLineEdit*>(QLatin1String(name));
}

// NAME.rdc and NAME.rst: 3 x 2 byte cells 1 to 6, the header's range 0 to
// 255, the cell 1 flagged; its ref. system `system`.
QString WriteFlaggedImage(const TImageFolder& folder, const QString& name, const char* system) {
  QFile header(folder.FilePath(name + ".rdc"));
  QFile image(folder.FilePath(name + ".rst"));
  if (!header.open(QIODevice::WriteOnly) || !image.open(QIODevice::WriteOnly)) return {};
  header.write(
      QStringLiteral("file format : IDRISI Raster A.1\r\ndata type   : byte\r\n"
                     "file type   : binary\r\ncolumns     : 3\r\nrows        : 2\r\n"
                     "ref. system : %1\r\nmin. X      : 0\r\nmax. X      : 3\r\n"
                     "min. Y      : 0\r\nmax. Y      : 2\r\nmin. value  : 0\r\n"
                     "max. value  : 255\r\nflag value  : 1\r\nflag def'n  : background\r\n")
          .arg(QLatin1String(system))
          .toLatin1());
  image.write(QByteArray("\x01\x02\x03\x04\x05\x06"));
  return image.fileName();
}

QStringList FilesIn(const TImageFolder& folder) {
  return QDir(folder.FilePath(".")).entryList(QDir::Files);
}

}  // namespace

Q_DECLARE_METATYPE(TChosenBy)

class TestImageSet : public QObject {
  Q_OBJECT

 private slots:
  // The choices a test makes are remembered: each starts from the defaults.
  void init() { corvamap::RememberChoices({}); }
  void eachImageIsConvertedOnItsOwn_data() {
    QTest::addColumn<TChosenBy>("chosenBy");
    QTest::newRow("open dialog") << TChosenBy::OpenDialog;
    QTest::newRow("dropped") << TChosenBy::Drop;
  }

  // Each grid beside its image with its own header's range; the one whose
  // cells are missing leaves no grid and is named in the one box.
  void eachImageIsConvertedOnItsOwn() {
    QFETCH(TChosenBy, chosenBy);
    TImageFolder folder;
    const QStringList images{folder.AddByteImage("a", 3, 2, "1", "6"),
                             folder.AddByteImage("b", 3, 2),
                             folder.AddByteImage("c", 2, 2, "5", "50")};
    QVERIFY(QFile(folder.FilePath("b.img")).resize(0));  // its cells are missing
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    TForm1 form;
    Choose(form, dialogs, chosenBy, images);

    QCOMPARE(QStringList({ControlText(form, "Label1"), ControlText(form, "Label2"),
                          ControlText(form, "Label8"), ControlText(form, "Label9")}),
             QStringList({"3 images", "3 grids", "", ""}));
    QCOMPARE(ControlText(form, "GridFormatLabel"), QStringLiteral("beside their images"));
    for (const char* name : {"RealEdit1", "RealEdit2"}) {
      QVERIFY(!Edit(form, name)->isEnabled());
      QCOMPARE(Edit(form, name)->text(), QString());
    }
    Click(form, "BitBtn1");

    QCOMPARE(ReadLines(folder.FilePath("a.grd")).value(4),
             QStringLiteral(" 1.00000000000000E+0000  6.00000000000000E+0000"));
    QCOMPARE(ReadLines(folder.FilePath("c.grd")).value(4),
             QStringLiteral(" 5.00000000000000E+0000  5.00000000000000E+0001"));
    QVERIFY(!FilesIn(folder).contains("b.grd"));
    QCOMPARE(
        boxes.Texts(),
        QStringList({"1 of 3 images failed:\nb.img: Read beyond end of file.\n" +
                     folder.FilePath("b.img") + ": The file ends before the image's last cell"}));

    // One image again is as before the set.
    dialogs.Choose(images[0]);
    Click(form, "SpeedButton1");
    QCOMPARE(ControlText(form, "Label8"), QStringLiteral("3"));
    QVERIFY(Edit(form, "RealEdit1")->isEnabled());
  }

  // The image's own choices as the command line takes them: flagged cells
  // blank and the range of the others; a system not understood is named in
  // the one box, under the images converted with a warning.
  void aSetConvertsAsTheCommandLineDoes() {
    TImageFolder folder;
    const QStringList images{folder.AddByteImage("a", 3, 2),
                             WriteFlaggedImage(folder, "f", "mystery")};
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    TForm1 form;
    Choose(form, dialogs, TChosenBy::OpenDialog, images);
    Click(form, "BitBtn1");

    const QStringList grid = ReadLines(folder.FilePath("f.grd"));
    QCOMPARE(grid.value(4), QStringLiteral(" 2.00000000000000E+0000  6.00000000000000E+0000"));
    QCOMPARE(grid.value(8), QStringLiteral(" 1.70141000000000E+0038"));  // the flagged cell
    QCOMPARE(boxes.Texts().size(), 1);
    QVERIFY2(boxes.Texts().constFirst().startsWith(
                 "All 2 images were converted, with a warning:\nf.rst: Coordinate system "
                 "\"mystery\" not understood"),
             qPrintable(boxes.Texts().constFirst()));
  }

  // For a set only the folder counts: a folder chooser opens in the
  // images' folder, then in the one chosen; each grid keeps its own name.
  void theFolderChooserChoosesTheFolder() {
    TImageFolder folder;
    TImageFolder grids;
    const QStringList images{folder.AddByteImage("a", 3, 2), folder.AddByteImage("b", 2, 2)};
    const QString gridFolder = QFileInfo(grids.FilePath("a.grd")).absolutePath();
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    TForm1 form;
    Choose(form, dialogs, TChosenBy::OpenDialog, images);
    dialogs.Choose(gridFolder);
    Click(form, "SpeedButton2");
    QCOMPARE(dialogs.Requests().back().Kind, corvamap::TFileDialogKind::Folder);
    QCOMPARE(dialogs.Requests().back().FileName, QFileInfo(images[0]).absolutePath());
    QCOMPARE(form.findChild<QWidget*>(QStringLiteral("GridFormatLabel"))->toolTip(), gridFolder);
    Click(form, "SpeedButton2");  // cancelled
    QCOMPARE(dialogs.Requests().back().FileName, gridFolder);
    // The format control holds for a set too.
    auto* format = form.findChild<QComboBox*>(QStringLiteral("FormatBox"));
    format->setCurrentIndex(1);
    emit format->activated(1);
    Click(form, "BitBtn1");
    QCOMPARE(QDir(gridFolder).entryList(QDir::Files), QStringList({"a.grd", "b.grd"}));
    QFile grid(grids.FilePath("b.grd"));
    QVERIFY(grid.open(QIODevice::ReadOnly));
    QCOMPARE(grid.read(4), QByteArray("DSBB"));
    QCOMPARE(FilesIn(folder), QStringList({"a.doc", "a.img", "b.doc", "b.img"}));
    QCOMPARE(boxes.Texts(), QStringList());
  }

  // Cancel in the second image: the first grid stays, the second is
  // removed, the third never started; no box.
  void cancelKeepsTheGridsDone() {
    TImageFolder folder;
    const QStringList images{folder.AddByteImage("a", 1000, 1000),
                             folder.AddByteImage("b", 1000, 1000),
                             folder.AddByteImage("c", 1000, 1000)};
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    TForm1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Choose(form, dialogs, TChosenBy::OpenDialog, images);
    const THeldConversion held(0.34);  // in the second image
    QString name;
    int bar = -1;
    // On a slow machine the dialog shows during the first image: the cancel
    // waits for the bar to reach the second.
    std::function<void(TProgressDialog*)> cancelInSecond = [&](TProgressDialog* dialog) {
      bar = dialog->findChild<QProgressBar*>(QStringLiteral("ProgressBar"))->value();
      if (bar <= 333) {
        WhenProgressDialogShows(cancelInSecond);
        return;
      }
      name = dialog->findChild<QLabel*>(QStringLiteral("ImageName"))->text();
      QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CancelButton")),
                        Qt::LeftButton);
    };
    WhenProgressDialogShows(cancelInSecond);
    Click(form, "BitBtn1");
    QCOMPARE(name, QStringLiteral("2 of 3: b.img"));
    QVERIFY2(bar > 333 && bar <= 667, qPrintable(QString::number(bar)));
    QCOMPARE(ReadLines(folder.FilePath("a.grd")).size(), 5 + 1000 * 1000);
    QCOMPARE(FilesIn(folder),
             QStringList({"a.doc", "a.grd", "a.img", "b.doc", "b.img", "c.doc", "c.img"}));
    QCOMPARE(boxes.Texts(), QStringList());
  }

  // An image that fails reports no progress of its own; the bar still
  // stands at the counter's share when the next one starts.
  void theBarFollowsTheCounterPastAFailedImage_data() {
    QTest::addColumn<QString>("emptied");  // of the second image: its cells or its header
    QTest::newRow("cells missing") << "b.img";
    QTest::newRow("header empty") << "b.doc";
  }

  void theBarFollowsTheCounterPastAFailedImage() {
    QFETCH(QString, emptied);
    TImageFolder folder;
    const QStringList images{folder.AddByteImage("a", 3, 2), folder.AddByteImage("b", 3, 2),
                             folder.AddByteImage("c", 3, 2), folder.AddByteImage("d", 3, 2)};
    QVERIFY(QFile(folder.FilePath(emptied)).resize(0));
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Choose(form, dialogs, TChosenBy::OpenDialog, images);
    const THeldConversion held(0.49);  // as the third image starts
    QString name;
    int bar = -1;
    WhenProgressDialogShows([&](TProgressDialog* dialog) {
      name = dialog->findChild<QLabel*>(QStringLiteral("ImageName"))->text();
      bar = dialog->findChild<QProgressBar*>(QStringLiteral("ProgressBar"))->value();
      dialog->reject();
    });
    Click(form, "BitBtn1");
    QCOMPARE(name, QStringLiteral("3 of 4: c.img"));
    QCOMPARE(bar, 500);
    QCOMPARE(boxes.Texts(), QStringList());
  }
};

QTEST_MAIN(TestImageSet)
#include "tst_image_set.moc"
