// The kill rounds of items and painting.
#include "items_kill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "items_game_run.h"
#include "play/item_paint/paint_strokes.h"
#include "records/records_types.h"

namespace playtest {
namespace {

constexpr int kGold = 500;
constexpr int kClearGold = 200;  // a first clear of a 5 x 5 stage at rank 3 (a random item used)
constexpr int kTimeItem = 2;     // 10 minutes
constexpr int kRandomItem = 5;   // 15 cells
constexpr int kColorSet = 8;     // red, orange, yellow
constexpr int kSide = 5;

// The first stage of the first world, row by row ('#' picture).
const char* const kPicture[kSide] = {"#.#.#", "#####", "#####", "##.##", "##.##"};

// The play up to "Finish!"; the whole script adds the press and the end.
std::string paintingScript() {
  std::string s = scriptToFirstStage();
  s += scriptTap(itemSlotPoint(0));  // the time item
  s += scriptRowStroke(kSide, 1, 0, 4);
  s += scriptRowStroke(kSide, 2, 0, 4);
  s += scriptTap(itemSlotPoint(1));  // the random item fills the other 11 cells: a clear
  s += "wait 2.5\n";
  s += scriptTap(questionAnswerPoint(1));
  s += "wait 0.5\n";
  s += scriptTap(paintButtonPoint(3));
  s += scriptRowStroke(kSide, 1, 0, 4);
  s += scriptTap(paintButtonPoint(4));
  s += scriptRowStroke(kSide, 2, 4, 0);
  s += scriptTap(paintButtonPoint(5));
  s += scriptColumnStroke(kSide, 0, 3, 4);
  s += scriptTap(paintButtonPoint(play::kUndoTag));
  s += scriptTap(paintButtonPoint(play::kEraserTag));
  s += scriptTap(cellPoint(kSide, 1, 2));
  return s;
}

std::string playScript() {
  return paintingScript() + scriptTap(finishPoint()) + "wait 1\nquit\n";
}

using Picture = std::vector<fw::Color3B>;

// Every picture the stored colours may show: before painting and after each stroke or undo.
std::vector<Picture> paintedStates() {
  _s_quiltStageUser record;
  std::vector<int> status(records::kPlayCells, CELL_STATUS_EMPTY);
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) status[r * kSide + c] = kPicture[r][c] == '#' ? CELL_STATUS_FILLED : 0;
  play::PaintStrokes strokes(kSide, play::paintableCells(kSide, status.data()));
  std::vector<Picture> states;
  auto snapshot = [&] {
    Picture p;
    for (int i = 0; i < kSide * kSide; ++i) p.push_back(play::storedCellColor(record, kSide, i));
    states.push_back(p);
  };
  snapshot();
  strokes.paintStroke(record, {5, 6, 7, 8, 9}, 3);
  snapshot();
  strokes.paintStroke(record, {14, 13, 12, 11, 10}, 4);
  snapshot();
  strokes.paintStroke(record, {15, 20}, 5);
  snapshot();
  strokes.undo(record);
  strokes.paintStroke(record, {7}, play::kEraserTag);
  snapshot();
  return states;
}

// The stored colour list ("r g b " per cell of the 20-wide table) as the board's cells.
bool parsePicture(const std::string& list, Picture* out) {
  std::istringstream in(list);
  std::vector<int> numbers;
  int v = 0;
  while (in >> v) numbers.push_back(v);
  if (numbers.size() != 3u * records::kColorCells) return false;
  out->clear();
  for (int i = 0; i < kSide * kSide; ++i) {
    const int at = 3 * ((i / kSide) * records::kColorStride + i % kSide);
    out->push_back(fw::Color3B(static_cast<uint8_t>(numbers[at]), static_cast<uint8_t>(numbers[at + 1]),
                               static_cast<uint8_t>(numbers[at + 2])));
  }
  return true;
}

bool samePicture(const Picture& a, const Picture& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) return false;
  return a.size() == b.size();
}

int filledInPlay(const std::string& statuses) {
  int filled = 0;
  for (char ch : statuses) filled += ch == static_cast<char>(CELL_STATUS_FILLED + 20) ? 1 : 0;
  return filled;
}

struct Outcome {
  bool cleared = false;
  bool painted = false;
  bool finished = false;
};

