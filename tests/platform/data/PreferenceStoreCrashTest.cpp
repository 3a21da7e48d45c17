// Kills a process in the middle of writing preferences, many times, and checks
// that the store then holds one whole text the process wrote, never older than
// the last write the store acknowledged to it.
//
// The writer is a separate program (PreferenceCrashWriter.cpp), started with
// fork() and exec(), so the child is a fresh process rather than a copy of
// this one with its threads and locks.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/data/SqlitePreferenceStore.h"
#include "platform/engine/Logger.h"
#include "tests/platform/data/PreferenceCrashText.h"
#include "tests/platform/data/PreferenceTestSupport.h"

#ifndef PUNTOS_PREFERENCE_CRASH_WRITER
#error "PUNTOS_PREFERENCE_CRASH_WRITER must name the crash writer program"
#endif

namespace puntos {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kRounds = 50;
constexpr std::int64_t kSequencesPerRound = 1'000'000;

// The writer process; killed and reaped when it goes out of scope.
class Writer {
 public:
  Writer(const std::string& store, std::int64_t first) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "pipe2 failed: " << errno;
      return;
    }
    // Everything the child needs is ready before fork(): between fork() and
    // exec() it calls only async-signal-safe functions.
    const std::string firstText = std::to_string(first);
    const char* program = PUNTOS_PREFERENCE_CRASH_WRITER;
    const char* argv[] = {program, store.c_str(), firstText.c_str(), nullptr};
    pid_ = fork();
    if (pid_ == 0) {
      if (dup2(fds[1], STDOUT_FILENO) < 0) _exit(126);
      execv(program, const_cast<char* const*>(argv));
      _exit(127);
    }
    close(fds[1]);
    if (pid_ < 0) {
      ADD_FAILURE() << "fork failed: " << errno;
      close(fds[0]);
      return;
    }
    out_ = fds[0];
  }
  ~Writer() {
    if (pid_ > 0) Kill();
    if (out_ >= 0) close(out_);
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Reads the writer's lines until `done` says so, the output ends, or the
  // deadline passes. Returns whether `done` was met.
  template <typename Done>
  bool ReadUntil(Clock::time_point deadline, Done done) {
    while (!done()) {
      if (out_ < 0 || ended_) return false;
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left <= 0ms) return false;
      pollfd poller{out_, POLLIN, 0};
      int ready = poll(&poller, 1, static_cast<int>(left.count()) + 1);
      if (ready < 0 && errno != EINTR) return false;
      if (ready <= 0) continue;
      char chunk[4096];
      ssize_t n = read(out_, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ended_ = true;
        continue;
      }
      partial_.append(chunk, static_cast<std::size_t>(n));
      for (std::size_t end; (end = partial_.find('\n')) != std::string::npos; partial_.erase(0, end + 1)) {
        lines_.push_back(partial_.substr(0, end));
      }
    }
    return true;
  }

  // Sends SIGKILL and waits for the process; returns its wait status.
  int Kill() {
    kill(pid_, SIGKILL);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
  }

  bool Ended() const { return ended_; }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  bool ended_ = false;
  std::string partial_;
  std::vector<std::string> lines_;
};

TEST(PreferenceStoreCrashTest, KilledWriterNeverLeavesATornOrLostValue) {
  testing::TempFolder folder;
  const std::string path = (folder.Path() / "preferences.sqlite3").string();
  Logger logger;
  {
    // Made here so that every writer opens an existing store.
    SqlitePreferenceStore store(logger, path);
    ASSERT_TRUE(store.IsOpen());
  }

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> killAfterMs(2, 100);

  const auto started = Clock::now();
  std::int64_t lastAcknowledged = -1;
  int roundsWithWrites = 0;
  long acknowledged = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::int64_t first = round * kSequencesPerRound;
    Writer writer(path, first);
    const bool ready = writer.ReadUntil(Clock::now() + 10s, [&] { return !writer.Lines().empty(); });
    ASSERT_TRUE(ready && writer.Lines()[0] == "ready") << "the writer did not start";

    writer.ReadUntil(Clock::now() + std::chrono::milliseconds(killAfterMs(random)), [] { return false; });
    const int status = writer.Kill();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself, status " << status;
    writer.ReadUntil(Clock::now() + 10s, [&] { return writer.Ended(); });

    const auto& lines = writer.Lines();
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const std::int64_t seq = std::stoll(lines[i]);
      ASSERT_EQ(seq, first + static_cast<std::int64_t>(i) - 1) << "acknowledgements out of order";
      lastAcknowledged = seq;
    }
    if (lines.size() > 1) ++roundsWithWrites;
    acknowledged += static_cast<long>(lines.size()) - 1;

    LogCapture capture(logger);
    SqlitePreferenceStore store(logger, path);
    ASSERT_TRUE(store.IsOpen());
    for (const auto& line : capture.Lines()) ADD_FAILURE() << "reopening logged: " << line;
    if (lastAcknowledged < 0 && !store.HasKey(testing::kCrashKey)) continue;

    const std::string text = store.GetString(testing::kCrashKey);
    const std::int64_t seq = testing::CrashTextSequence(text);
    ASSERT_GE(seq, 0) << "not a text the writer wrote: " << text.substr(0, 40);
    ASSERT_EQ(text, testing::CrashText(seq)) << "torn text for sequence " << seq;
    ASSERT_GE(seq, lastAcknowledged) << "an acknowledged write was lost";
    ASSERT_LT(seq, first + kSequencesPerRound);
  }

  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  std::printf("[ crash    ] %d kills, %d during writes, %ld acknowledged writes, %.2f s\n", kRounds, roundsWithWrites,
              acknowledged, seconds);
  // Most kills must land while the writer is writing, or the test shows little.
  EXPECT_GE(roundsWithWrites, kRounds / 2);
}

}  // namespace
}  // namespace puntos
