#include "engine/reading/ascii_cells.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/cancel.h"
#include "engine/base/errors.h"
#include "engine/base/in_out_result.h"
#include "engine/base/progress.h"
#include "engine/reading/number_tokens.h"
#include "engine/reading/text_reading.h"
#include "engine/reading/token_scanner.h"

namespace corvamap {

namespace {

// Below this much buffered text, numbers are read one by one.
constexpr std::size_t kParallelText = std::size_t{1} << 16;

// Where the text up to its last blank ends; 0 when it has none.
std::size_t EndAfterLastBlank(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && !IsBlank(text[end - 1])) --end;
  return end;
}

struct TParsed {
  std::int64_t count = 0;                           // numbers stored
  TRealTokenResult failure = TRealTokenResult::Ok;  // what stopped it, if a bad token did
};

// The tokens of text that starts at a token and ends at a blank, by the
// rules of ReadSingleValue; at most `limit` of them.
TParsed ParseText(std::string_view text, float* out, std::int64_t limit) {
  TParsed parsed;
  std::size_t at = 0;
  while (parsed.count < limit) {
    const std::string_view token = ScanToken(text, at, kRealTokenLength);
    if (token.empty()) break;
    parsed.failure = ConvertRealToken(token, out[parsed.count]);
    if (parsed.failure != TRealTokenResult::Ok) break;
    ++parsed.count;
  }
  return parsed;
}

TFileFailure NotANumberIn(const TTextFile& image) {
  return {image.Path(), TFailureCause::NotANumber};
}

void RaiseFailure(TRealTokenResult failure, const TTextFile& image) {
  if (failure == TRealTokenResult::Overflow) throw EOverflow();
  if (failure == TRealTokenResult::Invalid) {
    throw EInOutError(kInvalidNumericInput, NotANumberIn(image));
  }
}

// CheckInOut, a word that is no number named as the image's.
void CheckCells(const TTextFile& image) {
  std::optional<TFileFailure> failure = PendingInOutFailure();
  const int code = IOResult();
  if (code == 0) return;
  if (!failure && code == kInvalidNumericInput) failure = NotANumberIn(image);
  if (failure) throw EInOutError(code, std::move(*failure));
  throw EInOutError(code);
}

// Reads the numbers of the buffered text up to its last blank; returns
// how many were stored.
std::int64_t ReadBuffered(TTextFile& image, std::string_view text, std::size_t usable, float* cells,
                          std::int64_t limit, std::vector<float>& second) {
  std::size_t split = usable / 2;
  while (split < usable && !IsBlank(text[split])) ++split;
  // At most one number in two characters: a digit and a blank.
  second.resize(std::min<std::size_t>(static_cast<std::size_t>(limit), (usable - split) / 2 + 1));
  TParsed secondParsed;
  const auto parseSecond = [&] {
    secondParsed = ParseText(text.substr(split, usable - split), second.data(),
                             static_cast<std::int64_t>(second.size()));
  };
  std::optional<std::thread> worker;
  try {
    worker.emplace(parseSecond);
  } catch (const std::system_error&) {
    // A process limit refused the thread: this one parses both halves.
  }
  const TParsed firstParsed = ParseText(text.substr(0, split), cells, limit);
  if (worker) {
    worker->join();
  } else {
    parseSecond();
  }
  RaiseFailure(firstParsed.failure, image);
  const std::int64_t wanted = std::min(secondParsed.count, limit - firstParsed.count);
  std::copy_n(second.begin(), wanted, cells + firstParsed.count);
  if (wanted < limit - firstParsed.count) RaiseFailure(secondParsed.failure, image);
  image.Skip(usable);
  return firstParsed.count + wanted;
}

}  // namespace

std::int64_t TAsciiCellReader::Read(float* cells, std::int64_t limit) {
  std::int64_t i = 0;
  while (i < limit) {
    const int next = image_.Peek();
    CheckCells(image_);
    if (next == TTextFile::kEnd) break;
    std::size_t buffered = 0;
    const char* text = image_.Buffered(buffered);
    // Text ending at a blank holds at most a number in two characters: no
    // more is parsed than `limit` takes, so none is lost.
    const auto most = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(buffered), 2 * (limit - i)));
    const std::string_view view(text, most);
    const std::size_t usable = EndAfterLastBlank(view);
    if (usable >= kParallelText) {
      const std::int64_t stored = ReadBuffered(image_, view, usable, cells + i, limit - i, second_);
      i += stored;
      if (stored > 0) break;
    } else {
      cells[i++] = ReadSingleValue(image_);
      CheckCells(image_);
    }
  }
  return i;
}

void ReadAsciiCells(TTextFile& image, float* cells, std::int64_t count) {
  TAsciiCellReader reader(image);
  for (std::int64_t i = 0; i < count;) {
    CheckCancel();
    const std::int64_t read = reader.Read(cells + i, count - i);
    if (read == 0) return;
    i += read;
    ReportProgress(kAsciiReadShare * static_cast<double>(i) / static_cast<double>(count));
  }
}

}  // namespace corvamap
