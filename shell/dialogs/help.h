#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace corvamap {

// The application's help file. It names the help document: the same name
// with the extension ".html".
inline constexpr char kHelpFileName[] = "Corvamap.hlp";

void SetHelpFile(const QString& name);
QString HelpFile();
QString HelpDocumentName();

// Folders searched for the help document: by default "help" next to the
// program (the build tree) and the installed data folder. An empty list
// restores the default.
void SetHelpDirectories(const QStringList& directories);
QStringList HelpDirectories();

// The help document's full path, or an empty string when none is found.
QString FindHelpDocument();

// Shows the help at its contents in the help window of `owner`, creating it
// the first time. A missing document is reported in an error box.
void ShowHelpContents(QWidget* owner);

}  // namespace corvamap
