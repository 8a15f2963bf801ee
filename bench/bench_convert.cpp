// Benchmark of the conversion against the floor: the time to write the same
// number of bytes from memory into a file in the same folder.
//
//   bench_convert [--runs N] [--size N] [--ascii-size N] [--dir PATH] [--only A,B]
//                 [--set-count N]
//
// --only converts only the images named (comma-separated; "set" for the set).
//
// Each conversion runs in a fresh child process (this program started with
// --convert), so its peak resident memory is its own. Besides the default
// grid, the real image is written in both binary formats and the byte and
// real images with blank cells (a value present in the byte image, a
// missing-data value absent from the real one, the range taken from the
// cells), as the command line's --format and --blank do. The same real
// image in the newer layout ("rst", a sixteenth of it flagged) converts
// with its flagged cells blank and, for comparison, with --blank none. A
// byte image of runs converts stored plain ("runs") and packed ("packed").
//
// A second table ("set", --set-count N, default 1000) converts a set of
// small real images (64 x 64) with corvamap-cli in one run, against the
// same in a shell loop of one run per image.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/base/conversion_job.h"
#include "engine/base/errors.h"
#include "engine/base/image_layout.h"
#include "engine/front/grid_conversion.h"
#include "engine/front/image_header.h"
#include "synthetic_images.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The floor is cheap and noisy: it is sampled more often than the conversion.
constexpr int kFloorSamples = 3;

