/*
 * Finds the help document and shows it in a window. One static object holds the help file's name
 * and the folder list; the setters write it and the other functions work from it afresh on each
 * call, so a change takes effect at the next lookup. ShowHelpContents searches first and touches
 * the window only when a document was found; otherwise an error box tells what was sought and
 * where.
 */
#include "shell/dialogs/help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

#include "engine/base/message_box.h"
#include "shell/dialogs/help_window.h"

namespace corvamap {

namespace {

struct THelpSettings {
  QString file;
  QStringList directories;
};

THelpSettings& Settings() {
  static THelpSettings settings;
  return settings;
}

void ReportMissingDocument() {
  const QString text =
      QCoreApplication::translate("Help",
                                  "Cannot show the help: %1 (the help file %2) is in none of "
                                  "these folders:\n%3")
          .arg(HelpDocumentName(), HelpFile(), HelpDirectories().join(QLatin1Char('\n')));
  ShowMessageBox({kApplicationTitle, text.toStdString(), TBoxIcon::Error});
}

}  // namespace

void SetHelpFile(const QString& name) {
  Settings().file = name;
}

QString HelpFile() {
  return Settings().file;
}

QString HelpDocumentName() {
  // Only the last extension is dropped: "Corvamap.hlp" gives "Corvamap.html".
  return QFileInfo(HelpFile()).completeBaseName() + QStringLiteral(".html");
}

void SetHelpDirectories(const QStringList& directories) {
  Settings().directories = directories;
}

QStringList HelpDirectories() {
  if (!Settings().directories.isEmpty()) return Settings().directories;
  // applicationDirPath() needs an existing application object.
  const QDir programDir(QCoreApplication::applicationDirPath());
  return {programDir.filePath(QStringLiteral("help")),
          QDir::cleanPath(programDir.filePath(QStringLiteral(CORVAMAP_INSTALLED_HELP_DIR)))};
}

QString FindHelpDocument() {
  for (const QString& directory : HelpDirectories()) {
    const QFileInfo document(QDir(directory), HelpDocumentName());
    // The first folder with the document wins, so the order of HelpDirectories is the order of
    // preference.
    if (document.isFile()) return document.absoluteFilePath();
  }
  return {};
}

void ShowHelpContents(QWidget* owner) {
  const QString document = FindHelpDocument();
  if (document.isEmpty()) {
    ReportMissingDocument();
    return;
  }
  // The window is a child of its owner, so later calls find it here and reuse it.
  auto* window = owner->findChild<THelpWindow*>();
  if (window == nullptr) window = new THelpWindow(owner);
  window->ShowContents(QUrl::fromLocalFile(document));
}

}  // namespace corvamap
