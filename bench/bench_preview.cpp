// Benchmark of the window's preview: the time and the extra peak memory of
// SampleImagePreview, each run in a fresh child process (this program
// started with --preview), so that its peak resident memory is its own.
//
//   bench_preview [--runs N] [--size N] [--stream-size N] [--ascii-size N]
//                 [--room N] [--dir PATH]
//
// A real binary image of --size squared cells (16384: 1 GiB) is previewed
// cold, its pages dropped from the cache first (fsync, then
// POSIX_FADV_DONTNEED), and warm; a packed image of --stream-size squared
// and an ASCII image of --ascii-size squared in their one pass. The images
// go into a folder made under --dir (default: the temporary folder) and are
// removed at the end.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "engine/base/image_files.h"
#include "engine/base/image_layout.h"
#include "engine/front/image_header.h"
#include "engine/front/image_preview.h"
#include "synthetic_images.h"

namespace {

using Clock = std::chrono::steady_clock;

struct TMeasure {
  double seconds = 0;
  double extraMiB = 0;
};

double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Writes the image's pages out and drops them from the page cache.
void DropCachedPages(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0 || ::fsync(fd) != 0 || ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) != 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
  ::close(fd);
}

// The child: reads the header as the window does, then times the preview.
int PreviewInThisProcess(const std::string& base, int room, bool cold) {
  corvamap::TConversionJob job;
  job.InputBase = base;
  job.Layout = corvamap::ChooseLayout(base);
  try {
    corvamap::ReadImageHeader(job);
    job.Contract = 1;
    if (cold) DropCachedPages(corvamap::ImagePath(job));
    const double before = PeakMiB();
    const auto start = Clock::now();
    const auto preview = corvamap::SampleImagePreview(job, {room, room}, {});
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!preview || preview->Cells.empty()) return 1;
    std::printf("%.6f %.3f\n", seconds, PeakMiB() - before);
  } catch (const corvamap::Exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}

TMeasure PreviewInChild(const std::string& self, const std::string& base, int room, bool cold) {
  const std::string command = "'" + self + "' --preview '" + base + "' " + std::to_string(room) +
                              (cold ? " cold" : " warm");
  FILE* child = ::popen(command.c_str(), "r");
  TMeasure measure;
  if (child == nullptr || std::fscanf(child, "%lf %lf", &measure.seconds, &measure.extraMiB) != 2 ||
      ::pclose(child) != 0) {
    std::fprintf(stderr, "the preview of %s failed\n", base.c_str());
    std::exit(1);
  }
  return measure;
}

struct TOptions {
  int runs = 3;
  int size = 16384;
  int streamSize = 16384;
  int asciiSize = 4096;
  int room = 512;
  std::filesystem::path dir = std::filesystem::temp_directory_path();
};

TOptions ParseOptions(int argc, char** argv) {
  TOptions options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (name == "--runs") options.runs = std::atoi(argv[i + 1]);
    if (name == "--size") options.size = std::atoi(argv[i + 1]);
    if (name == "--stream-size") options.streamSize = std::atoi(argv[i + 1]);
    if (name == "--ascii-size") options.asciiSize = std::atoi(argv[i + 1]);
    if (name == "--room") options.room = std::atoi(argv[i + 1]);
    if (name == "--dir") options.dir = argv[i + 1];
  }
  return options;
}

const corvamap::bench::TImageKind& Kind(const char* name) {
  for (const auto& kind : corvamap::bench::kImageKinds) {
    if (std::strcmp(kind.name, name) == 0) return kind;
  }
  std::abort();
}

std::uintmax_t ImageBytes(const std::string& base) {
  for (const char* extension : {".img", ".rst"}) {
    if (std::filesystem::exists(base + extension))
      return std::filesystem::file_size(base + extension);
  }
  return 0;
}

void RemoveImage(const std::string& base) {
  for (const char* extension : {".doc", ".img", ".rdc", ".rst"}) {
    std::filesystem::remove(base + extension);
  }
}

// One row: the median time and the largest extra peak of the runs.
void PrintRow(const std::string& self, const std::string& base, const char* name, int size,
              int room, bool cold, int runs) {
  std::vector<double> seconds;
  double extra = 0;
  for (int run = 0; run < runs; ++run) {
    const TMeasure measure = PreviewInChild(self, base, room, cold);
    seconds.push_back(measure.seconds);
    extra = std::max(extra, measure.extraMiB);
  }
  std::sort(seconds.begin(), seconds.end());
  std::printf("%-8s %6d %10.1f %6d %-5s %9.3f %10.1f\n", name, size,
              static_cast<double>(ImageBytes(base)) / (1 << 20), room, cold ? "cold" : "warm",
              seconds[seconds.size() / 2], extra);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--preview") {
    return PreviewInThisProcess(argv[2], std::atoi(argv[3]), std::string(argv[4]) == "cold");
  }
  const TOptions options = ParseOptions(argc, argv);
  const std::string self = std::filesystem::canonical("/proc/self/exe");
  const std::filesystem::path dir = options.dir / ("corvamap-preview-" + std::to_string(getpid()));
  const auto side = static_cast<std::uintmax_t>(options.size);
  const std::uintmax_t needed = 4 * side * side + (std::uintmax_t{1} << 30);
  if (std::filesystem::space(options.dir).available < needed) {
    std::fprintf(stderr, "%s has too little room for the images\n", options.dir.c_str());
    return 1;
  }
  std::filesystem::create_directories(dir);
  std::printf("%-8s %6s %10s %6s %-5s %9s %10s\n", "image", "size", "file MiB", "room", "cache",
              "seconds", "extra MiB");

  const std::string real = (dir / "real").string();
  corvamap::bench::WriteSyntheticImage(real, Kind("real"), options.size, options.size);
  for (const bool cold : {true, false}) {
    PrintRow(self, real, "real", options.size, options.room, cold, options.runs);
  }
  RemoveImage(real);

  const std::string packed = (dir / "packed").string();
  corvamap::bench::WriteSyntheticImage(packed, Kind("packed"), options.streamSize,
                                       options.streamSize);
  PrintRow(self, packed, "packed", options.streamSize, options.room, false, options.runs);
  RemoveImage(packed);

  const std::string ascii = (dir / "ascii").string();
  corvamap::bench::WriteSyntheticImage(ascii, Kind("ascii"), options.asciiSize, options.asciiSize);
  PrintRow(self, ascii, "ascii", options.asciiSize, options.room, false, options.runs);
  RemoveImage(ascii);

  std::filesystem::remove_all(dir);
  return 0;
}
