/*
 * Opens the settings store with the application title as both organization and program name.
 */
#include "shell/dialogs/settings_store.h"

#include "engine/base/message_box.h"

namespace corvamap {

QSettings ProgramSettings() {
  const QString name = QString::fromLatin1(kApplicationTitle);
  return QSettings(name, name);
}

}  // namespace corvamap