struct TMeasure {
  double seconds;
  double peakMiB;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// One row of the table: an image kind, the contraction, and the options.
struct TRow {
  const char* image;
  int contract;
  corvamap::TGridFormat format;
  const char* blank;  // "": as the header says; "none": no blank cells
};

constexpr TRow kRows[] = {
    {"byte", 1, corvamap::gfAscii, ""},    {"byte", 4, corvamap::gfAscii, ""},
    {"byte", 1, corvamap::gfAscii, "125"}, {"integer", 1, corvamap::gfAscii, ""},
    {"integer", 4, corvamap::gfAscii, ""}, {"real", 1, corvamap::gfAscii, ""},
    {"real", 4, corvamap::gfAscii, ""},    {"real", 1, corvamap::gfSurfer6, ""},
    {"real", 1, corvamap::gfSurfer7, ""},  {"real", 1, corvamap::gfAscii, "-9999"},
    {"rst", 1, corvamap::gfAscii, ""},     {"rst", 1, corvamap::gfAscii, "none"},
    {"ascii", 1, corvamap::gfAscii, ""},   {"ascii", 4, corvamap::gfAscii, ""},
    {"runs", 1, corvamap::gfAscii, ""},    {"runs", 4, corvamap::gfAscii, ""},
    {"packed", 1, corvamap::gfAscii, ""},  {"packed", 4, corvamap::gfAscii, ""},
};

std::string OptionsText(const TRow& row) {
  constexpr const char* kFormats[] = {"", "-f surfer6", "-f surfer7"};
  if (*row.blank) return std::string("-b ") + row.blank;
  return kFormats[row.format];
}

int ConvertInThisProcess(const std::string& base, const TRow& row) {
  corvamap::TConversionJob job;
  job.InputBase = base;
  job.Layout = corvamap::ChooseLayout(base);
  job.OutputPath = base + ".grd";
  try {
    corvamap::ReadImageHeader(job);
    job.Contract = row.contract;
    job.GridFormat = row.format;
    if (std::strcmp(row.blank, "none") == 0) {
      job.BlankValue.reset();
    } else if (*row.blank) {
      job.BlankValue = std::atof(row.blank);
    }
    job.RangeFromCells = job.BlankValue.has_value();
    corvamap::ConvertGrid(job);
  } catch (const corvamap::Exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}

TMeasure ConvertInChild(const std::string& self, const std::string& base, std::size_t row) {
  const std::string rowText = std::to_string(row);
  const char* argv[] = {self.c_str(), "--convert", base.c_str(), rowText.c_str(), nullptr};
  const auto start = Clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, self.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
    std::perror("posix_spawn");
    std::exit(1);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "conversion of %s failed\n", base.c_str());
    std::exit(1);
  }
  return {seconds, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// Writes `bytes` bytes of grid-like text from a buffer into a new file.
double WriteFloor(const std::string& path, std::uintmax_t bytes) {
  static std::vector<char> buffer = [] {
    std::vector<char> text(1 << 22);
    const char line[] = " 1.23456789012345E+0003\r\n";
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = line[i % (sizeof line - 1)];
    return text;
  }();
  const auto start = Clock::now();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  for (std::uintmax_t left = bytes; left > 0;) {
    const std::size_t chunk = std::min<std::uintmax_t>(left, buffer.size());
    if (::write(fd, buffer.data(), chunk) != static_cast<ssize_t>(chunk)) std::exit(1);
    left -= chunk;
  }
  ::close(fd);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs `script` in `folder` with sh; its seconds.
double TimeShell(const std::filesystem::path& folder, const std::string& script) {
  const std::string command = "cd '" + folder.string() + "' && " + script;
  const auto start = Clock::now();
  if (std::system(command.c_str()) != 0) {
    std::fprintf(stderr, "failed: %s\n", script.c_str());
    std::exit(1);
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void RemoveGrids(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".grd") std::filesystem::remove(entry.path());
  }
}

// Starting a process per image costs more than converting a small one.
void CompareSetWithLoop(const std::filesystem::path& folder, int count, int runs) {
  constexpr int kTileSize = 64;
  std::filesystem::create_directories(folder);
  const corvamap::bench::TImageKind& real = corvamap::bench::kImageKinds[2];
  for (int i = 0; i < count; ++i) {
    const std::string base = (folder / ("tile" + std::to_string(i))).string();
    corvamap::bench::WriteSyntheticImage(base, real, kTileSize, kTileSize);
  }
  const std::string cli = CORVAMAP_CLI;
  std::vector<double> set, loop;
  for (int run = 0; run < runs; ++run) {
    set.push_back(TimeShell(folder, cli + " *.img"));
    RemoveGrids(folder);
    loop.push_back(TimeShell(folder, "for f in *.img; do " + cli + " \"$f\" || exit; done"));
    RemoveGrids(folder);
  }
  const double one = Median(set), each = Median(loop);
  std::printf("\n%-8s %6s %10s %12s %12s %6s\n", "set", "images", "cells each", "one run s",
              "shell loop s", "ratio");
  std::printf("%-8s %6d %10d %12.3f %12.3f %6.1f\n", real.name, count, kTileSize * kTileSize, one,
              each, each / one);
  std::filesystem::remove_all(folder);
}

struct TOptions {
  int runs = 5;
  int setCount = 1000;
  int size = 4096;
  int asciiSize = 2048;
  std::filesystem::path dir = std::filesystem::temp_directory_path();
  std::string only;  // empty: every image
  bool Wanted(const std::string& image) const {
    return only.empty() || ("," + only + ",").find("," + image + ",") != std::string::npos;
  }
};

TOptions ParseOptions(int argc, char** argv) {
  TOptions options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (name == "--runs") options.runs = std::atoi(argv[i + 1]);
    if (name == "--size") options.size = std::atoi(argv[i + 1]);
    if (name == "--ascii-size") options.asciiSize = std::atoi(argv[i + 1]);
    if (name == "--dir") options.dir = argv[i + 1];
    if (name == "--only") options.only = argv[i + 1];
    if (name == "--set-count") options.setCount = std::atoi(argv[i + 1]);
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--convert") {
    return ConvertInThisProcess(argv[2], kRows[std::strtoul(argv[3], nullptr, 10)]);
  }
  const TOptions options = ParseOptions(argc, argv);
  const std::string self = std::filesystem::canonical("/proc/self/exe");
  const std::filesystem::path dir = options.dir / ("corvamap-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);

  std::printf("%-8s %-10s %8s %10s %12s %9s %8s %9s %9s %6s\n", "image", "options", "contract",
              "cells", "grid bytes", "seconds", "Mcell/s", "peak MiB", "floor s", "ratio");
  for (const auto& kind : corvamap::bench::kImageKinds) {
    if (!options.Wanted(kind.name)) continue;
    const int size = kind.ascii ? options.asciiSize : options.size;
    const std::string base = (dir / kind.name).string();
    corvamap::bench::WriteSyntheticImage(base, kind, size, size);
    for (std::size_t r = 0; r < std::size(kRows); ++r) {
      const TRow& row = kRows[r];
      if (std::strcmp(row.image, kind.name) != 0) continue;
      std::vector<double> seconds, floors;
      double peak = 0;
      std::uintmax_t gridBytes = 0;
      for (int run = 0; run < options.runs; ++run) {
        const TMeasure measure = ConvertInChild(self, base, r);
        seconds.push_back(measure.seconds);
        peak = std::max(peak, measure.peakMiB);
        gridBytes = std::filesystem::file_size(base + ".grd");
        std::filesystem::remove(base + ".grd");
        for (int sample = 0; sample < kFloorSamples; ++sample) {
          floors.push_back(WriteFloor((dir / "floor.bin").string(), gridBytes));
          std::filesystem::remove(dir / "floor.bin");
        }
      }
      const double cells = static_cast<double>(size) * size;
      const double median = Median(seconds), floor = Median(floors);
      std::printf("%-8s %-10s %8d %10.0f %12ju %9.3f %8.1f %9.1f %9.3f %6.2f\n", kind.name,
                  OptionsText(row).c_str(), row.contract, cells, gridBytes, median,
                  cells / median / 1e6, peak, floor, median / floor);
      std::fflush(stdout);
    }
    for (const char* extension : {".doc", ".img", ".rdc", ".rst"}) {
      std::filesystem::remove(base + extension);
    }
  }
  if (options.Wanted("set")) CompareSetWithLoop(dir / "set", options.setCount, options.runs);
  std::filesystem::remove_all(dir);
  return 0;
}
