// The first-start gift under kill -9: a first start is killed just before each of its store
// writes in turn (strace fault injection), then started again; every kill point must leave
// exactly one gift: one gift item and its 100 gold, never two.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "support/sanitizer_build.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int status = -1;
  std::string output;
};

GameRun runGame(const fs::path& data, const std::string& script, const std::string& prefix) {
  std::string command = prefix + "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + QUILTOPIA_EXECUTABLE +
                        " --headless --data-dir " + data.string() + " --script " + script + " 2>/dev/null";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
  run.status = pclose(pipe);
  return run;
}

int countMatches(const std::string& text, const std::regex& pattern) {
  return static_cast<int>(
      std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

TEST(FirstStartGiftKill, AStartKilledAtAnyStoreWriteGivesTheGiftOnce) {
  if (fwtest::kSanitizerBuild) GTEST_SKIP() << "sanitizer runtimes cannot run under strace's fault injection";
  if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed (scripts/deps)";
  fwtest::TempDir folder("gift-kill");
  const fs::path root = folder.path();
  const std::string quitScript = (root / "quit.txt").string();
  const std::string storeScript = (root / "store.txt").string();
  std::ofstream(quitScript) << "wait 12\nquit\n";
  std::ofstream(storeScript) << "wait 12\nstore\nquit\n";
  const std::regex giftSlot("\"_set_item[0-3]\": 0\\b");
  const std::regex gold("\"_gg\": (-?[0-9]+)");
  int killed = 0;
  for (int write = 1; write <= 200; ++write) {
    const fs::path data = root / "data";
    fs::remove_all(data);
    GameRun first =
        runGame(data, quitScript,
                "strace -f -qq -o /dev/null -e trace=pwrite64 -e inject=pwrite64:signal=KILL:when=" +
                    std::to_string(write) + " ");
    // strace hands on the kill, or the shell reports it as 128 + 9.
    const bool wasKilled =
        WIFSIGNALED(first.status) || (WIFEXITED(first.status) && WEXITSTATUS(first.status) == 137);
    if (!wasKilled) {
      ASSERT_TRUE(WIFEXITED(first.status) && WEXITSTATUS(first.status) == 0)
          << "write " << write << ": status " << first.status;
      break;  // the start made fewer writes than this: every kill point was tried
    }
    ++killed;
    GameRun second = runGame(data, storeScript, "");
    ASSERT_TRUE(WIFEXITED(second.status) && WEXITSTATUS(second.status) == 0) << "write " << write;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(second.output, m, gold)) << "write " << write << "\n" << second.output;
    EXPECT_EQ(m[1].str(), "100") << "killed before write " << write;
    EXPECT_EQ(countMatches(second.output, giftSlot), 1) << "killed before write " << write;
  }
  EXPECT_GT(killed, 5);  // the first start did write, and was killed at each of its writes
}

}  // namespace
