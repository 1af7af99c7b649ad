// A writer process flushing the settings store is killed with SIGKILL at random moments, a few
// hundred times (during open, inside flushes, inside checkpoints). After every kill the store must
// open cleanly and hold every flush that returned, each flush whole or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "framework/store/settings_store_sqlite.h"
#include "support/platform_test_support.h"

namespace {

namespace fs = std::filesystem;
using fw::SqliteSettingsStore;

constexpr int kKeys = 13;
constexpr int kRuns = 300;

std::string key(int k) {
  return "_cwm" + std::to_string(k);
}

// The string written with a round: its length changes from round to round, so rows move between
// pages and flushes rewrite more than one page.
std::string textFor(int round) {
  return "round " + std::to_string(round) + std::string((round % 7) * 90, 'q');
}

// Child process: flushes rounds until killed, reporting each round on fd once flush() returned.
[[noreturn]] void runWriter(const std::string& dir, int fd) {
  SqliteSettingsStore store;
  if (!store.open(dir)) _exit(3);
  store.setWalPageLimit(30);  // bounded-log checkpoints inside flushes happen often, so kills hit them
  int round = store.getInt(key(0), 0);
  while (true) {
    ++round;
    for (int k = 0; k < kKeys; ++k) store.setInt(key(k), round);
    store.setString("_cwmss", textFor(round));
    if (!store.flush()) _exit(4);
    if (write(fd, &round, sizeof round) != sizeof round) _exit(5);
    if (round % 23 == 0) store.checkpoint();  // an idle-moment checkpoint, as the game does
  }
}

// The highest round the writer reported; reads until the pipe closes (the writer is dead).
int readAcks(int fd, int previous) {
  int last = previous, round = 0;
  while (read(fd, &round, sizeof round) == sizeof round) last = std::max(last, round);
  return last;
}

TEST(SettingsStoreKill, EveryReturnedFlushSurvivesSigkillAndNoFlushIsTorn) {
  fwtest::TempDir dir;
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delayUs(0, 15000);
  int acked = 0, inFlightLanded = 0, killsDuringOpen = 0;
  for (int run = 0; run < kRuns; ++run) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      runWriter(dir.path(), fds[1]);
    }
    close(fds[1]);
    // One run in ten dies within half a millisecond, before or while it opens the store.
    int delay = run % 10 == 0 ? delayUs(random) / 30 : delayUs(random);
    usleep(static_cast<useconds_t>(delay));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "writer failed on its own, run " << run;
    int before = acked;
    acked = readAcks(fds[0], acked);
    close(fds[0]);
    if (acked == before) ++killsDuringOpen;

    SqliteSettingsStore store;
    testing::internal::CaptureStderr();
    bool opened = store.open(dir.path());
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(opened) << "run " << run << ": " << err;
    ASSERT_EQ(err, "") << "run " << run;
    int round = store.getInt(key(0), 0);
    ASSERT_GE(round, acked) << "a returned flush was lost, run " << run;
    ASSERT_LE(round, acked + 1) << "run " << run;  // at most the flush in flight, unreported
    for (int k = 1; k < kKeys; ++k) ASSERT_EQ(store.getInt(key(k), 0), round) << "torn flush, run " << run;
    if (round > 0) {
      ASSERT_EQ(store.getString("_cwmss"), textFor(round)) << "torn flush, run " << run;
    }
    inFlightLanded += round == acked + 1;
    acked = round;
    store.close();
  }
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
  EXPECT_GT(acked, kRuns);  // the writers really flushed, many times per run
  std::printf(
      "kill -9 runs: %d, flushes acknowledged: %d, unacknowledged flushes found whole: %d, "
      "runs killed before a first flush: %d\n",
      kRuns, acked, inFlightLanded, killsDuringOpen);
}

}  // namespace
