// corvamap: the desktop program converting IDRISI images into Surfer grids.
#include <QApplication>
#include <string>
#include <vector>

#include "crs/in_process_systems.h"
#include "engine/base/exit_status.h"
#include "engine/base/file_failure.h"
#include "engine/base/message_box.h"
#include "engine/front/program_main.h"
#include "engine/numbers/locale_float.h"
#include "shell/arguments/images_to_open.h"
#include "shell/arguments/window_arguments.h"
#include "shell/arguments/window_usage.h"
#include "shell/dialogs/auto_close.h"
#include "shell/dialogs/dialog_message_box.h"
#include "shell/dialogs/help.h"
#include "shell/screen/window_system.h"
#include "shell/widgets/pictures.h"
#include "shell/window/main_form.h"

namespace {

using corvamap::TWindowArguments;
using corvamap::TWindowRequest;

// A batch that converted during the form's construction returns success before any window or event
// loop. A failed batch still shows the window, and its failure replaces the event loop's status
// once that ends.
int RunWindow(char** argv, const TWindowArguments& command) {
  using corvamap::TForm1;
  // Qt gets no command-line options: the arguments are the window's own.
  int qtArgc = 1;
  // QApplication keeps a reference to qtArgc, so the variable must outlive it. The count of 1 lets
  // Qt see the program name alone.
  QApplication app(qtArgc, argv);
  QApplication::setApplicationName(QString::fromLatin1(corvamap::kApplicationTitle));
  QApplication::setWindowIcon(corvamap::ApplicationIcon());
  corvamap::SetHelpFile(QString::fromLatin1(corvamap::kHelpFileName));
  // The hook and the hint are in place before the form is built, because its constructor may
  // already run a conversion that has something to report.
  corvamap::SetMessageBoxHook(corvamap::ShowDialogMessageBox);
  corvamap::SetWriteElsewhereHint("save the grid in another folder");
  corvamap::StartAutoCloseFromEnvironment(&app);

  const bool open = command.request == TWindowRequest::Open;
  // With Open the form gets an empty list, so the operands are not taken for a batch; they are
  // opened once the window shows.
  TForm1 form1(open ? std::vector<std::string>{} : command.operands);
  if (form1.BatchOutcome() == TForm1::TBatchOutcome::Converted) return corvamap::kExitSuccess;
  form1.show();
  if (open) form1.OpenImages(corvamap::ImagesToOpen(command.operands));
  const int status = app.exec();
  if (form1.BatchOutcome() == TForm1::TBatchOutcome::Failed) return corvamap::kExitFailed;
  return status;
}

int Run(int argc, char** argv) {
  const TWindowArguments command =
      corvamap::ParseWindowArguments(std::vector<std::string>(argv + 1, argv + argc));
  // Requests that only print, and wrong arguments, return here, before Qt or the conversion set-up
  // is touched.
  switch (command.request) {
    case TWindowRequest::Help:
      return corvamap::PrintWindowHelp(argv);
    case TWindowRequest::Version:
      return corvamap::PrintWindowVersion();
    case TWindowRequest::Wrong:
      return corvamap::ReportWrongArguments(command.problem);
    case TWindowRequest::Start:
    case TWindowRequest::Open:
      break;
  }
  // Done before the paths part, so conversions with and without a window start from the same
  // set-up.
  corvamap::UseSystems(corvamap::InProcessSystems());
  corvamap::TakeDecimalSeparatorFromEnvironment();
  if (corvamap::HasWindowSystem()) return RunWindow(argv, command);
  // Opening images needs a window, while a plain start can still work through its operands without
  // one.
  if (command.request == TWindowRequest::Open) return corvamap::ReportNoWindowSystem();
  return corvamap::RunWithoutWindowSystem(command.operands);
}

}  // namespace

int main(int argc, char** argv) {
  return corvamap::RunProgram(Run, argc, argv);
}
