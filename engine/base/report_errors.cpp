/*
 * Turns an engine error or exhausted memory into a message and a false result; exceptions of other
 * types pass through to the caller.
 */
#include "engine/base/report_errors.h"

#include <new>

#include "engine/base/errors.h"
#include "engine/base/message_box.h"

namespace corvamap {

bool RunReportingErrors(const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const Exception& error) {
    ShowExceptionReport(error.what(), ErrorDetail(error));
  } catch (const std::bad_alloc&) {
    ShowExceptionReport(EOutOfMemory().what());
  }
  return false;
}

}  // namespace corvamap
