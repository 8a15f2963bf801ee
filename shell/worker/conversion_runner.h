#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace corvamap {

// Runs `convert` on a worker thread while this, the user-interface thread,
// keeps handling events, and returns when it has ended. `window` takes no
// input meanwhile. After half a second the modal "Converting" dialog shows
// `imageName` and the progress; its Cancel asks the engine to stop. Message
// boxes raised on the worker are shown here, in order, and the worker waits
// for each. An error raised by `convert` is raised again here; a cancelled
// conversion returns quietly. The focus goes back where it was. When no
// worker can start, `convert` runs on this thread: no dialog shows, but boxes
// and errors come out the same.
void RunConversion(QWidget* window, const QString& imageName, const std::function<void()>& convert);

// Names what is in hand in the "Converting" dialog; callable from the worker.
using ConvertingName = std::function<void(const QString& text)>;

// As above, for a conversion of several steps: `convert` may rename the
// dialog's text as it goes.
void RunConversion(QWidget* window, const QString& imageName,
                   const std::function<void(const ConvertingName& rename)>& convert);

}  // namespace corvamap
