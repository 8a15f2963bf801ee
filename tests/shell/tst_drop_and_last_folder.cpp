// Dropping files on the window, or naming them to --open, and the folder the
// file dialogs start in, kept across restarts in a settings store of the
// test's own.
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "shell/arguments/images_to_open.h"
#include "shell/dialogs/file_dialog.h"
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

enum class THanding { Drop, OpenOption };

// Drags `files` over the window and, when it takes them, drops them there.
// Returns whether the window took them.
bool Drop(TForm1& form, const QStringList& files) {
  QMimeData dragged;
  QList<QUrl> urls;
  for (const QString& file : files) urls.append(QUrl::fromLocalFile(file));
  dragged.setUrls(urls);
  const QPoint inside(5, 5);
  QDragEnterEvent enter(inside, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(inside, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &drop);
  return drop.isAccepted();
}

// Hands `files` to the window as a drop or as the FILEs of --open. Returns
// whether the window took any.
bool Hand(TForm1& form, THanding handing, const QStringList& files) {
  if (handing == THanding::Drop) return Drop(form, files);
  std::vector<std::string> arguments;
  for (const QString& file : files) arguments.push_back(corvamap::ToEnginePath(file));
  const QStringList images = corvamap::ImagesToOpen(arguments);
  form.OpenImages(images);
  return !images.isEmpty();
}

// Writes the newer header NAME.rdc of a 4 x 1 image and its cells.
void AddRasterImage(const TImageFolder& folder, const QString& header, const QString& image) {
  corvamap::testing::TRdcFile rdc;
  rdc.Set("columns", "4").Set("rows", "1");
  corvamap::testing::WriteFile(folder.FilePath(header).toStdString(), rdc.Text());
  corvamap::testing::WriteFile(folder.FilePath(image).toStdString(), "\x01\x02\x03\x04");
}

}  // namespace

Q_DECLARE_METATYPE(TFileDialogKind)
Q_DECLARE_METATYPE(THanding)

