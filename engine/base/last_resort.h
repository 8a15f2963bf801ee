#pragma once

namespace corvamap {

// The last resort of both programs, for an exception no other handler
// took (a refused thread, a bug): it never ends the process unreported.

// Reports the exception being handled, of whatever kind, as the standard
// exception report's one line on stderr and returns kExitFailed. Called
// from a catch (...) around a program's whole work, after unwinding.
int ReportUnhandledException() noexcept;

// Makes an exception that would end the process uncaught (one leaving a
// thread's function or a noexcept one) print the same line and end the
// process with kExitFailed; std::terminate without an exception still
// aborts. Programs call this once at start.
void InstallLastResortReport();

}  // namespace corvamap
