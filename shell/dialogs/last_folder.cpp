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
  ProgramSettings().setValue(QLatin1String(kLastFolderKey), QFileInfo(file).absolutePath());
}

}  // namespace corvamap
