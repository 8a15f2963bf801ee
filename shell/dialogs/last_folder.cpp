/*
 * Keeps one folder in the program's settings store, opening the store anew on each call.
 */
#include "shell/dialogs/last_folder.h"

#include <QFileInfo>

#include "shell/dialogs/settings_store.h"

namespace corvamap {

namespace {

constexpr char kLastFolderKey[] = "LastFolder";

}  // namespace

QString LastFolder() {
  return ProgramSettings().value(QLatin1String(kLastFolderKey)).toString();
}

void RememberFolderOf(const QString& file) {
  // absolutePath() drops the file name and resolves a relative path, so the entry does not depend
  // on the current folder.
  RememberFolder(QFileInfo(file).absolutePath());
}

void RememberFolder(const QString& folder) {
  ProgramSettings().setValue(QLatin1String(kLastFolderKey), folder);
}

}  // namespace corvamap
