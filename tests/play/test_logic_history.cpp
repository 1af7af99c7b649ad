// The play's undo and redo steps without a screen: what undo and redo change, cells changed
// since, and the stored text with its owner, damaged values and the bound on steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/logic/play_history.h"

namespace {

using play::CellChange;
using play::PlayHistory;

constexpr int kCells = 25;

std::vector<int> board() {
  return std::vector<int>(kCells, 0);
}

void applyChanges(std::vector<int>& status, const std::vector<CellChange>& changes) {
  for (const CellChange& c : changes) status[c.cell] = c.after;
}

TEST(PlayHistory, UndoAndRedoWalkTheStepsAndANewStepForgetsTheUndone) {
  PlayHistory history;
  std::vector<int> status = board();
  history.record({{0, 0, 1}, {1, 0, 1}});
  applyChanges(status, {{0, 0, 1}, {1, 0, 1}});
  history.record({{5, 2, 0}});  // a cross removed
  status[5] = 0;
  history.record({});  // nothing changed: no step
  EXPECT_EQ(history.doneCount(), 2u);

  applyChanges(status, history.undo(status.data(), kCells));
  EXPECT_EQ(status[5], 2) << "the cross is back";
  applyChanges(status, history.undo(status.data(), kCells));
  EXPECT_EQ(status[0] + status[1], 0);
  EXPECT_FALSE(history.canUndo());
  applyChanges(status, history.redo(status.data(), kCells));
  EXPECT_EQ(status[0] + status[1], 2);
  EXPECT_TRUE(history.canRedo());
  history.record({{9, 0, 2}});
  EXPECT_FALSE(history.canRedo()) << "a new stroke forgets what was undone";
}

TEST(PlayHistory, CellsChangedSinceAndWrongCellsAreLeftAlone) {
  PlayHistory history;
  std::vector<int> status = board();
  history.record({{0, 0, 1}, {1, 0, 1}, {2, 0, 3}});  // the wrong fill is never a change
  status[0] = status[1] = 1;
  status[2] = 3;
  status[1] = 0;  // something else emptied it since
  const std::vector<CellChange> undo = history.undo(status.data(), kCells);
  ASSERT_EQ(undo.size(), 1u);
  EXPECT_EQ(undo[0].cell, 0);
  EXPECT_EQ(undo[0].after, 0);
  applyChanges(status, undo);
  EXPECT_EQ(status[2], 3);
}

TEST(PlayHistory, StoredTextRoundTripsForItsOwnerOnly) {
  PlayHistory history;
  history.record({{3, 0, 1}, {4, 0, 1}});
  history.record({{7, 0, 2}});
  std::vector<int> status = board();
  status[3] = status[4] = 1;
  history.undo(status.data(), kCells);
  const std::string owner = play::historyOwner(1, 0, 2, status.data(), kCells);
  const std::string text = history.encode(owner);

  PlayHistory back;
  ASSERT_TRUE(back.decode(text, owner, kCells));
  EXPECT_EQ(back.doneCount(), 1u);
  EXPECT_EQ(back.undoneCount(), 1u);
  EXPECT_EQ(back.encode(owner), text);

  status[9] = 2;  // the board no longer is the one the history was saved with
  EXPECT_FALSE(back.decode(text, play::historyOwner(1, 0, 2, status.data(), kCells), kCells));
  EXPECT_FALSE(back.canUndo());
  EXPECT_NE(play::historyOwner(1, 0, 3, board().data(), kCells),
            play::historyOwner(1, 0, 2, board().data(), kCells));
}

TEST(PlayHistory, DamagedTextReadsAsNoHistory) {
  const std::string owner = "1.0.0.25.00000000";
  for (const std::string& text :
       {std::string(), std::string("garbage"), "2|" + owner + "||", "1|" + owner + "|3:0|",
        "1|" + owner + "|3:0:1;|", "1|" + owner + "|99:0:1|", "1|" + owner + "|3:0:7|",
        "1|" + owner + "|-3:0:1|", "1|" + owner + "|3:0:1"}) {
    PlayHistory history;
    EXPECT_FALSE(history.decode(text, owner, kCells)) << text;
    EXPECT_FALSE(history.canUndo() || history.canRedo()) << text;
  }
}

TEST(PlayHistory, KeepsTheLatestStepsOnly) {
  PlayHistory history;
  for (std::size_t i = 0; i < PlayHistory::kMaxSteps + 5; ++i)
    history.record({{static_cast<int>(i % kCells), 0, 2}});
  EXPECT_EQ(history.doneCount(), PlayHistory::kMaxSteps);
}

}  // namespace
