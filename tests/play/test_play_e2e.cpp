// Whole plays in the game itself, from the home screen through the world and stage selection to
// the play screen, as separate headless game processes over one data folder: a clear with its
// result and records, a time-out, and a play left by the quit question and resumed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/platform_test_support.h"

namespace {

// 5 x 5 cells on a 720 x 1280 screen: the board's grid starts 124 points from the left and its
// top row's centre is 970.8 high; cells are 118.4 apart.
std::string cellPoint(int row, int column) {
  const double x = 124 + 118.4 * column + 58.2;
  const double y = 1029 - 118.4 * row - 58.2;
  return std::to_string(static_cast<int>(std::lround(x))) + " " +
         std::to_string(static_cast<int>(std::lround(y)));
}

// A stroke along a row from one column to another, one move per cell.
std::vector<std::string> rowStroke(int row, int from, int to) {
  std::vector<std::string> lines{"down " + cellPoint(row, from)};
  for (int k = from + 1; k <= to; ++k) lines.push_back("move " + cellPoint(row, k));
  lines.push_back("up " + cellPoint(row, to));
  return lines;
}

// Home (answering NO to the first-run question when it shows), START, the first world, two taps
// on its first stage, then the GO effect.
const std::vector<std::string> kToFirstStage = {
    "wait 12", "tap 194 571", "wait 1",   "tap 360 516", "wait 2", "tap 142 804",
    "wait 2",  "tap 106 868", "wait 0.5", "tap 106 868", "wait 3",
};
constexpr const char* kTapYes = "tap 526 571";
constexpr const char* kCrossMode = "tap 280 273";

// Fills the first stage of the first world ("#.#.#", "#####", "#####", "##.##", "##.##").
std::vector<std::string> solveFirstStage() {
  std::vector<std::string> lines{"tap " + cellPoint(0, 0), "tap " + cellPoint(0, 2),
                                 "tap " + cellPoint(0, 4)};
  for (int row : {1, 2}) {
    for (const std::string& l : rowStroke(row, 0, 4)) lines.push_back(l);
  }
  for (int row : {3, 4}) {
    for (const std::string& l : rowStroke(row, 0, 1)) lines.push_back(l);
    for (const std::string& l : rowStroke(row, 3, 4)) lines.push_back(l);
  }
  return lines;
}

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The integer stored under key in a store dump, -1 when absent.
int storedInt(const std::string& store, const std::string& key) {
  const std::string quoted = "\"" + key + "\": ";
  const std::size_t at = store.find(quoted);
  return at == std::string::npos ? -1 : std::atoi(store.c_str() + at + quoted.size());
}

class PlayE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(work_.file("game.conf"))
        << "update.base_url = https://127.0.0.1:" << fwtest::closedPort() << "\n";
  }

  int runGame(std::vector<std::string> lines, bool toStage = true) {
    if (toStage) lines.insert(lines.begin(), kToFirstStage.begin(), kToFirstStage.end());
    std::ofstream script(work_.file("script.txt"));
    for (const std::string& line : lines) script << line << "\n";
    script.close();
    return fwtest::runProcess({QUILTOPIA_GAME, "--headless", "--data-dir", data_.path(), "--config",
                               work_.file("game.conf"), "--lang", "en", "--script",
                               work_.file("script.txt")});
  }

  std::string output(const std::string& name) const { return fwtest::readFile(work_.file(name)); }
  std::string out(const std::string& name) const { return work_.file(name); }

  fwtest::TempDir data_;
  fwtest::TempDir work_;
};

