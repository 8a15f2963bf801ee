// Benchmark of the coordinate system of a set: the CPU that corvamap-cli
// spends on each image of a set whose headers name a system (utm-30n),
// against the same images on a plane.
//
//   bench_system_set [--runs N] [--count N] [--dir PATH]
//
// One run converts the first image alone, another the whole set of --count
// (default 200) small images (2 x 2 cells, .rdc and .rst); each image after
// the first costs (set - alone) / (count - 1) of the child's CPU time (user
// and system, from wait4), which leaves out loading the program and PROJ
// once. The median of --runs (default 5) of each is taken.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "synthetic_images.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kCells = 2;  // columns and rows of each image

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double CpuSeconds(const rusage& usage) {
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// corvamap-cli on `images`, in `folder`; the child's CPU seconds.
double ConvertCpu(const fs::path& folder, const std::vector<std::string>& images) {
  std::vector<std::string> arguments{CORVAMAP_CLI};
  for (const std::string& image : images) arguments.push_back((folder / image).string());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, CORVAMAP_CLI, nullptr, nullptr, argv.data(), environ) != 0) {
    std::perror("posix_spawn");
    std::exit(1);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "corvamap-cli failed in %s\n", folder.c_str());
    std::exit(1);
  }
  return CpuSeconds(usage);
}

// The grids and their side files, so that each run writes them anew.
void RemoveOutputs(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".grd") || name.ends_with(".prj") || name.ends_with(".aux.xml")) {
      fs::remove(entry.path());
    }
  }
}

// `count` small images naming `refSystem`; their names.
std::vector<std::string> WriteSet(const fs::path& folder, const char* refSystem, int count) {
  fs::create_directories(folder);
  const corvamap::bench::TImageKind& kind = corvamap::bench::kImageKinds[3];  // rst
  std::vector<std::string> images;
  for (int i = 0; i < count; ++i) {
    const std::string name = "tile" + std::to_string(i);
    const std::string base = (folder / name).string();
    corvamap::bench::WriteSyntheticImage(base, kind, kCells, kCells);
    std::ofstream(base + ".rdc", std::ios::binary | std::ios::app)
        << "ref. system : " << refSystem << "\r\nref. units  : m\r\nunit dist.  : 1.0000000\r\n";
    images.push_back(name + ".rst");
  }
  return images;
}

struct TSetCost {
  double alone;     // CPU seconds of a run of the first image
  double set;       // of a run of them all
  double perImage;  // of each image after the first
};

TSetCost MeasureSet(const fs::path& folder, const char* refSystem, int count, int runs) {
  const std::vector<std::string> images = WriteSet(folder, refSystem, count);
  std::vector<double> alone, set;
  for (int run = 0; run < runs; ++run) {
    alone.push_back(ConvertCpu(folder, {images.front()}));
    RemoveOutputs(folder);
    set.push_back(ConvertCpu(folder, images));
    RemoveOutputs(folder);
  }
  const double one = Median(alone), all = Median(set);
  return {one, all, (all - one) / (count - 1)};
}

struct TOptions {
  int runs = 5;
  int count = 200;
  fs::path dir = fs::temp_directory_path();
};

TOptions ParseOptions(int argc, char** argv) {
  TOptions options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (name == "--runs") options.runs = std::max(1, std::atoi(argv[i + 1]));
    if (name == "--count") options.count = std::max(2, std::atoi(argv[i + 1]));
    if (name == "--dir") options.dir = argv[i + 1];
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const TOptions options = ParseOptions(argc, argv);
  const fs::path dir = options.dir / ("corvamap-bench-systems-" + std::to_string(getpid()));
  std::printf("%-8s %6s %12s %12s %14s\n", "system", "images", "1 image ms", "set ms",
              "ms per image");
  TSetCost costs[2]{};
  const char* systems[] = {"plane", "utm-30n"};
  for (int s = 0; s < 2; ++s) {
    costs[s] = MeasureSet(dir / systems[s], systems[s], options.count, options.runs);
    std::printf("%-8s %6d %12.1f %12.1f %14.3f\n", systems[s], options.count, costs[s].alone * 1e3,
                costs[s].set * 1e3, costs[s].perImage * 1e3);
    std::fflush(stdout);
  }
  std::printf("\nCPU per image after the first, utm-30n against plane: %.2fx\n",
              costs[1].perImage / costs[0].perImage);
  fs::remove_all(dir);
  return 0;
}
