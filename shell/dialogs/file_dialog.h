#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace corvamap {

enum class TFileDialogKind { Open, Save, Folder };

// What a file dialog is asked to show.
struct TFileDialogRequest {
  TFileDialogKind Kind = TFileDialogKind::Open;
  QStringList NameFilters;
  QString DefaultSuffix;
  QString Title;           // empty: the dialog's own
  QString FileName;        // preselected name, for a folder the folder; empty at first
  QString SelectedFilter;  // preselected filter
  QString Directory;       // where it starts without a preselected path: the last folder
};

struct TFileDialogAnswer {
  QStringList FileNames;  // one to save; one or more to open
  QString SelectedFilter;
};

// Every file dialog goes through one replaceable hook so tests can answer
// it; no answer means cancelled.
using FileDialogHook = std::function<std::optional<TFileDialogAnswer>(const TFileDialogRequest&)>;

// Installs a hook and returns the one it replaces. An empty hook restores
// the default: Qt's own modal file dialog, centred on the active window,
// whose name filters match in any case.
FileDialogHook SetFileDialogHook(FileDialogHook hook);

// A file dialog that reopens on the name and filter last chosen in it; the
// folder of what is chosen is kept as the last folder (last_folder.h).
class TFileDialog {
 public:
  TFileDialog(TFileDialogKind kind, const QStringList& nameFilters, const QString& defaultSuffix);

  // Shows the dialog; false when cancelled, which changes nothing.
  bool Execute();
  void SetTitle(const QString& title) { request_.Title = title; }
  // The name and filter the dialog opens on next.
  void Preselect(const QString& fileName, qsizetype filterIndex);
  const QString& FileName() const { return request_.FileName; }
  // All the files last chosen: an open dialog takes several, the first of
  // which is FileName().
  const QStringList& FileNames() const { return fileNames_; }
  // The position of the filter last chosen among the name filters.
  qsizetype FilterIndex() const { return request_.NameFilters.indexOf(request_.SelectedFilter); }

 private:
  TFileDialogRequest request_;
  QStringList fileNames_;
};

// A folder chooser titled `title`, opened in `proposed`: the folder
// chosen, or an empty string when cancelled.
QString ChooseFolder(const QString& title, const QString& proposed);

}  // namespace corvamap