TEST_F(PlayE2ETest, FirstStagePlayedToAClearShowsTheResultAndRecordsIt) {
  std::vector<std::string> lines = solveFirstStage();
  lines.insert(lines.end(), {"wait 2", "tree " + out("tree.json"), "store " + out("store.json")});
  ASSERT_EQ(runGame(lines), 0);
  const std::string tree = output("tree.json");
  EXPECT_TRUE(has(tree, "\"ResultPopupBox\""));
  EXPECT_TRUE(has(tree, "\"5x5\""));
  EXPECT_TRUE(has(tree, "\"Toy Castle\""));
  EXPECT_TRUE(has(tree, "\"SCORE\""));
  EXPECT_EQ(count(tree, "clear_star_b.png"), 3);  // no mistake, well inside the fast limit
  EXPECT_TRUE(has(tree, "new_score.png"));
  EXPECT_TRUE(has(tree, "btn_leader.png"));
  const std::string store = output("store.json");
  // Stage slot 0 of world slot 0: best score, best time and rank stored; 350 gold paid on top
  // of the first start's 100; no play left in progress.
  EXPECT_TRUE(has(store, "\"_wm00br\": 4"));
  EXPECT_TRUE(has(store, "\"_wm00gc\": 1"));
  EXPECT_FALSE(has(store, "\"_wm00bs\": 0,"));
  EXPECT_FALSE(has(store, "\"_wm00bt\": 0,"));
  EXPECT_TRUE(has(store, "\"_gg\": 450"));
  EXPECT_TRUE(has(store, "\"_cwmbp\": false"));
}

TEST_F(PlayE2ETest, WaitingOutTheClockShowsTheTimeOutResult) {
  ASSERT_EQ(runGame({"tap " + cellPoint(0, 0), "wait 1801", "tree " + out("tree.json"),
                     "store " + out("store.json")}),
            0);
  const std::string tree = output("tree.json");
  EXPECT_TRUE(has(tree, "\"TIME OUT!\""));
  EXPECT_TRUE(has(tree, "\"???\""));
  EXPECT_EQ(count(tree, "clear_star_a.png"), 3);
  EXPECT_FALSE(has(tree, "btn_leader.png"));
  EXPECT_FALSE(has(tree, "btn_share_logo.png"));
  EXPECT_TRUE(has(tree, "btn_re_try.png"));
  EXPECT_TRUE(has(tree, "btn_next.png"));
  const std::string store = output("store.json");
  EXPECT_TRUE(has(store, "\"_cwmbp\": false"));
  EXPECT_TRUE(has(store, "\"_wm00gc\": 0"));
  EXPECT_TRUE(has(store, "\"_gg\": 100"));
}

TEST_F(PlayE2ETest, QuitByTheQuestionThenReopenResumesThePlay) {
  // A fill, a wrong fill (one minute) and a cross; then back, YES.
  ASSERT_EQ(runGame({"tap " + cellPoint(0, 0), "tap " + cellPoint(0, 1), kCrossMode, "tap " + cellPoint(2, 2),
                     "wait 5", "key back", "wait 0.5", kTapYes, "wait 1", "tree " + out("left.json"),
                     "store " + out("left.json.store")}),
            0);
  EXPECT_TRUE(has(output("left.json"), "\"StageScene\""));
  const std::string left = output("left.json.store");
  EXPECT_TRUE(has(left, "\"_cwmbp\": true"));
  // About five seconds played plus the wrong fill's minute, saved as it stood when the play was left.
  const int elapsed = storedInt(left, "_cwm00ti");
  EXPECT_GE(elapsed, 60 + 5);
  EXPECT_LE(elapsed, 60 + 8);

  // The stage again: the resume question, YES, and the board as it was left.
  ASSERT_EQ(runGame({"wait 12", "tap 360 516", "wait 2", "tap 142 804", "wait 2", "tap 106 868", "wait 0.5",
                     "tap 106 868", "wait 0.5", kTapYes, "wait 1", "tree " + out("resumed.json")},
                    false),
            0);
  const std::string tree = output("resumed.json");
  EXPECT_TRUE(has(tree, "\"GameScene\""));
  EXPECT_EQ(count(tree, "\"tag\": 200,"), 1);
  EXPECT_EQ(count(tree, "ingame_red_X.png"), 1);
  EXPECT_EQ(count(tree, "ingame_X.png"), 1);
  char clock[16];
  std::snprintf(clock, sizeof clock, "\"%02d:%02d\"", (1800 - elapsed) / 60, (1800 - elapsed) % 60);
  EXPECT_TRUE(has(tree, clock)) << clock;
}

}  // namespace
