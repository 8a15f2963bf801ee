/*
 * Checks the life of a TTemporaryFile: it is opened in a folder, written through its descriptor,
 * and then either dropped without trace or put in place under the target's name. The interrupt
 * tests add InstallInterruptCleanup and fork a child for each case, because the signal is meant to
 * end the process. The parent judges the child by its wait status and by the names left in the
 * folder.
 */
#include "engine/base/temporary_file.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/interrupt_cleanup.h"
#include "test_support.h"

namespace corvamap {
namespace {

using testing::ReadFile;
using testing::TTempDir;
using testing::WriteFile;
using TNaming = TTemporaryFile::TNaming;

// Sorted, because directory_iterator gives the entries in no particular order and the callers
// compare whole lists.
std::vector<std::string> Names(const TTempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void WriteText(const TTemporaryFile& file, const std::string& text) {
  ASSERT_EQ(::write(file.Descriptor(), text.data(), text.size()),
            static_cast<ssize_t>(text.size()));
}

TEST(TemporaryFile, ReplacesTheTargetOnlyWhenPutInPlace) {
  for (TNaming naming : {TNaming::UnnamedWherePossible, TNaming::Named}) {
    TTempDir dir;
    WriteFile(dir / "grid", "old");
    {
      TTemporaryFile dropped;
      ASSERT_TRUE(dropped.Open(dir.Path(), 0644, naming));
      // Written but never put in place: the end of this scope must remove the file and leave the
      // old grid's text alone.
      WriteText(dropped, "lost");
    }
    EXPECT_EQ(Names(dir), std::vector<std::string>{"grid"});
    EXPECT_EQ(ReadFile(dir / "grid"), "old");

    TTemporaryFile file;
    ASSERT_TRUE(file.Open(dir.Path(), 0640, naming));
    WriteText(file, "new");
    // A name of its own, short whatever the target's length.
    for (const std::string& name : Names(dir)) {
      if (name != "grid") {
        // The prefix takes 10 of the 16 characters, which leaves 6 for the part that varies. An
        // unnamed file isn't listed, so then there is nothing to check here.
        EXPECT_TRUE(name.starts_with(".corvamap-") && name.size() == 16) << name;
      }
    }
    if (naming == TNaming::Named) {
      EXPECT_EQ(Names(dir).size(), 2u);
    }
    ASSERT_TRUE(file.PutInPlace("grid"));
    EXPECT_EQ(Names(dir), std::vector<std::string>{"grid"});
    EXPECT_EQ(ReadFile(dir / "grid"), "new");
    struct stat info {};
    ASSERT_EQ(::stat((dir / "grid").c_str(), &info), 0);
    // The mode is the one passed to Open, not that of the grid replaced.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
  }
}

TEST(TemporaryFile, AMissingFolderIsAFailureWithItsErrno) {
  TTempDir dir;
  TTemporaryFile file;
  EXPECT_FALSE(file.Open(dir / "missing", 0644));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_FALSE(file.IsOpen());
}

// In a child process: the named file is made, then the signal arrives.
// A grid and its companion files are armed together: every one goes.
TEST(TemporaryFile, AnInterruptRemovesTheNamedFilesAndStillEndsTheProcess) {
  const struct {
    int signal;
    bool ignored;  // as under nohup: the program leaves it ignored
  } cases[] = {{SIGINT, false}, {SIGTERM, false}, {SIGHUP, false}, {SIGHUP, true}};
  for (const auto& c : cases) {
    TTempDir dir;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Set before the cleanup is installed, which has to find an ignored signal and leave it so.
      std::signal(c.signal, c.ignored ? SIG_IGN : SIG_DFL);
      InstallInterruptCleanup();
      TTemporaryFile grid;
      TTemporaryFile companion;
      // Status 2 tells a failed set-up from the 0 of a child that outlives its signal.
      if (!grid.Open(dir.Path(), 0644, TNaming::Named)) ::_exit(2);
      if (!companion.Open(dir.Path(), 0644, TNaming::Named)) ::_exit(2);
      ::raise(c.signal);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (c.ignored) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
      // The ignored signal lets the child reach _exit, which runs no destructors, so both named
      // files are still there.
      EXPECT_EQ(Names(dir).size(), 2u);
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << c.signal;
      EXPECT_TRUE(Names(dir).empty()) << c.signal;
    }
  }
}

// In a child process: a thread holds the signals with a named file armed
// while the main thread, waiting in sigsuspend, takes the signal. The main
// thread must go on; the process ends by the signal when the hold ends,
// and the cleanup removes the file.
TEST(TemporaryFile, ASignalTakenByAnotherThreadDuringAHoldWaitsForItsEnd) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    TTempDir dir;
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(report[0]);
      // The signal is blocked in the main thread before the holder starts; the holder inherits
      // that mask and has to unblock the signal for itself.
      std::signal(signal, SIG_DFL);
      InstallInterruptCleanup();
      sigset_t only;
      sigemptyset(&only);
      sigaddset(&only, signal);
      ::pthread_sigmask(SIG_BLOCK, &only, nullptr);  // until sigsuspend takes it
      const pthread_t mainThread = ::pthread_self();
      std::atomic<bool> mainWentOn{false};
      std::thread holder([&] {
        ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
        TTemporaryFile file;
        if (!file.Open(dir.Path(), 0644, TNaming::Named)) ::_exit(2);
        // Declared after the file and so destroyed before it: when the hold ends the file is still
        // armed, and its removal falls to the cleanup, not to the destructor.
        const TInterruptsHeld held;
        ::pthread_kill(mainThread, signal);
        // Waits at most about 10 seconds (10000 times 1 ms), so a main thread that is stuck makes
        // the test fail instead of hang.
        for (int wait = 0; !mainWentOn && wait < 10000; ++wait) ::usleep(1000);
        if (mainWentOn) {
          [[maybe_unused]] const ssize_t written = ::write(report[1], "on", 2);
        }
      });
      sigset_t waiting;
      ::pthread_sigmask(SIG_SETMASK, nullptr, &waiting);
      // sigsuspend swaps in this mask and waits in one step. A signal sent earlier stays pending
      // under the block, so it can't be lost between the two.
      sigdelset(&waiting, signal);
      ::sigsuspend(&waiting);
      mainWentOn = true;
      ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
      holder.join();
      ::_exit(0);
    }
    ::close(report[1]);
    char seen[2] = {};
    // Gives 0 bytes if the child ends without writing, since the parent has closed its own writing
    // end; the text compared below is then empty.
    const ssize_t got = ::read(report[0], seen, sizeof seen);
    ::close(report[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(std::string(seen, got > 0 ? static_cast<std::size_t>(got) : 0), "on") << signal;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << " " << status;
    EXPECT_TRUE(Names(dir).empty()) << signal;
  }
}

}  // namespace
}  // namespace corvamap
