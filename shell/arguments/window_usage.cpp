/*
 * Answers the command lines that need no window: prints the usage, the version or a usage error
 * and returns the matching exit status. The usage is a fixed text followed by one line computed at
 * run time, which tells where the help document was found or which folders were searched. That
 * lookup needs the program's folder and the help file's name, so PrintWindowHelp prepares both
 * before it prints.
 */
#include "shell/arguments/window_usage.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>

#include "engine/base/exit_status.h"
#include "shell/dialogs/help.h"

namespace corvamap {

namespace {

constexpr const char* kUsage =
    "Usage: corvamap [IMAGE [MIN MAX]]\n"
    "  or:  corvamap --open FILE...\n"
    "  or:  corvamap --help | --version\n"
    "Without arguments, opens the window. IMAGE [MIN MAX] converts the IDRISI\n"
    "image into a Surfer grid beside it as corvamap-cli does, without the window;\n"
    "a failed run shows the error, then the window (without a display: the error\n"
    "on stderr). Any other count of arguments opens the window.\n"
    "\n"
    "      --open FILE...  open the window with the image FILEs chosen as if dropped\n"
    "                      on it (several: a set); converts nothing; needs a display\n"
    "      --help          show this help and exit\n"
    "      --version       show the version and exit\n"
    "      --              end of options: IMAGE [MIN MAX] follows; an IMAGE named\n"
    "                      -x is also reached as ./-x\n"
    "\n"
    "Exit status: 0 converted or the window closed, 1 a conversion failed,\n"
    "2 wrong arguments or no display for the window.\n"
    "\n";

// The help page found, or where it was looked for.
QString HelpPageLine() {
  const QString found = FindHelpDocument();
  if (!found.isEmpty()) return QStringLiteral("Help page: %1\n").arg(found);
  QStringList folders;
  for (const QString& folder : HelpDirectories()) folders << QDir::toNativeSeparators(folder);
  return QStringLiteral("Help page: %1 is in none of %2\n")
      .arg(HelpDocumentName(), folders.join(QStringLiteral(", ")));
}

}  // namespace

int PrintWindowHelp(char** argv) {
  // The help page is looked for next to the program, which only a Qt
  // application knows; a core one needs no display.
  int qtArgc = 1;
  // QCoreApplication keeps a reference to qtArgc, so the variable must outlive it. A count of 1
  // shows Qt the program name alone and none of the user's options.
  const QCoreApplication application(qtArgc, argv);
  // HelpDocumentName derives the page's name from this one, so it must be set before HelpPageLine
  // runs.
  SetHelpFile(QString::fromLatin1(kHelpFileName));
  std::fputs(kUsage, stdout);
  std::fputs(HelpPageLine().toLocal8Bit().constData(), stdout);
  return kExitSuccess;
}

int PrintWindowVersion() {
  // The literals are joined at compile time, so the macro must itself be a string literal.
  std::puts("corvamap " CORVAMAP_VERSION);
  return kExitSuccess;
}

int ReportWrongArguments(const std::string& problem) {
  // The problem is an argument of %s, never the format, so a percent sign the user typed is
  // printed as it stands.
  std::fprintf(stderr, "corvamap: %s\n", problem.c_str());
  std::fputs("Try 'corvamap --help' for more information.\n", stderr);
  return kExitUsage;
}

}  // namespace corvamap
