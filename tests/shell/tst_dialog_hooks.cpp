// The window's own dialogs behind the hooks: message boxes and file dialogs.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "shell/dialogs/dialog_message_box.h"
#include "shell/dialogs/file_dialog.h"
#include "shell/dialogs/last_folder.h"
#include "shell/window/main_form.h"
#include "shell_fixture.h"

using corvamap::TBoxIcon;
using corvamap::TFileDialog;
using corvamap::TFileDialogKind;

// Lets the icon be a column of a test table.
Q_DECLARE_METATYPE(corvamap::TBoxIcon)

namespace {

// Calls `answer` with the modal dialog of type Dialog once it shows.
template <typename Dialog>
void WhenShown(std::function<void(Dialog*)> answer) {
  // A modal dialog blocks its caller in an event loop of its own, so the answer has to be arranged
  // before the dialog opens. The timer fires inside that loop and tries again every 10 ms until a
  // dialog of the wanted type is the active one. It answers once. Callers may capture locals by
  // reference, because the blocking call returns only after the answer has closed the dialog.
  QTimer::singleShot(10, qApp, [answer] {
    if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
      answer(dialog);
    } else {
      WhenShown(answer);
    }
  });
}

// What a file dialog showed before it was answered. ExecuteAnswering fills the fields by position,
// so their order must match the list there.
struct TShownFileDialog {
  QFileDialog::AcceptMode acceptMode;
  QFileDialog::FileMode fileMode;
  QStringList nameFilters;
  QString selectedFilter;
  QString defaultSuffix;
  QStringList preselected;
  bool confirmsOverwrite;
};

// Shows `dialog`, keeps what it shows and answers with `name` and `filter`.
TShownFileDialog ExecuteAnswering(TFileDialog& dialog, const QString& name, const QString& filter) {
  TShownFileDialog shown;
  WhenShown<QFileDialog>([&](QFileDialog* qtDialog) {
    // Taken before the filter and name are changed, so it holds what the dialog opened with.
    shown = {qtDialog->acceptMode(),
             qtDialog->fileMode(),
             qtDialog->nameFilters(),
             qtDialog->selectedNameFilter(),
             qtDialog->defaultSuffix(),
             qtDialog->selectedFiles(),
             !qtDialog->testOption(QFileDialog::DontConfirmOverwrite)};
    qtDialog->selectNameFilter(filter);
    // Typed as the user would: selectFile() defers to the folder's loading.
    qtDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
    // QFileDialog keeps accept() protected, but QDialog has it public. The call is virtual, so the
    // file dialog's own version still runs.
    static_cast<QDialog*>(qtDialog)->accept();  // as the dialog's own button does
  });
  // Returns once the answer above has closed the dialog, by which time `shown` is filled.
  dialog.Execute();
  return shown;
}

// The names the dialog lists in its folder, sorted, once it has loaded
// the folder `loaded` there.
QStringList ListedNames(const QFileDialog& dialog, const QString& loaded) {
  // The view is found by the name Qt gives it in its own file dialog; a native dialog would have
  // no such child.
  auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
  const auto names = [view] {
    QStringList listed;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
      const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
      // Files the filter rejects may stay in the model as disabled rows, so only enabled ones
      // count as listed.
      if (index.flags() & Qt::ItemIsEnabled) listed << index.data().toString();
    }
    listed.sort();
    return listed;
  };
  // The folder is loaded in the background. Until the expected entry appears, a missing file could
  // just be one not loaded yet; if it never appears, the empty list fails the comparison.
  if (!QTest::qWaitFor([&] { return names().contains(loaded); })) return {};
  return names();
}

}  // namespace

Q_DECLARE_METATYPE(TFileDialogKind)

class TestDialogHooks : public QObject {
  Q_OBJECT

