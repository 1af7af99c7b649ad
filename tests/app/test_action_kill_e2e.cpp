// A clear and an item's use under kill -9: a play on the first stage takes a penalty, uses a time
// item (its slot, the play's item count and the clock it gives back) and clears the stage (the
// gold, the stage record, the achievements and the play closed). The game is killed just before
// each store write of either action in turn (strace fault injection), then started again: each
// action must have landed whole or not at all, and resuming the play afterwards must not pay a
// clear twice.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game_routes.h"
#include "support/files.h"
#include "support/process_run.h"
#include "support/sanitizer_build.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGold = 500;
constexpr int kPenaltySeconds = 60;  // the first wrong cell of a play costs a minute

using Store = std::map<std::string, std::string>;  // key -> its value as the store dump shows it

Store parseStore(const std::string& json) {
  static const std::regex entry("^  \"((?:[^\"\\\\]|\\\\.)*)\": (.*?),?$");
  Store store;
  std::istringstream lines(json);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_match(line, m, entry)) store[m[1].str()] = m[2].str();
  }
  return store;
}

std::string value(const Store& store, const std::string& key) {
  auto it = store.find(key);
  return it == store.end() ? "(none)" : it->second;
}

int number(const Store& store, const std::string& key) {
  const std::string v = value(store, key);
  return v == "true" ? 1 : v == "false" || v == "(none)" ? 0 : std::atoi(v.c_str());
}

bool killedBySignal(int status) {
  // strace hands the kill on, or ends with 128 + 9.
  return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL);
}

