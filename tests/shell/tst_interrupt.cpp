// A signal during the window's conversion: whichever thread takes it, the
// grid being copied into is finished before the signal ends the program.
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/conversion_job.h"
#include "engine/front/grid_conversion.h"
#include "engine/front/image_header.h"
#include "shell_fixture.h"
#include "test_support.h"

using corvamap::testing::TImageFolder;

namespace {

bool SameContent(const std::string& one, const std::string& other) {
  if (std::filesystem::file_size(one) != std::filesystem::file_size(other)) return false;
  std::ifstream a(one, std::ios::binary), b(other, std::ios::binary);
  constexpr std::streamsize kChunk = 1 << 20;
  std::string x(kChunk, '\0'), y(kChunk, '\0');
  while (a.read(x.data(), kChunk).gcount() > 0) {
    b.read(y.data(), kChunk);
    if (x != y) return false;
  }
  return true;
}

// The grid the window converts, made here by the engine.
void ConvertBeside(const QString& image, const std::string& grid) {
  corvamap::TConversionJob job;
  job.InputBase = QDir::cleanPath(image).chopped(4).toStdString();
  corvamap::ReadImageHeader(job);
  job.Contract = 1;
  job.GridFormat = corvamap::gfSurfer7;
  job.OutputPath = grid;
  corvamap::ConvertGrid(job);
}

// Runs the window's conversion in a child and sends it SIGTERM at the first
// change to `watched`; its wait status.
int ConvertAndSignalAtFirstChange(const QString& image, const std::string& grid) {
  const int watch = ::inotify_init1(IN_CLOEXEC);
  if (watch < 0 || ::inotify_add_watch(watch, grid.c_str(), IN_MODIFY) < 0) return -1;
  const std::string imagePath = image.toStdString();
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGTERM, SIG_DFL);
    ::execl(CORVAMAP_WINDOW_CONVERSION, CORVAMAP_WINDOW_CONVERSION, imagePath.c_str(), grid.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  pollfd ready{watch, POLLIN, 0};
  if (child > 0 && ::poll(&ready, 1, 60000) == 1) ::kill(child, SIGTERM);
  ::close(watch);
  int status = -1;
  if (child > 0) ::waitpid(child, &status, 0);
  return status;
}

}  // namespace

class TestInterrupt : public QObject {
  Q_OBJECT

 private slots:
  // The grid has a second hard link, so the finished grid is copied into
  // it; the signal comes at the first change to it, mid-copy, and is taken
  // by the window's thread, not by the worker that copies.
  void aSignalDuringTheCopyWaitsForItsEnd() {
    TImageFolder folder;
    const QString image = folder.AddByteImage(QStringLiteral("dem"), 4096, 2048);
    QVERIFY(!image.isEmpty());
    QTemporaryDir side;
    const std::string expected = side.filePath(QStringLiteral("expected.grd")).toStdString();
    ConvertBeside(image, expected);
    const std::string grid = folder.FilePath(QStringLiteral("dem.grd")).toStdString();
    const std::string other = folder.FilePath(QStringLiteral("other.grd")).toStdString();
    corvamap::testing::WriteFile(grid, "the old grid");
    std::filesystem::create_hard_link(grid, other);

    const int status = ConvertAndSignalAtFirstChange(image, grid);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM,
             qPrintable(QString::number(status)));
    QVERIFY(SameContent(grid, expected));
    QVERIFY(SameContent(other, expected));
    QCOMPARE(QDir(folder.FilePath(QStringLiteral("."))).entryList(QDir::Files | QDir::Hidden),
             QStringList({"dem.doc", "dem.grd", "dem.img", "other.grd"}));
  }
};

QTEST_MAIN(TestInterrupt)
#include "tst_interrupt.moc"