 private slots:
  void messageBox_data() {
    QTest::addColumn<TBoxIcon>("icon");
    QTest::addColumn<QMessageBox::Icon>("shown");
    // Qt has one icon for both, so an error and a stop look the same.
    QTest::newRow("error") << TBoxIcon::Error << QMessageBox::Critical;
    QTest::newRow("stop") << TBoxIcon::Stop << QMessageBox::Critical;
    QTest::newRow("information") << TBoxIcon::Information << QMessageBox::Information;
    QTest::newRow("warning") << TBoxIcon::Warning << QMessageBox::Warning;
  }

  void messageBox() {
    QFETCH(TBoxIcon, icon);
    QFETCH(QMessageBox::Icon, shown);
    // The values are carried out of the callback and compared later, since a failed check inside
    // it would leave only the callback and not the test.
    QString caption;
    QString text;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QPoint centre;
    // The box is centred on the screen, not over the active window.
    QWidget active;
    // In the corner its centre lies near 60,45, far enough from the screen's centre to tell the
    // two placements apart.
    active.setGeometry(0, 0, 120, 90);
    active.show();
    QVERIFY(QTest::qWaitForWindowActive(&active));
    WhenShown<QMessageBox>([&](QMessageBox* box) {
      centre = box->frameGeometry().center();
      caption = box->windowTitle();
      text = box->text();
      shownIcon = box->icon();
      buttons = box->standardButtons();
      box->button(QMessageBox::Ok)->click();
    });
    corvamap::ShowDialogMessageBox({"Corvamap", "I/O error 104.", icon});
    QCOMPARE(caption, QStringLiteral("Corvamap"));
    QCOMPARE(text, QStringLiteral("I/O error 104."));
    QCOMPARE(shownIcon, shown);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Two pixels are allowed for rounding when odd and even sizes are halved.
    QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box centre %1,%2").arg(centre.x()).arg(centre.y())));
  }

  // A window manager cuts a title wider than its box: the box makes room.
  void boxIsAsWideAsItsTitle_data() {
    QTest::addColumn<QString>("title");
    QTest::newRow("the program's") << "Corvamap";
    QTest::newRow("a long one") << "Corvamap: the grid cannot be written";
  }

