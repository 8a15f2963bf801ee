/*
 * Backs the window tests with real files and scripted dialogs, so that a test can press the
 * window's buttons without a user. Image folders write a small header and its cells to disk, and
 * the path they return is what a test queues in a dialog script. The script replaces the file
 * dialog hook while it lives and hands out queued answers in order, so an answer has to be queued
 * before the click that opens its dialog. Afterwards the test reads labels and edits by object
 * name, and the written grid line by line.
 */
#include "shell_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <string>
#include <utility>

#include "crs/in_process_systems.h"
#include "crs/system_resolver.h"
#include "engine/base/conversion_job.h"
#include "test_support.h"

namespace corvamap::testing {

namespace {

// The window's tests resolve coordinate systems as the window does, in
// process, from before their first window.
const bool kSystemsInProcess = [] {
  // Runs during static initialisation, before main; the variable exists only to carry this call.
  UseSystems(InProcessSystems());
  return true;
}();

QByteArray DocText(const QString& title, int columns, int rows, const QString& low,
                   const QString& high, const QString& dataType) {
  TDocFile doc;
  doc.title = title.toStdString();
  doc.dataType = dataType.toStdString();
  doc.columns = std::to_string(columns);
  doc.rows = std::to_string(rows);
  doc.minValue = low.toStdString();
  doc.maxValue = high.toStdString();
  return QByteArray::fromStdString(doc.Text());
}

QByteArray NumberedCells(int count) {
  QByteArray cells;
  // Cell values wrap at a byte: cell 255 holds 255, cell 256 holds 0 and cell 257 holds 1.
  for (int i = 1; i <= count; ++i) cells.append(static_cast<char>(i % 256));
  return cells;
}

bool WriteFile(const QString& path, const QByteArray& data) {
  QFile file(path);
  // A short write counts as failure too, not just a file that cannot be opened.
  return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

}  // namespace

QString TImageFolder::AddByteImage(const QString& name, int columns, int rows, const QString& low,
                                   const QString& high, const QString& dataType) {
  const QString base = FilePath(name);
  // The header is written first; if either file fails, the null string returned tells the caller
  // that there is no image.
  if (!WriteFile(base + QStringLiteral(".doc"),
                 DocText(name, columns, rows, low, high, dataType)) ||
      !WriteFile(base + QStringLiteral(".img"), NumberedCells(columns * rows))) {
    return {};
  }
  return base + QStringLiteral(".img");
}

QStringList ReadLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
  // A file ending in CR LF splits into one empty piece too many: "a", "b" and "" for two lines.
  // Splitting gives at least one piece even for an empty file, so constLast() has something to
  // read.
  if (lines.constLast().isEmpty()) lines.removeLast();
  return lines;
}

QString ControlText(const QWidget* control) {
  // A null control fails every cast and gives an empty string, the same as a widget of another
  // kind.
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (auto* spin = qobject_cast<const QSpinBox*>(control)) return spin->text();
  if (auto* box = qobject_cast<const QComboBox*>(control)) return box->currentText();
  return {};
}

QString ControlText(const QWidget& window, const char* name) {
  return ControlText(window.findChild<QWidget*>(QLatin1String(name)));
}

void Click(const QWidget& window, const char* name) {
  // The name must be that of a button in the window, since the result of the search is used at
  // once.
  window.findChild<QAbstractButton*>(QLatin1String(name))->click();
}

QStringList TQtBoxRecorder::Texts() const {
  QStringList texts;
  for (const std::string& text : TBoxRecorder::Texts()) {
    texts.append(QString::fromStdString(text));
  }
  return texts;
}

// The hook holds this object's address, which is why the class cannot be copied. The two queues
// are declared before previous_, so they exist by the time the hook is installed.
TDialogScript::TDialogScript()
    : previous_(SetFileDialogHook(
          [this](const TFileDialogRequest& request) { return Answer(request); })) {}

TDialogScript::~TDialogScript() {
  SetFileDialogHook(std::move(previous_));
}

void TDialogScript::Choose(const QString& fileName, const QString& filter) {
  answers_.push_back(TFileDialogAnswer{{fileName}, filter});
}

void TDialogScript::ChooseSeveral(const QStringList& fileNames) {
  answers_.push_back(TFileDialogAnswer{fileNames, {}});
}

void TDialogScript::Cancel() {
  answers_.push_back(std::nullopt);
}

std::optional<TFileDialogAnswer> TDialogScript::Answer(const TFileDialogRequest& request) {
  // Recorded before the queue is looked at, so unscripted dialogs appear in Requests() as well.
  requests_.push_back(request);
  if (answers_.empty()) return std::nullopt;
  std::optional<TFileDialogAnswer> answer = answers_.front();
  answers_.pop_front();
  // An empty filter means the user left it alone, so the one the dialog opened on is reported.
  if (answer && answer->SelectedFilter.isEmpty()) answer->SelectedFilter = request.SelectedFilter;
  return answer;
}

}  // namespace corvamap::testing
