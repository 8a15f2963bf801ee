#pragma once

class QObject;

namespace corvamap {

// For smoke tests that must end by themselves: when CORVAMAP_AUTO_CLOSE_MS
// is set, every that many milliseconds the modal box on top is dismissed,
// or else all windows are closed, which ends the program.
void StartAutoCloseFromEnvironment(QObject* owner);

}  // namespace corvamap
