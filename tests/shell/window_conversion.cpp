// For shell_interrupt: converts IMAGE into a Surfer 7 GRID through the
// window, as the program would (its interrupt cleanup, the open and save
// dialogs, Convert on a worker), then waits for a signal to end it.
#include <unistd.h>

#include <QApplication>
#include <cstdio>

#include "engine/base/interrupt_cleanup.h"
#include "shell/window/main_form.h"
#include "shell_fixture.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  corvamap::InstallInterruptCleanup();
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  corvamap::testing::TDialogScript dialogs;
  dialogs.Choose(QString::fromLocal8Bit(argv[1]));
  dialogs.Choose(QString::fromLocal8Bit(argv[2]), QStringLiteral("Surfer 7 binary grid (*.grd)"));
  corvamap::TForm1 form;
  corvamap::testing::Click(form, "SpeedButton1");
  corvamap::testing::Click(form, "SpeedButton2");
  corvamap::testing::Click(form, "BitBtn1");
  std::fputs("converted\n", stderr);
  ::alarm(60);  // no signal came: end all the same
  for (;;) ::pause();
}