  void boxIsAsWideAsItsTitle() {
    QFETCH(QString, title);
    int width = 0;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
      width = box->width();
      box->button(QMessageBox::Ok)->click();
    });
    // The text is as short as can be, so the width can only come from the title.
    corvamap::ShowDialogMessageBox({title.toStdString(), "OK.", TBoxIcon::Information});
    QFont bold = QApplication::font();
    bold.setBold(true);
    // Measured in bold, the wider face a title may be drawn in, with 60 pixels to spare.
    QVERIFY2(width > QFontMetrics(bold).horizontalAdvance(title) + 60,
             qPrintable(QString::number(width)));
  }

  // Without a window manager nothing gave the focus back when a dialog
  // closed, and an edit left that way was never rewritten.
  void focusComesBackWhenADialogCloses_data() {
    QTest::addColumn<bool>("box");
    QTest::newRow("save dialog") << false;
    QTest::newRow("message box") << true;
  }

  void focusComesBackWhenADialogCloses() {
    QFETCH(bool, box);
    // The real message box is wanted here, so it takes the hook for a while; the hook from before
    // is put back once the dialog has closed.
    const corvamap::MessageBoxHook previous =
        corvamap::SetMessageBoxHook(corvamap::ShowDialogMessageBox);
    corvamap::TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("RealEdit2"));
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("250.1404114"));
    // Puts the cursor behind the eleven characters typed, so that its return to 0 at the end of
    // the test means something.
    QTest::keyClick(edit, Qt::Key_End);
    // Arranged before the key or click, which do not return until the dialog is closed.
    WhenShown<QDialog>([](QDialog* dialog) { dialog->reject(); });
    if (box) {
      // With nothing on the clipboard, pasting brings up a message box.
      QGuiApplication::clipboard()->clear();
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);  // "No text on the Clipboard"
    } else {
      QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("SpeedButton2")), Qt::LeftButton);
    }
    corvamap::SetMessageBoxHook(previous);
    // Polled, because the focus may return only after the event loop has handled the closing.
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    // Moving on to the spin box rewrites the edit, its start in view.
    auto* spin = form.findChild<QAbstractSpinBox*>(QStringLiteral("SpinEdit1"));
    // Clicks near the right edge, beside the number and not in it, and the spin box has to take
    // the focus all the same.
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() - 4, 4));
    QCOMPARE(QApplication::focusWidget(), spin);
    // The cursor stood at the end, so 0 shows that the edit was rewritten when the focus left it.
    QCOMPARE(edit->cursorPosition(), 0);
  }

  // The open button's filter names the extensions in lower case; the
  // dialog lists images whose extension is in any case, and no other file.
  void openDialogListsImagesInAnyCase_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("listed");
    QTest::newRow("lower case") << "dem.img" << true;
    QTest::newRow("upper case") << "DEM.DOC" << true;
    QTest::newRow("capitalised") << "Dem.Rst" << true;
    QTest::newRow("mixed") << "dem.rDc" << true;
    QTest::newRow("no image") << "notes.txt" << false;
  }

  void openDialogListsImagesInAnyCase() {
    QFETCH(QString, file);
    QFETCH(bool, listed);
    corvamap::testing::TImageFolder folder;
    QVERIFY(QDir(folder.FilePath(".")).mkdir("sub"));  // listed whatever the filter
    QFile written(folder.FilePath(file));
    // The file stays empty: the list goes by the name alone.
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.close();
    // The window opens its dialog in the last folder used, which this makes the temporary one.
    corvamap::RememberFolderOf(written.fileName());
    corvamap::TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QStringList filters;
    QStringList shown;
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
      filters = dialog->nameFilters();
      // The subfolder serves as the sign that loading is done, since it appears even in the row
      // where the file must not.
      shown = ListedNames(*dialog, QStringLiteral("sub"));
      dialog->reject();
    });
    corvamap::testing::Click(form, "SpeedButton1");
    QCOMPARE(filters, QStringList({"IDRISI images (*.doc *.img *.rdc *.rst)", "All Files (*)"}));
    // The names are sorted, and those of the listed files come before "sub".
    QCOMPARE(shown, listed ? QStringList({file, "sub"}) : QStringList({"sub"}));
  }

  // Each file dialog opens over the middle of the window it was opened
  // from, which stands away from the screen's middle.
  void fileDialogsOpenOverTheWindow_data() {
    QTest::addColumn<TFileDialogKind>("kind");
    QTest::newRow("open") << TFileDialogKind::Open;
    QTest::newRow("save") << TFileDialogKind::Save;
    QTest::newRow("folder") << TFileDialogKind::Folder;
  }

  void fileDialogsOpenOverTheWindow() {
    QFETCH(TFileDialogKind, kind);
    QWidget window;
    // Centred near 460,320, so a dialog placed by the screen and not by the window would be
    // noticed.
    window.setGeometry(380, 260, 160, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QRect shown;
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
      shown = dialog->frameGeometry();
      dialog->reject();
    });
    // The window is not passed along, so the dialog has to find it as the active one.
    TFileDialog dialog(kind, {}, {});
    dialog.Execute();
    const QPoint offset = shown.center() - window.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("dialog at %1,%2 %3x%4")
                                                           .arg(shown.x())
                                                           .arg(shown.y())
                                                           .arg(shown.width())
                                                           .arg(shown.height())));
  }

  void openDialog() {
    corvamap::testing::TImageFolder folder;
    const QStringList filters{"IDRISI (*.doc *.img)", "All Files (*)"};
    // One object is shown twice, because the second showing has to start from the first one's
    // answer.
    TFileDialog dialog(TFileDialogKind::Open, filters, {});
    const QString absent = folder.FilePath("absent.img");
    // The file does not exist, and the name is still taken as the answer: the dialog leaves it to
    // its caller to find that out.
    const TShownFileDialog first = ExecuteAnswering(dialog, absent, filters[1]);
    QCOMPARE(first.acceptMode, QFileDialog::AcceptOpen);
    QCOMPARE(first.fileMode, QFileDialog::ExistingFiles);
    QCOMPARE(first.nameFilters, filters);
    QCOMPARE(first.selectedFilter, filters[0]);
    QCOMPARE(first.defaultSuffix, QString());
    QCOMPARE(dialog.FileName(), absent);
    const TShownFileDialog second = ExecuteAnswering(dialog, absent, filters[0]);
    // The filter and the name answered the first time are what the dialog opens on now.
    QCOMPARE(second.selectedFilter, filters[1]);
    QCOMPARE(second.preselected, QStringList{absent});
  }

  // Several names typed in quotes, as the dialog writes a selection of
  // several files.
  void openDialogTakesSeveralFiles() {
    corvamap::testing::TImageFolder folder;
    const QString first = folder.AddByteImage("a", 1, 1);
    const QString second = folder.AddByteImage("b", 1, 1);
    TFileDialog dialog(TFileDialogKind::Open, {"IDRISI (*.img)"}, {});
    // Both names are put in by a single arg() call, so a percent sign in the first path is not
    // taken for a place to fill.
    ExecuteAnswering(dialog, QStringLiteral("\"%1\" \"%2\"").arg(first, second), {});
    QCOMPARE(dialog.FileNames(), QStringList({first, second}));
    // With several files chosen, the single name is the first of them.
    QCOMPARE(dialog.FileName(), first);
  }

  // A set's folder: the chooser opens in the folder proposed, and choosing
  // at once answers that folder, kept as the last one.
  void folderDialog() {
    corvamap::testing::TImageFolder folder;
    // The image is added only for its path; the folder around it is what gets proposed.
    const QString proposed = QFileInfo(folder.AddByteImage("a", 1, 1)).absolutePath();
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QString opened;
    QString title;
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
      mode = dialog->fileMode();
      opened = dialog->directory().absolutePath();
      title = dialog->windowTitle();
      static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
    });
    // Blocks until the callback accepts, and so returns the folder the chooser opened in without
    // anything being picked.
    QCOMPARE(corvamap::ChooseFolder(QStringLiteral("Folder for the grids"), proposed), proposed);
    QCOMPARE(mode, QFileDialog::Directory);
    QCOMPARE(opened, proposed);
    QCOMPARE(title, QStringLiteral("Folder for the grids"));
    QCOMPARE(corvamap::LastFolder(), proposed);
  }

  void saveDialog() {
    corvamap::testing::TImageFolder folder;
    const QStringList filters{"Surfer (*.grd)", "All Files (*)"};
    TFileDialog dialog(TFileDialogKind::Save, filters, QStringLiteral("grd"));
    // The name is given without an extension, and the suffix "grd" completes it to result.grd.
    const TShownFileDialog first = ExecuteAnswering(dialog, folder.FilePath("result"), filters[0]);
    QCOMPARE(first.acceptMode, QFileDialog::AcceptSave);
    QCOMPARE(first.nameFilters, filters);
    QCOMPARE(first.defaultSuffix, QStringLiteral("grd"));
    // The dialog itself does not ask before an existing file is chosen.
    QVERIFY(!first.confirmsOverwrite);
    QCOMPARE(dialog.FileName(), folder.FilePath("result.grd"));
    // An existing file for the second showing: its name has to come back as the answer without a
    // question in between.
    QFile existing(folder.FilePath("old.grd"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    const TShownFileDialog second = ExecuteAnswering(dialog, existing.fileName(), filters[1]);
    // The name is offered again with the suffix added, not as it was typed.
    QCOMPARE(second.preselected, QStringList{folder.FilePath("result.grd")});
    QCOMPARE(dialog.FileName(), existing.fileName());
  }
};

QTEST_MAIN(TestDialogHooks)
#include "tst_dialog_hooks.moc"
