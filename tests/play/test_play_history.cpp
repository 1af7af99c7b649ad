// Undo and redo on the play screen: the buttons step back and forth through whole strokes, a
// wrong fill and its penalty stay, the history comes back with a resumed play (and a damaged one
// is dropped), Ctrl+Z / Ctrl+Y and the controller's X / Y do the same, and the tutorial's play
// offers none of it.
#include <gtest/gtest.h>

#include <sstream>

#include "framework/headless/script_runner.h"
#include "framework/store/settings_store.h"
#include "items_fixture.h"

namespace {

using namespace playtest;

// Stairs: the top row and the main diagonal; cell 5 (row 1, column 0) is not in the picture.
class HistoryTest : public ItemsPlayTest {
 protected:
  void SetUp() override {
    ItemsPlayTest::SetUp();
    useItemStages();
  }
  // Script lines, a frame after each.
  void run(const std::vector<std::string>& lines) {
    std::ostringstream out;
    fw::ScriptRunner runner(driver_, out);
    for (const std::string& line : lines) {
      std::string reason;
      ASSERT_TRUE(runner.runLine(line, &reason)) << line << ": " << reason;
      ASSERT_TRUE(runner.runLine("wait 0.02", &reason)) << reason;
    }
  }
  std::string point(int cell) const {
    const fw::Vec2 p = at(cell);
    return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
  }
  void undo() { tapNode(game()->getUndoItem()); }
  void redo() { tapNode(game()->getRedoItem()); }
  bool undoOffered() const {
    return game()->getUndoItem()->isVisible() && game()->getUndoItem()->isEnabled();
  }
  bool redoOffered() const {
    return game()->getRedoItem()->isVisible() && game()->getRedoItem()->isEnabled();
  }
};

TEST_F(HistoryTest, UndoTakesBackExactlyTheLastStrokeAndKeepsTheEarlierPenalty) {
  GameScene* g = open();
  EXPECT_FALSE(undoOffered());
  tapCell(5);  // a wrong fill: one minute
  setCrossMode(true);
  tapCell(10);
  setCrossMode(false);
  const int left = g->getRemainingSeconds();
  run({"down " + point(0), "move " + point(1), "move " + point(2)});
  ASSERT_EQ(g->getTouchPath().size(), 3u);
  run({"up " + point(2)});
  ASSERT_EQ(g->getFilledCount(), 3);

  undo();
  for (int cell : {0, 1, 2}) EXPECT_EQ(status(cell), CELL_STATUS_EMPTY) << cell;
  EXPECT_EQ(status(5), CELL_STATUS_WRONG) << "the mistake stays";
  EXPECT_EQ(status(10), CELL_STATUS_CROSSED) << "only the last stroke";
  EXPECT_EQ(g->getFilledCount(), 0);
  EXPECT_EQ(g->getRemainingSeconds(), left) << "no refund";
  EXPECT_EQ(boardMarks(g)[1], 0);
  EXPECT_TRUE(redoOffered());

  redo();
  for (int cell : {0, 1, 2}) EXPECT_EQ(status(cell), CELL_STATUS_FILLED) << cell;
  EXPECT_EQ(g->getFilledCount(), 3);
  undo();
  undo();
  EXPECT_EQ(status(10), CELL_STATUS_EMPTY);
  EXPECT_FALSE(undoOffered()) << "a wrong fill alone is no step";
  EXPECT_EQ(status(5), CELL_STATUS_WRONG);
  // A new stroke forgets what was undone.
  tapCell(6);
  EXPECT_FALSE(redoOffered());
  EXPECT_TRUE(undoOffered());
}

TEST_F(HistoryTest, AStrokeThatEndedAtAWrongFillIsUndoneUpToIt) {
  GameScene* g = open();
  stroke({0, 5, 10});  // fills 0, marks 5 wrong, stops
  ASSERT_EQ(status(5), CELL_STATUS_WRONG);
  const int left = g->getRemainingSeconds();
  undo();
  EXPECT_EQ(status(0), CELL_STATUS_EMPTY);
  EXPECT_EQ(status(5), CELL_STATUS_WRONG);
  EXPECT_EQ(status(10), CELL_STATUS_EMPTY);
  EXPECT_EQ(g->getRemainingSeconds(), left);
}

TEST_F(HistoryTest, TheHistoryComesBackWithTheResumedPlayAndEachStepIsSavedWithTheMarks) {
  open();
  stroke({0, 1, 2});
  stroke({3, 4});
  undo();
  // As the next start reads it: the store alone.
  GameData::getInstance()->loadCurrentPlayUserData();
  EXPECT_EQ(play().cellStatus[3], CELL_STATUS_EMPTY) << "the undo was saved";
  GameScene* again = open();
  EXPECT_TRUE(undoOffered());
  EXPECT_TRUE(redoOffered());
  redo();
  EXPECT_EQ(status(3), CELL_STATUS_FILLED);
  EXPECT_EQ(again->getFilledCount(), 5);
  undo();
  undo();
  EXPECT_EQ(again->getFilledCount(), 0);
  EXPECT_FALSE(undoOffered());
}

TEST_F(HistoryTest, ADamagedOrForeignHistoryIsDroppedAndThePlayGoesOn) {
  open();
  stroke({0, 1});
  fw::SettingsStore* store = fw::SettingsStore::getInstance();
  const std::string saved = store->getString("_cwmhs");
  ASSERT_FALSE(saved.empty());
  int next = 2;
  for (const std::string& value :
       {std::string("1|x|0:0:1|"), saved.substr(0, saved.size() - 3), std::string("\xff|")}) {
    store->setString("_cwmhs", value);
    store->flush();
    GameData::getInstance()->loadCurrentPlayUserData();
    open();
    EXPECT_EQ(status(0), CELL_STATUS_FILLED) << value;
    EXPECT_FALSE(undoOffered()) << value;
    tapCell(next++);
    EXPECT_TRUE(undoOffered()) << "a new history starts";
  }
}

TEST_F(HistoryTest, CtrlZAndCtrlYAndTheControllersXAndYStepToo) {
  open();
  stroke({0, 1});
  run({"keydown ctrl", "key z", "keyup ctrl"});
  EXPECT_EQ(status(0), CELL_STATUS_EMPTY);
  EXPECT_EQ(status(1), CELL_STATUS_EMPTY);
  run({"keydown ctrl", "key y", "keyup ctrl"});
  EXPECT_EQ(status(1), CELL_STATUS_FILLED);
  run({"button x"});
  EXPECT_EQ(status(1), CELL_STATUS_EMPTY);
  run({"button y"});
  EXPECT_EQ(status(1), CELL_STATUS_FILLED);
  run({"key z"});  // Z alone is the fill key
  EXPECT_EQ(status(1), CELL_STATUS_FILLED);
}

TEST_F(HistoryTest, TheTutorialsPlayHasNoUndo) {
  GameScene* g = open();
  g->setTutorial(true);
  EXPECT_FALSE(g->getUndoItem()->isVisible());
  EXPECT_FALSE(g->getRedoItem()->isVisible());
  EXPECT_FALSE(g->stepHistory(false));
}

}  // namespace
