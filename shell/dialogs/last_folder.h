#pragma once

#include <QString>

namespace corvamap {

// The folder of the file last chosen in a file dialog or dropped, kept in
// the platform's settings store so that the dialogs start there again after
// a restart; empty when none was kept.
QString LastFolder();
void RememberFolderOf(const QString& file);
void RememberFolder(const QString& folder);

}  // namespace corvamap