class ActionKill : public ::testing::Test {
 protected:
  void SetUp() override {
    if (fwtest::kSanitizerBuild)
      GTEST_SKIP() << "sanitizer runtimes cannot run under strace's fault injection";
    if (std::system("strace -V >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "strace is not installed (scripts/deps)";
    root_ = folder_.path();
    config_ = (root_ / "game.conf").string();
    std::ofstream(config_) << "update.base_url = https://127.0.0.1:1\n";
    writeScript(root_ / "play.txt", playScript());
    writeScript(root_ / "restart.txt", {"wait 4", "store " + mark("restart"), "quit"});
    std::vector<std::string> resume = routes::toStages();
    // The stage, the question whether to go on with the unfinished play, YES, past GO.
    routes::append(resume, {routes::tap(103, 880), "wait 0.5", routes::tap(103, 880), "wait 1",
                            routes::tap(526, 571), "wait 3", "store " + mark("resumed"), "quit"});
    writeScript(root_ / "resume.txt", resume);
  }

  std::string mark(const std::string& name) const { return (root_ / (name + ".json")).string(); }

  // The play: a wrong cell, the time item, every picture cell; store dumps around both actions.
  std::vector<std::string> playScript() const {
    std::vector<std::string> lines = routes::toPlay();
    routes::append(lines, {routes::cell(0, 1), "wait 0.5", "store " + mark("item-before"),
                           routes::tap(445, 319), "wait 0.3", "store " + mark("item-after")});
    routes::append(lines, routes::fillAllButTheLastStroke());
    lines.push_back("store " + mark("clear-before"));
    routes::append(lines, routes::lastStroke());
    routes::append(lines, {"wait 0.5", "store " + mark("clear-after"), "wait 1", "quit"});
    return lines;
  }

  static void writeScript(const fs::path& path, const std::vector<std::string>& lines) {
    std::ofstream out(path);
    for (const std::string& line : lines) out << line << "\n";
  }

  std::vector<std::string> game(const std::string& script) const {
    return {QUILTOPIA_EXECUTABLE, "--headless", "--data-dir", data().string(),
            "--config",           config_,      "--script",   (root_ / script).string()};
  }

  fs::path data() const { return root_ / "data"; }

  // The game under strace with `options` (where its log goes, what it traces and injects).
  static std::vector<std::string> underStrace(std::vector<std::string> options,
                                              const std::vector<std::string>& game) {
    options.insert(options.begin(), {"strace", "-f", "-qq"});
    options.insert(options.end(), game.begin(), game.end());
    return options;
  }

  void freshData() const {
    fs::remove_all(data());
    routes::seedStore(data(), kGold, {routes::kTimeItem, -1, -1, -1});
  }

  // A whole run under strace, noting how many store writes the main thread had made when each
  // store dump was opened.
  std::map<std::string, int> referenceRun() const {
    freshData();
    const std::string tracePath = (root_ / "trace.txt").string();
    const auto args =
        underStrace({"-s", "512", "-o", tracePath, "-e", "trace=pwrite64,openat"}, game("play.txt"));
    const int status = fwtest::runWithOutput(args, (root_ / "reference.out").string());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << fwtest::readFile((root_ / "reference.out").string());
    std::map<std::string, int> writes;  // thread -> pwrite64 calls so far
    std::map<std::string, int> atMark;
    std::ifstream trace(tracePath);
    for (std::string line; std::getline(trace, line);) {
      const std::string thread = line.substr(0, line.find(' '));
      if (line.find(" pwrite64(") != std::string::npos) ++writes[thread];
      for (const char* name : {"item-before", "item-after", "clear-before", "clear-after"})
        if (line.find("openat(") != std::string::npos && line.find(mark(name)) != std::string::npos)
          atMark[name] = writes[thread];
    }
    return atMark;
  }

  // Killed before its n-th store write: then started again; the store that start finds.
  Store killAt(int n, bool* killed) const {
    freshData();
    const std::string inject = "inject=pwrite64:signal=KILL:when=" + std::to_string(n);
    const auto args =
        underStrace({"-o", "/dev/null", "-e", "trace=pwrite64", "-e", inject}, game("play.txt"));
    *killed = killedBySignal(fwtest::runWithOutput(args, (root_ / "killed.out").string()));
    fs::remove(mark("restart"));
    const int status = fwtest::runWithOutput(game("restart.txt"), (root_ / "restart.out").string());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << fwtest::readFile((root_ / "restart.out").string());
    return parseStore(fwtest::readFile(mark("restart")));
  }

  // The play resumed after the restart (it may clear at once when every cell had been filled).
  Store resume() const {
    fs::remove(mark("resumed"));
    const int status = fwtest::runWithOutput(game("resume.txt"), (root_ / "resume.out").string());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << fwtest::readFile((root_ / "resume.out").string());
    return parseStore(fwtest::readFile(mark("resumed")));
  }

  fwtest::TempDir folder_{"action-kill"};
  fs::path root_;
  std::string config_;
};

// Keys whose values differ between two dumps, but those of the play in progress ("_cwm"): the
// last stroke's cells and the clock ticks pass through states of their own.
std::set<std::string> changedKeys(const Store& before, const Store& after) {
  std::set<std::string> keys;
  for (const Store* s : {&before, &after})
    for (const auto& [key, v] : *s)
      if (key.rfind("_cwm", 0) != 0 && value(before, key) != value(after, key)) keys.insert(key);
  return keys;
}

// "none" when every key holds its value from `before`, "all" when every key holds `after`'s,
// else "part" and *detail lists the keys.
std::string howMuchLanded(const Store& store, const std::set<std::string>& keys, const Store& before,
                          const Store& after, std::string* detail) {
  std::size_t old = 0, landed = 0;
  for (const std::string& key : keys) {
    const std::string v = value(store, key);
    old += v == value(before, key) ? 1 : 0;
    landed += v == value(after, key) ? 1 : 0;
    *detail += key + " " + value(before, key) + " -> " + value(after, key) + " found " + v + "; ";
  }
  return old == keys.size() ? "none" : landed == keys.size() ? "all" : "part";
}

// The time item: its slot is empty exactly when the play (or, once closed, the stage record)
// counts it, and a play that counts it has its minutes back on the clock.
std::string itemProblem(const Store& store) {
  const int slot = number(store, "_set_item0");
  if (slot != routes::kTimeItem && slot != -1) return "slot 0 holds " + std::to_string(slot);
  const bool open = number(store, "_cwmbp") != 0;
  const int counted = open ? number(store, "_cwm00ut") : number(store, "_wm00ut");
  if (counted > 1) return "the item counted " + std::to_string(counted) + " times";
  if ((slot == -1) != (counted == 1))
    return slot == -1 ? "the item is gone but not counted" : "the item is counted but still in its slot";
  if (open) {
    const int elapsed = number(store, "_cwm00ti");
    if (counted == 1 && elapsed >= kPenaltySeconds)
      return "the item is used but the clock shows " + std::to_string(elapsed) + " s";
    if (counted == 0 && elapsed < kPenaltySeconds) return "the clock gave minutes back without the item";
  }
  return {};
}

TEST_F(ActionKill, AClearAndAnItemUseKilledAtAnyStoreWriteLandWholeOrNotAtAll) {
  const std::map<std::string, int> marks = referenceRun();
  ASSERT_EQ(marks.size(), 4u) << "the store dumps were not found in the trace";
  const Store clearBefore = parseStore(fwtest::readFile(mark("clear-before")));
  const Store clearAfter = parseStore(fwtest::readFile(mark("clear-after")));
  const std::set<std::string> clearKeys = changedKeys(clearBefore, clearAfter);
  const int reward = number(clearAfter, "_gg") - number(clearBefore, "_gg");
  ASSERT_GT(reward, 0) << "the reference play did not clear";
  ASSERT_EQ(number(clearAfter, "_wm00gc"), 1);
  ASSERT_TRUE(clearKeys.count("_gg") && clearKeys.count("_wm00gc") && clearKeys.count("_wm0_0sc"));
  ASSERT_EQ(itemProblem(parseStore(fwtest::readFile(mark("item-after")))), "");
  ASSERT_EQ(number(parseStore(fwtest::readFile(mark("item-after"))), "_set_item0"), -1)
      << "the item was not used";
  ASSERT_GT(marks.at("item-after"), marks.at("item-before"));
  ASSERT_GT(marks.at("clear-after"), marks.at("clear-before"));

  // Every write of either action and the first few after each: the main thread's count can
  // differ by one from the reference run's when the store's worker restarts the log a moment
  // later or sooner.
  constexpr int kAfter = 3;
  std::vector<int> points;
  for (int n = marks.at("item-before") + 1; n <= marks.at("item-after") + kAfter; ++n) points.push_back(n);
  for (int n = marks.at("clear-before") + 1; n <= marks.at("clear-after") + kAfter; ++n) points.push_back(n);
  std::map<std::string, int> seen;  // how the clear stood after the kills: none / all
  int itemsUsed = 0, killed = 0, resumedClears = 0;
  for (int n : points) {
    SCOPED_TRACE("killed before store write " + std::to_string(n));
    bool wasKilled = false;
    const Store store = killAt(n, &wasKilled);
    killed += wasKilled ? 1 : 0;
    ASSERT_FALSE(store.empty()) << "the restart showed no store";
    EXPECT_EQ(itemProblem(store), "");
    itemsUsed += number(store, "_set_item0") == -1 ? 1 : 0;
    std::string mixed;
    const std::string clear = howMuchLanded(store, clearKeys, clearBefore, clearAfter, &mixed);
    ++seen[clear];
    EXPECT_NE(clear, "part") << "a clear landed in part: " << mixed;
    const bool open = number(store, "_cwmbp") != 0;
    if (clear == "all") {
      EXPECT_FALSE(open) << "the clear was paid but its play is still open";
    } else {
      EXPECT_TRUE(open) << "the play was closed without its clear";
    }
    if (!open) continue;
    // Going on with the play pays its clear once at most.
    const Store resumed = resume();
    EXPECT_EQ(itemProblem(resumed), "");
    const int gold = number(resumed, "_gg");
    EXPECT_TRUE(gold == kGold || gold == kGold + reward) << "gold " << gold;
    EXPECT_EQ(gold == kGold + reward, number(resumed, "_wm00gc") == 1) << "gold " << gold;
    EXPECT_LE(number(resumed, "_wm00gc"), 1);
    resumedClears += number(resumed, "_wm00gc");
    if (::testing::Test::HasFailure()) break;
  }
  std::printf(
      "kill points: %zu (item use %d..%d, clear %d..%d), killed %d; item used in %d, clear none %d, "
      "all %d; clears on resuming %d\n",
      points.size(), marks.at("item-before") + 1, marks.at("item-after") + kAfter,
      marks.at("clear-before") + 1, marks.at("clear-after") + kAfter, killed, itemsUsed, seen["none"],
      seen["all"], resumedClears);
  // The kills fell before and after each action reached the file.
  EXPECT_GT(itemsUsed, 0);
  EXPECT_LT(itemsUsed, static_cast<int>(points.size()));
  EXPECT_GT(seen["none"], 0);
  EXPECT_GT(seen["all"], 0);
  EXPECT_GT(killed, static_cast<int>(points.size()) / 2);
}

}  // namespace
