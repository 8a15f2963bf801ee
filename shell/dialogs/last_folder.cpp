#include "shell/dialogs/last_folder.h"

#include <QFileInfo>
#include <QSettings>

#include "engine/base/message_box.h"

namespace corvamap {

namespace {

constexpr char kLastFolderKey[] = "LastFolder";

// Named here, not by the application: tests and the program share it.
QSettings Settings() {
  const QString name = QString::fromLatin1(kApplicationTitle);
  return QSettings(name, name);
}

}  // namespace

QString LastFolder() {
  return Settings().value(QLatin1String(kLastFolderKey)).toString();
}

void RememberFolderOf(const QString& file) {
  RememberFolder(QFileInfo(file).absolutePath());
}

void RememberFolder(const QString& folder) {
  Settings().setValue(QLatin1String(kLastFolderKey), folder);
}

}  // namespace corvamap
