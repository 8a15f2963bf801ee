#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <optional>
#include <vector>

#include "box_recorder.h"
#include "engine/base/message_box.h"
#include "shell/dialogs/file_dialog.h"

class QWidget;

namespace corvamap::testing {

// A temporary folder of small IDRISI byte images.
class TImageFolder {
 public:
  // Writes NAME.doc and NAME.img: `columns` x `rows` cells numbered 1, 2, ...
  // row by row, with the value range `low` to `high`. Returns the .img path.
  // `dataType` is the header's data-type text.
  QString AddByteImage(const QString& name, int columns, int rows, const QString& low = "0",
                       const QString& high = "255", const QString& dataType = "byte");
  QString FilePath(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

// The lines of a text file with CR LF line ends; empty when it is missing.
QStringList ReadLines(const QString& path);

// Records every message box; their texts as Qt strings.
class TQtBoxRecorder : public TBoxRecorder {
 public:
  QStringList Texts() const;
};

// Answers file dialogs from a script, while it lives, and keeps what each
// was asked to show. An unscripted dialog is cancelled.
class TDialogScript {
 public:
  TDialogScript();
  ~TDialogScript();
  TDialogScript(const TDialogScript&) = delete;
  TDialogScript& operator=(const TDialogScript&) = delete;

  // Without a filter the dialog answers with the one it was opened on.
  void Choose(const QString& fileName, const QString& filter = {});
  void ChooseSeveral(const QStringList& fileNames);
  void Cancel();
  const std::vector<TFileDialogRequest>& Requests() const { return requests_; }

 private:
  std::optional<TFileDialogAnswer> Answer(const TFileDialogRequest& request);

  std::deque<std::optional<TFileDialogAnswer>> answers_;
  std::vector<TFileDialogRequest> requests_;
  FileDialogHook previous_;
};

// The text a label, button or edit shows.
QString ControlText(const QWidget* control);
QString ControlText(const QWidget& window, const char* name);

// Clicks the named button of `window`.
void Click(const QWidget& window, const char* name);

}  // namespace corvamap::testing
