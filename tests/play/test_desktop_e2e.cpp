// The first stage of the first world played to its clear in a game process opened on the play
// screen, by script: with the keyboard only, with a game controller only, and with the mouse
// crossing the empty cells by right-button strokes before the left button fills the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/platform_test_support.h"

namespace {

// The first stage ("Toy Castle"): "#.#.#", "#####", "#####", "##.##", "##.##".
// After GO (2.5 s) the first direction shows the cursor on the top-left cell (touch mode).
const std::vector<std::string> kKeyboardSolve = {
    "wait 2.5",
    "key right",  // shows the cursor on cell 0
    "key z",
    "key right",
    "key right",
    "key space",
    "key right",
    "key right",
    "key z",
    // Row 1 from the right end to the left with Z held.
    "key down",
    "keydown z",
    "key a",
    "key a",
    "key a",
    "key a",
    "keyup z",
    // Row 2 with Z and right held: the repeat runs to the edge and stops there.
    "key s",
    "keydown z",
    "keydown right",
    "wait 0.8",
    "keyup right",
    "keyup z",
    // Row 3 right to left, crossing the empty middle cell.
    "key down",
    "key z",
    "key left",
    "key z",
    "key left",
    "key x",
    "key left",
    "key z",
    "key left",
    "key z",
    // Row 4 left to right.
    "key down",
    "key z",
    "key d",
    "key z",
    "key d",
    "key d",
    "key z",
    "key d",
    "key z",
    "wait 2",
};

const std::vector<std::string> kControllerSolve = {
    "wait 2.5",
    "button dpad_right",  // shows the cursor on cell 0
    "button a",          "button dpad_right",
    "button b",          "button dpad_right",
    "button a",          "button dpad_right",
    "button dpad_right", "button a",
    "button dpad_down",  "button a down",
    "button dpad_left",  "button dpad_left",
    "button dpad_left",  "button dpad_left",
    "button a up",       "button dpad_down",
    "button a down",     "button dpad_right down",
    "wait 0.8",          "button dpad_right up",
    "button a up",       "button dpad_down",
    "button a",          "button dpad_left",
    "button a",          "button dpad_left",
    "button dpad_left",  "button a",
    "button dpad_left",  "button a",
    "button dpad_down",  "button a",
    "button dpad_right", "button a",
    "button dpad_right", "button dpad_right",
    "button a",          "button dpad_right",
    "button a",          "wait 2",
};

// 5 x 5 cells on a 720 x 1280 screen: the grid starts 124 points from the left, its top row's
// centre is 970.8 high, cells are 118.4 apart.
std::string cellPoint(int row, int column) {
  const double x = 124 + 118.4 * column + 58.2;
  const double y = 1029 - 118.4 * row - 58.2;
  return std::to_string(static_cast<int>(std::lround(x))) + " " +
         std::to_string(static_cast<int>(std::lround(y)));
}

// A stroke with the right (prefix "r") or left button from one cell to another along a row or a
// column, one move per cell.
std::vector<std::string> stroke(const std::string& prefix, int row, int column, int toRow, int toColumn) {
  std::vector<std::string> lines{prefix + "down " + cellPoint(row, column)};
  while (row != toRow || column != toColumn) {
    row += (toRow > row) - (toRow < row);
    column += (toColumn > column) - (toColumn < column);
    lines.push_back(prefix + "move " + cellPoint(row, column));
  }
  lines.push_back(prefix + "up " + cellPoint(row, column));
  return lines;
}

std::vector<std::string> mouseSolve() {
  std::vector<std::string> lines{"wait 2.5"};
  auto add = [&](const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
  };
  // The empty cells, crossed by right-button strokes in fill mode: (0,1), (0,3), then the
  // column (3,2)-(4,2).
  add(stroke("r", 0, 1, 0, 1));
  add(stroke("r", 0, 3, 0, 3));
  add(stroke("r", 3, 2, 4, 2));
  lines.push_back("tree {crossed}");
  // Every picture cell with the left button: rows 1 and 2 whole, then the columns.
  add(stroke("", 1, 0, 1, 4));
  add(stroke("", 2, 0, 2, 4));
  for (int column : {0, 1, 3}) add(stroke("", 3, column, 4, column));
  add(stroke("", 0, 0, 0, 0));
  add(stroke("", 0, 2, 0, 2));
  add(stroke("", 0, 4, 3, 4));
  add(stroke("", 4, 4, 4, 4));
  lines.push_back("wait 2");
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

class DesktopE2ETest : public ::testing::Test {
 protected:
  // Runs the lines in a play runner on stage 0 of world 0 over a fresh data folder, then dumps
  // the tree and the store.
  int play(std::vector<std::string> lines) {
    lines.push_back("tree " + work_.file("tree.json"));
    lines.push_back("store " + work_.file("store.json"));
    std::string script;
    for (std::string line : lines) {
      const std::size_t mark = line.find("{crossed}");
      if (mark != std::string::npos) line.replace(mark, 9, work_.file("crossed.json"));
      script += line + "\n";
    }
    fwtest::writeFile(work_.file("script.txt"), script);
    return fwtest::runProcess(
        {PLAY_RUNNER, "--data-dir", data_.path(), "--fresh", "--script", work_.file("script.txt")});
  }
  std::string output(const std::string& name) const { return fwtest::readFile(work_.file(name)); }

  // The clear with no mistake: the result shows, three stars, the stage counted as cleared once.
  void expectCleanClear() {
    const std::string tree = output("tree.json");
    EXPECT_TRUE(has(tree, "\"ResultPopupBox\""));
    EXPECT_EQ(count(tree, "clear_star_b.png"), 3);
    EXPECT_EQ(count(tree, "ingame_red_X.png"), 0);
    const std::string store = output("store.json");
    EXPECT_TRUE(has(store, "\"_wm00gc\": 1")) << store;
    EXPECT_TRUE(has(store, "\"_cwmbp\": false"));
    EXPECT_FALSE(has(store, "\"_set_gamepadEnabled\": true")) << "the keys never switched the setting on";
  }

  fwtest::TempDir data_;
  fwtest::TempDir work_;
};

TEST_F(DesktopE2ETest, KeyboardOnlySolvesTheFirstStage) {
  ASSERT_EQ(play(kKeyboardSolve), 0);
  expectCleanClear();
  EXPECT_EQ(count(output("tree.json"), "ingame_X.png"), 1) << "X crossed the empty cell of row 3";
}

TEST_F(DesktopE2ETest, GameControllerOnlySolvesTheFirstStage) {
  ASSERT_EQ(play(kControllerSolve), 0);
  expectCleanClear();
  EXPECT_EQ(count(output("tree.json"), "ingame_X.png"), 1) << "B crossed cell (0,1)";
}

TEST_F(DesktopE2ETest, RightButtonStrokesCrossTheEmptyCellsInFillMode) {
  ASSERT_EQ(play(mouseSolve()), 0);
  const std::string crossed = output("crossed.json");
  EXPECT_EQ(count(crossed, "ingame_X.png"), 4);
  EXPECT_EQ(count(crossed, "ingame_red_X.png"), 0);
  EXPECT_TRUE(has(crossed, "btn_C_b.png")) << "fill mode stayed chosen";
  EXPECT_FALSE(has(crossed, "btn_X_b.png")) << "cross mode was never shown";
  expectCleanClear();
}

}  // namespace