class TestDropAndLastFolder : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
  }

  void init() { QSettings(QStringLiteral("Corvamap"), QStringLiteral("Corvamap")).clear(); }

  // Each row drops `dropped` (names in the folder) on the window, and names
  // them to --open, which takes them the same way.
  void drop_data() {
    QTest::addColumn<THanding>("handing");
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QStringList>("shown");  // image name, columns, rows
    const QStringList none{"NONE", "0", "0"};
    const QStringList old{"dem", "3", "2"};
    const QStringList raster{"ras", "4", "1"};
    for (const THanding handing : {THanding::Drop, THanding::OpenOption}) {
      const auto row = [handing](const char* name) -> QTestData& {
        const char* way = handing == THanding::Drop ? "dropped" : "--open";
        return QTest::addRow("%s: %s", way, name) << handing;
      };
      row("header") << QStringList{"dem.doc"} << true << old;
      row("image in capitals") << QStringList{"DEM.IMG"} << true << QStringList{"DEM", "3", "2"};
      row("raster header in mixed case") << QStringList{"ras.Rdc"} << true << raster;
      row("raster image") << QStringList{"ras.rst"} << true << raster;
      row("a text file") << QStringList{"notes.txt"} << false << none;
      row("a grid") << QStringList{"out.grd"} << false << none;
      row("an image's name that is a folder") << QStringList{"folder.img"} << false << none;
      row("a missing image") << QStringList{"gone.doc"} << false << none;
      row("several, one of them an image") << QStringList{"notes.txt", "dem.img"} << true << old;
      row("several images: a set, no sizes") << QStringList{"notes.txt", "dem.img", "ras.rst"}
                                             << true << QStringList{"2 images", "", ""};
    }
  }

  void drop() {
    QFETCH(THanding, handing);
    QFETCH(QStringList, dropped);
    QFETCH(bool, taken);
    QFETCH(QStringList, shown);
    TImageFolder folder;
    folder.AddByteImage("dem", 3, 2);
    folder.AddByteImage("DEM", 3, 2);
    QVERIFY(QFile::rename(folder.FilePath("DEM.img"), folder.FilePath("DEM.IMG")));
    AddRasterImage(folder, "ras.rdc", "ras.rst");
    QVERIFY(QFile::copy(folder.FilePath("ras.rdc"), folder.FilePath("ras.Rdc")));
    for (const char* other : {"notes.txt", "out.grd"}) {
      corvamap::testing::WriteFile(folder.FilePath(other).toStdString(), "text");
    }
    QVERIFY(QDir(folder.FilePath(".")).mkdir("folder.img"));
    QStringList paths;
    for (const QString& name : dropped) paths.append(folder.FilePath(name));
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    TForm1 form;
    QCOMPARE(Hand(form, handing, paths), taken);
    QCOMPARE(QStringList({ControlText(form, "Label1"), ControlText(form, "Label8"),
                          ControlText(form, "Label9")}),
             shown);
    QCOMPARE(boxes.Texts(), QStringList());
    // The open button goes on from the dropped image, as after its own dialog.
    Click(form, "SpeedButton1");
    const QString reopened = dialogs.Requests().back().FileName;
    QCOMPARE(reopened.isEmpty(), !taken);
    if (taken) QVERIFY(paths.contains(reopened));
  }

  void droppedImageWithABadHeaderGivesTheBoxes() {
    TImageFolder folder;
    corvamap::testing::WriteFile(folder.FilePath("bad.doc").toStdString(), "garbled\r\n");
    TQtBoxRecorder boxes;
    TForm1 form;
    QVERIFY(Drop(form, {folder.FilePath("bad.doc")}));
    QVERIFY(!boxes.Texts().isEmpty());
    QCOMPARE(ControlText(form, "Label8"), QStringLiteral("0"));
  }

  // A folder kept by one window is where the next one's dialogs start, as
  // after a restart; a cancelled dialog keeps nothing.
  void lastFolderOutlivesTheWindow_data() {
    QTest::addColumn<TFileDialogKind>("chosenIn");
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("open dialog") << TFileDialogKind::Open << false;
    QTest::newRow("save dialog") << TFileDialogKind::Save << false;
    QTest::newRow("cancelled open dialog") << TFileDialogKind::Open << true;
  }

  void lastFolderOutlivesTheWindow() {
    QFETCH(TFileDialogKind, chosenIn);
    QFETCH(bool, cancelled);
    TImageFolder folder;
    QVERIFY(QDir(folder.FilePath(".")).mkdir("maps"));
    const QString chosen =
        folder.FilePath(chosenIn == TFileDialogKind::Open ? "maps/dem.img" : "maps/out.grd");
    if (chosenIn == TFileDialogKind::Open) folder.AddByteImage("maps/dem", 3, 2);
    TQtBoxRecorder boxes;
    {
      TDialogScript dialogs;
      if (cancelled) {
        dialogs.Cancel();
      } else {
        dialogs.Choose(chosen);
      }
      TForm1 form;
      Click(form, chosenIn == TFileDialogKind::Open ? "SpeedButton1" : "SpeedButton2");
    }
    TDialogScript dialogs;
    TForm1 restarted;
    Click(restarted, "SpeedButton1");
    Click(restarted, "SpeedButton2");
    const QString expected = cancelled ? QString() : folder.FilePath("maps");
    QCOMPARE(dialogs.Requests().at(0).Directory, expected);
    QCOMPARE(dialogs.Requests().at(1).Directory, expected);
    // Kept in the store itself, not only in this program's memory.
    const QSettings store(settings_.filePath("Corvamap/Corvamap.conf"), QSettings::IniFormat);
    QCOMPARE(store.value("LastFolder").toString(), expected);
  }

  void droppedImageIsTheLastFolder() {
    TImageFolder folder;
    folder.AddByteImage("dem", 3, 2);
    TQtBoxRecorder boxes;
    TDialogScript dialogs;
    TForm1 form;
    QVERIFY(Drop(form, {folder.FilePath("dem.doc")}));
    TForm1 restarted;
    Click(restarted, "SpeedButton1");
    QCOMPARE(dialogs.Requests().at(0).Directory, QDir::cleanPath(folder.FilePath(".")));
  }

 private:
  QTemporaryDir settings_;
};

QTEST_MAIN(TestDropAndLastFolder)
#include "tst_drop_and_last_folder.moc"