// Checks the store left by a run (killed or not) against every rule; returns how far it came.
Outcome checkStore(const std::string& dir, const std::vector<Picture>& states, int round) {
  const auto store = readStore(dir);
  Outcome outcome;
  SCOPED_TRACE("round " + std::to_string(round));
  const int gold = storeInt(store, "_gg", -1);
  const int clears = storeInt(store, "_wm00gc", 0);
  const int filled = filledInPlay(storeString(store, "_cwmcs"));
  outcome.cleared = clears >= 1;
  // Gold: never less than before; the clear's reward is in once the clear is recorded.
  EXPECT_TRUE(gold == kGold || gold == kGold + kClearGold) << gold;
  if (outcome.cleared) {
    EXPECT_EQ(gold, kGold + kClearGold);
  }
  // Items: once a later step of the play is stored, the item used before it stays gone.
  const int timeSlot = storeInt(store, "_set_item0", -1);
  const int randomSlot = storeInt(store, "_set_item1", -1);
  const int colorSlot = storeInt(store, "_set_item2", -1);
  EXPECT_TRUE(timeSlot == kTimeItem || timeSlot == -1);
  if (filled > 0 || outcome.cleared) {
    EXPECT_EQ(timeSlot, -1) << "the time item came back";
  }
  if (storeInt(store, "_cwm00ur", 0) > 0 || filled > 10 || outcome.cleared) {
    EXPECT_EQ(randomSlot, -1) << "the random item came back";
  }
  // The stage record is whole: either untouched or the full clear.
  if (outcome.cleared) {
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(storeInt(store, "_wm00ra", 0), 3);
    EXPECT_EQ(storeInt(store, "_wm00ur", 0), 1);
    EXPECT_EQ(storeInt(store, "_wm00ut", 0), 1);
    EXPECT_EQ(storeInt(store, "_wm00bt", 0), storeInt(store, "_wm00ti", -1));
    const int base = (records::kPlaySeconds - storeInt(store, "_wm00ti", 0)) + 200;
    const int bonus = storeInt(store, "_wm00sc", 0) - base;
    EXPECT_TRUE(bonus == 0 || bonus == 20) << "score " << storeInt(store, "_wm00sc", 0) << " base " << base;
    EXPECT_EQ(storeInt(store, "_wm00bs", 0), storeInt(store, "_wm00sc", 0));
    outcome.finished = bonus == 20;
  } else {
    EXPECT_EQ(storeInt(store, "_wm00sc", 0), 0);
    EXPECT_EQ(storeInt(store, "_wm00bs", 0), 0);
    EXPECT_FALSE(storeBool(store, "_wm00cu"));
  }
  // The painting: the colour set gone before the first stroke; the picture some whole stroke.
  outcome.painted = storeBool(store, "_wm00cu");
  if (outcome.painted) {
    EXPECT_TRUE(outcome.cleared);
    EXPECT_EQ(colorSlot, -1) << "the colour set came back";
    Picture picture;
    EXPECT_TRUE(parsePicture(storeString(store, "_wm00cl"), &picture));
    bool whole = false;
    for (const Picture& state : states) whole = whole || samePicture(picture, state);
    EXPECT_TRUE(whole) << "a stroke was stored in part";
    if (outcome.finished) {
      EXPECT_TRUE(samePicture(picture, states.back()));
    }
  } else {
    EXPECT_TRUE(colorSlot == kColorSet || colorSlot == -1);
    EXPECT_FALSE(outcome.finished);
  }
  return outcome;
}

}  // namespace

void runItemsKillRounds(int rounds) {
  ASSERT_TRUE(haveStrace()) << "the kill test stops the game at its store writes with strace "
                               "(scripts/deps installs it)";
  const std::string script = playScript();
  const std::vector<Picture> states = paintedStates();
  // A whole run first: it must reach the painted, finished result; it counts the store writes.
  int total = 0;
  {
    DataDir dir;
    seedStore(dir.path(), kGold, {kTimeItem, kRandomItem, kColorSet, -1});
    const GameRun run = runGameKilledAtWrite(dir.path(), script, 0, &total);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(checkStore(dir.path(), states, -1).finished) << "the scripted play did not finish painting";
  }
  // The way to the play screen (splash, worlds, stages) is not what this test is about: the kills
  // land on the writes from the play's first one to the last.
  int beforePlay = 0;
  {
    DataDir dir;
    seedStore(dir.path(), kGold, {kTimeItem, kRandomItem, kColorSet, -1});
    runGameKilledAtWrite(dir.path(), scriptToFirstStage() + "quit\n", 0, &beforePlay);
  }
  ASSERT_LT(beforePlay, total);
  std::vector<int> points;
  const int span = total - beforePlay;
  if (rounds <= 0 || rounds >= span) {
    for (int w = beforePlay + 1; w <= total; ++w) points.push_back(w);
  } else {
    for (int i = 0; i < rounds; ++i)
      points.push_back(beforePlay + 1 + (span - 1) * i / std::max(rounds - 1, 1));
  }
  int killed = 0, cleared = 0, painted = 0, finished = 0;
  for (int write : points) {
    DataDir dir;
    seedStore(dir.path(), kGold, {kTimeItem, kRandomItem, kColorSet, -1});
    const GameRun run = runGameKilledAtWrite(dir.path(), script, write);
    killed += run.killed ? 1 : 0;
    const Outcome outcome = checkStore(dir.path(), states, write);
    cleared += outcome.cleared ? 1 : 0;
    painted += outcome.painted ? 1 : 0;
    finished += outcome.finished ? 1 : 0;
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GT(killed, static_cast<int>(points.size()) / 2);
  std::printf(
      "store writes: %d before the play, %d in all; killed %d of %d runs at a write; found cleared %d, "
      "painting %d, finished %d\n",
      beforePlay, total, killed, static_cast<int>(points.size()), cleared, painted, finished);
}

}  // namespace playtest
