#include "shell/dialogs/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <utility>

#include "engine/base/replaceable_hook.h"
#include "shell/dialogs/focus_keeper.h"
#include "shell/dialogs/last_folder.h"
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
    if (acceptMode() == AcceptOpen && chosen.size() == 1 &&
        !QFileInfo::exists(chosen.constFirst())) {
      QDialog::accept();
      return;
    }
    QFileDialog::accept();
  }
};

std::optional<TFileDialogAnswer> ExecFileDialog(const TFileDialogRequest& request) {
  TOpenFileDialog dialog(QApplication::activeWindow());
  new TScreenKeeper(&dialog);  // its designed size is larger than a small screen at scale 2
  if (request.Kind == TFileDialogKind::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    dialog.setFileMode(QFileDialog::ExistingFiles);
  }
  dialog.setNameFilters(request.NameFilters);
  dialog.selectNameFilter(request.SelectedFilter);
  dialog.setDefaultSuffix(request.DefaultSuffix);
  if (!request.Directory.isEmpty()) dialog.setDirectory(request.Directory);
  if (!request.FileName.isEmpty()) dialog.selectFile(request.FileName);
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
  RememberFolderOf(answer->FileNames.constFirst());
  fileNames_ = answer->FileNames;
  request_.FileName = fileNames_.constFirst();
  request_.SelectedFilter = answer->SelectedFilter;
  return true;
}

void TFileDialog::Preselect(const QString& fileName, qsizetype filterIndex) {
  request_.FileName = fileName;
  request_.SelectedFilter = request_.NameFilters.value(filterIndex);
}

}  // namespace corvamap
