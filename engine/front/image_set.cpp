#include "engine/front/image_set.h"

#include <sys/stat.h>

#include <optional>

#include "engine/base/in_out_result.h"
#include "engine/base/message_box.h"
#include "engine/base/path_rules.h"
#include "engine/base/report_errors.h"

namespace corvamap {

bool IsExistingFolder(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string GridPathInFolder(const std::string& folder, const std::string& gridBeside) {
  const std::string name = FileNamePart(gridBeside);
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

std::vector<TImageFailure> ConvertEachImage(
    std::size_t count, const std::function<void(std::size_t index)>& convertOne) {
  std::optional<std::string> firstMessage;
  MessageBoxHook shown;
  shown = SetMessageBoxHook([&](const TMessageBox& box) {
    if (!firstMessage) firstMessage = box.Text;
    shown(box);
  });
  std::vector<TImageFailure> failures;
  try {
    for (std::size_t index = 0; index < count; ++index) {
      firstMessage.reset();
      if (!RunReportingErrors([&] { convertOne(index); })) {
        failures.push_back({index, firstMessage.value_or("")});
      }
      IOResult();
    }
  } catch (...) {
    SetMessageBoxHook(shown);
    throw;
  }
  SetMessageBoxHook(shown);
  return failures;
}

}  // namespace corvamap
