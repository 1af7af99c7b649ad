// The hint's choice of a line without a screen: the overlap of a long run, lines already done,
// a wrong cross that the hint must neither trust nor confirm, and a board with nothing left.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "play/logic/cell_status.h"
#include "play/logic/hint.h"

namespace {

using play::Hint;

// The runs of a line of '#' and '.'.
std::vector<int> runsOf(const std::string& line) {
  std::vector<int> runs;
  int run = 0;
  for (char c : line + ".") {
    if (c == '#') {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  return runs;
}

struct Board {
  explicit Board(const std::vector<std::string>& rows) : side(static_cast<int>(rows.size())) {
    picture.reset(new bool[static_cast<size_t>(side) * side]);
    status.assign(static_cast<size_t>(side) * side, play::kEmpty);
    for (int r = 0; r < side; ++r) {
      std::string column;
      for (int c = 0; c < side; ++c) picture[r * side + c] = rows[r][c] == '#';
      rowRuns.push_back(runsOf(rows[r]));
    }
    for (int c = 0; c < side; ++c) {
      std::string column;
      for (int r = 0; r < side; ++r) column += rows[r][c];
      columnRuns.push_back(runsOf(column));
    }
  }
  Hint hint() const { return play::findHint({side, status.data(), picture.get(), &rowRuns, &columnRuns}); }

  int side;
  std::unique_ptr<bool[]> picture;
  std::vector<int> status;
  std::vector<std::vector<int>> rowRuns, columnRuns;
};

// Row 0 holds a run of 8 in 10 cells; every other line has nothing certain on an empty board.
std::vector<std::string> overlapBoard() {
  std::vector<std::string> rows = {"########.."};
  for (int r = 1; r < 10; ++r) {
    std::string row(10, '.');
    row[(r * 3) % 10] = '#';
    rows.push_back(row);
  }
  return rows;
}

TEST(Hint, TheOverlapOfALongRunIsProvenFilled) {
  const Board board(overlapBoard());
  const Hint hint = board.hint();
  ASSERT_TRUE(hint.found);
  EXPECT_TRUE(hint.row);
  EXPECT_EQ(hint.line, 0);
  EXPECT_EQ(hint.fills, (std::vector<int>{2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(hint.crosses.empty());
}

TEST(Hint, AWrongCrossIsNeitherTrustedNorConfirmed) {
  // Row 1 is a whole run of 5; the cross on its middle cell is a mistake.
  Board board({".....", "#####", ".....", ".....", "....."});
  board.status[7] = play::kCrossed;
  Hint hint = board.hint();
  ASSERT_TRUE(hint.found);
  EXPECT_TRUE(hint.row);
  EXPECT_EQ(hint.line, 1);
  EXPECT_EQ(hint.fills, (std::vector<int>{5, 6, 7, 8, 9})) << "the crossed picture cell is filled";
  // A right cross and a wrong fill's red cell count as known empty: row 0 then needs no cross
  // on them.
  for (int cell = 5; cell < 10; ++cell) board.status[cell] = play::kFilled;
  board.status[0] = play::kCrossed;
  board.status[1] = play::kWrong;
  hint = board.hint();
  ASSERT_TRUE(hint.found);
  EXPECT_FALSE(hint.crosses.empty());
  for (int cell : hint.crosses) EXPECT_TRUE(cell != 0 && cell != 1) << cell;
}

TEST(Hint, ASolvedBoardOrOneWithoutAClueLeftHasNoHint) {
  Board board({"#.", ".#"});
  board.status = {play::kFilled, play::kCrossed, play::kCrossed, play::kFilled};
  EXPECT_FALSE(board.hint().found);
  // Two diagonals fit these clues: no single line decides anything.
  Board open({"#.", ".#"});
  EXPECT_FALSE(open.hint().found);
  EXPECT_FALSE(play::findHint({}).found);
}

}  // namespace
