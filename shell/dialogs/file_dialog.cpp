#include "shell/dialogs/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QShowEvent>
#include <utility>

#include "engine/base/replaceable_hook.h"
#include "shell/dialogs/focus_keeper.h"
#include "shell/dialogs/last_folder.h"
#include "shell/screen/screen_fit.h"
#include "shell/screen/screen_keeper.h"

namespace corvamap {

namespace {

// Qt's dialog takes several files only when they must exist. One name
// that does not exist is still accepted, as a single name always was: the
// conversion says what is wrong with it.
class TOpenFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    const QStringList chosen = selectedFiles();
    if (acceptMode() == AcceptOpen && fileMode() == ExistingFiles && chosen.size() == 1 &&
        !QFileInfo::exists(chosen.constFirst())) {
      QDialog::accept();
      return;
    }
    QFileDialog::accept();
  }

 protected:
  // Over the window it was opened from, rather than where the screen
  // keeper first put it.
  void showEvent(QShowEvent* event) override {
    QFileDialog::showEvent(event);
    if (!event->spontaneous()) CentreOnWindow(this, parentWidget());
  }
};

void SetKind(QFileDialog& dialog, TFileDialogKind kind) {
  switch (kind) {
    case TFileDialogKind::Open:
      dialog.setFileMode(QFileDialog::ExistingFiles);
      break;
    case TFileDialogKind::Save:
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setOption(QFileDialog::DontConfirmOverwrite);
      break;
    case TFileDialogKind::Folder:
      dialog.setFileMode(QFileDialog::Directory);
      dialog.setOption(QFileDialog::ShowDirsOnly);
      break;
  }
}

// A folder opens in itself; a file's folder shows with the file chosen.
void Preselect(QFileDialog& dialog, const TFileDialogRequest& request) {
  if (!request.Directory.isEmpty()) dialog.setDirectory(request.Directory);
  if (request.FileName.isEmpty()) return;
  if (request.Kind == TFileDialogKind::Folder) {
    dialog.setDirectory(request.FileName);
  } else {
    dialog.selectFile(request.FileName);
  }
}

std::optional<TFileDialogAnswer> ExecFileDialog(const TFileDialogRequest& request) {
  TOpenFileDialog dialog(QApplication::activeWindow());
  new TScreenKeeper(&dialog);  // its designed size is larger than a small screen at scale 2
  // Qt's own dialog everywhere: it matches "*.doc" in any case, as DOS and
  // Windows machines leave "DEM.DOC", where a desktop's dialog would not;
  // and a desktop's dialog would be placed and sized by that desktop.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  SetKind(dialog, request.Kind);
  if (!request.Title.isEmpty()) dialog.setWindowTitle(request.Title);
  if (!request.NameFilters.isEmpty()) {
    dialog.setNameFilters(request.NameFilters);
    dialog.selectNameFilter(request.SelectedFilter);
  }
  dialog.setDefaultSuffix(request.DefaultSuffix);
  Preselect(dialog, request);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return TFileDialogAnswer{dialog.selectedFiles(), dialog.selectedNameFilter()};
}

TReplaceableHook<FileDialogHook>& Hook() {
  static TReplaceableHook<FileDialogHook> hook(ExecFileDialog);
  return hook;
}

}  // namespace

FileDialogHook SetFileDialogHook(FileDialogHook hook) {
  return Hook().Set(std::move(hook));
}

TFileDialog::TFileDialog(TFileDialogKind kind, const QStringList& nameFilters,
                         const QString& defaultSuffix) {
  request_.Kind = kind;
  request_.NameFilters = nameFilters;
  request_.DefaultSuffix = defaultSuffix;
  request_.SelectedFilter = nameFilters.value(0);
}

bool TFileDialog::Execute() {
  const TFocusKeeper focus;
  request_.Directory = LastFolder();
  const std::optional<TFileDialogAnswer> answer = Hook().Get()(request_);
  if (!answer || answer->FileNames.isEmpty()) return false;
  if (request_.Kind == TFileDialogKind::Folder) {
    RememberFolder(answer->FileNames.constFirst());
  } else {
    RememberFolderOf(answer->FileNames.constFirst());
  }
  fileNames_ = answer->FileNames;
  request_.FileName = fileNames_.constFirst();
  request_.SelectedFilter = answer->SelectedFilter;
  return true;
}

void TFileDialog::Preselect(const QString& fileName, qsizetype filterIndex) {
  request_.FileName = fileName;
  request_.SelectedFilter = request_.NameFilters.value(filterIndex);
}

QString ChooseFolder(const QString& title, const QString& proposed) {
  TFileDialog dialog(TFileDialogKind::Folder, {}, {});
  dialog.SetTitle(title);
  dialog.Preselect(proposed, 0);
  return dialog.Execute() ? dialog.FileName() : QString();
}

}  // namespace corvamap
