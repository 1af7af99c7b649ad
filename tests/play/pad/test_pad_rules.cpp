// The game pad's rules by table: cursor steps with wrap and edge stop, the repeat clock, one
// direction and one mark button at a time, marking while a button is held, releases by source.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "play/pad/pad_rules.h"

namespace pad {
namespace {

using D = Direction;
using M = MarkButton;

TEST(PadCursor, FirstStepsWrapAndRepeatedStepsStopAtTheEdge) {
  struct Case {
    int cell, n;
    D direction;
    int first, repeated;
  } cases[] = {
      {2, 5, D::Top, 22, 2},          // row 0 -> same column of the last row
      {22, 5, D::Bottom, 2, 22},      // last row -> row 0
      {5, 5, D::Left, 9, 5},          // column 0 -> end of the same row
      {9, 5, D::Right, 5, 9},         // last column -> start of the same row
      {12, 5, D::Top, 7, 7},          // inside the grid both move
      {12, 5, D::Right, 13, 13},      // 5 x 5
      {399, 20, D::Right, 380, 399},  // 20 x 20: the last cell
      {0, 20, D::Left, 19, 0},        // 20 x 20: the first cell
      {211, 15, D::Bottom, 1, 211},   // 15 x 15: row 14 column 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stepCursor(c.cell, c.n, c.direction, false), c.first) << c.cell << " n " << c.n;
    EXPECT_EQ(stepCursor(c.cell, c.n, c.direction, true), c.repeated) << c.cell << " n " << c.n;
  }
  EXPECT_EQ(stepCursor(-1, 5, D::Top, false), -1);  // no cursor: no step
  EXPECT_EQ(stepCursor(25, 5, D::Top, false), 25);
}

// Frames of 1/60 s while a direction is held: the first repeat comes at 0.5 s, then every 0.1 s.
TEST(PadRepeat, FirstRepeatAfterHalfASecondThenEveryTenth) {
  PadRules rules;
  int cursor = 0;
  const int n = 20;
  std::vector<Step> steps = rules.pressDirection(D::Right, 7, cursor, n);
  ASSERT_EQ(steps.size(), 1u);
  cursor = steps[0].cell;
  std::vector<int> stepFrames;
  for (int frame = 1; frame <= 60; ++frame) {
    for (const Step& s : rules.advance(1.0 / 60.0, cursor, n)) {
      stepFrames.push_back(frame);
      cursor = s.cell;
    }
  }
  EXPECT_EQ(stepFrames, (std::vector<int>{30, 36, 42, 48, 54, 60}));
  EXPECT_EQ(cursor, 7);
  // One long gap brings every repeat that fell due, in order.
  PadRules late;
  late.pressDirection(D::Bottom, 1, 0, n);
  std::vector<Step> due = late.advance(0.75, 20, n);
  ASSERT_EQ(due.size(), 3u);  // 0.5, 0.6, 0.7
  EXPECT_EQ(due[2].cell, 80);
  EXPECT_NEAR(late.timeToNextRepeat(), 0.05, 1e-9);
}

TEST(PadRepeat, HoldingTowardsAnEdgeStopsThereAndAReleaseEndsTheRepeat) {
  PadRules rules;
  int cursor = 12;  // 5 x 5, row 2
  cursor = rules.pressDirection(D::Top, 3, cursor, 5).at(0).cell;
  EXPECT_EQ(cursor, 7);
  std::vector<Step> steps = rules.advance(2.0, cursor, 5);
  ASSERT_EQ(steps.size(), 1u) << "row 1 to row 0, then nothing moves";
  EXPECT_EQ(steps[0].cell, 2);
  EXPECT_TRUE(rules.release(3).direction);
  EXPECT_TRUE(rules.advance(2.0, 2, 5).empty());
  // A new press wraps again from the edge.
  EXPECT_EQ(rules.pressDirection(D::Top, 3, 2, 5).at(0).cell, 22);
}

// A script of presses, releases and waits against a fake board that records every mark. Each
// line: "dir SOURCE D", "mark SOURCE M", "up SOURCE", "wait SECONDS".
struct Event {
  std::string what;
  int source = 0;
  D direction = D::Top;
  M mark = M::None;
  double seconds = 0;
};

Event dir(int source, D d) {
  return {"dir", source, d};
}
Event mark(int source, M m) {
  return {"mark", source, D::Top, m};
}
Event up(int source) {
  return {"up", source};
}
Event wait(double seconds) {
  return {"wait", 0, D::Top, M::None, seconds};
}

struct PadRun {
  int cursor;
  std::vector<Step> steps;
};

PadRun play(const std::vector<Event>& events, int cursor, int n) {
  PadRules rules;
  PadRun run{cursor, {}};
  auto take = [&](const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      run.steps.push_back(s);
      run.cursor = s.cell;
    }
  };
  for (const Event& e : events) {
    if (e.what == "dir") take(rules.pressDirection(e.direction, e.source, run.cursor, n));
    if (e.what == "mark") take(rules.pressMark(e.mark, e.source, run.cursor));
    if (e.what == "up") rules.release(e.source);
    if (e.what == "wait") take(rules.advance(e.seconds, run.cursor, n));
  }
  return run;
}

TEST(PadHolds, TableOfPressesReleasesAndMarks) {
  struct Case {
    const char* name;
    std::vector<Event> events;
    int start;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"a second direction while one is held is ignored",
       {dir(1, D::Right), dir(2, D::Bottom), wait(0.5), up(2), wait(0.1), up(1), wait(1)},
       0,
       {{1}, {2}, {3}}},
      {"a tap steps once", {dir(1, D::Left), up(1), wait(1)}, 0, {{4}}},
      {"fill held, then a held direction marks every cell passed, the start cell first",
       {mark(5, M::Fill), dir(1, D::Right), wait(0.6), up(1), up(5)},
       0,
       {{0, M::Fill}, {1, M::Fill}, {2, M::Fill}, {3, M::Fill}}},
      {"marking stops when the mark button lifts, the cursor goes on",
       {mark(5, M::Cross), dir(1, D::Bottom), wait(0.5), up(5), wait(0.1)},
       0,
       {{0, M::Cross}, {5, M::Cross}, {10, M::Cross}, {15}}},
      {"a fill press while cross is held is ignored, and so is its release",
       {mark(5, M::Cross), mark(6, M::Fill), up(6), dir(1, D::Right), up(1)},
       0,
       {{0, M::Cross}, {1, M::Cross}}},
      {"a mark pressed while a direction repeats marks from then on",
       {dir(1, D::Right), wait(0.5), mark(5, M::Fill), wait(0.1)},
       0,
       {{1}, {2}, {2, M::Fill}, {3, M::Fill}}},
      {"one source holding a direction and then lifting frees the pad for another",
       {dir(1, D::Top), up(1), dir(2, D::Top), up(2)},
       7,
       {{2}, {22}}},
      {"releasing a source that holds nothing changes nothing",
       {dir(1, D::Right), up(9), wait(0.5)},
       0,
       {{1}, {2}}},
  };
  for (const Case& c : cases) {
    PadRun run = play(c.events, c.start, 5);
    EXPECT_EQ(run.steps, c.steps) << c.name;
  }
}

// The pad keeps marking after a wrong fill: each step is its own one-cell mark, so a fill that
// lands outside the picture does not end the run of fills (the board applies the penalty).
TEST(PadHolds, WrongFillsOnTheWayDoNotStopTheFollowingMarks) {
  const std::set<int> picture = {0, 1, 3, 4};  // cell 2 of row 0 is empty
  PadRun run = play({mark(5, M::Fill), dir(1, D::Right), wait(0.6)}, 0, 5);
  std::vector<std::string> board;
  for (const Step& s : run.steps)
    if (s.mark == M::Fill)
      board.push_back(std::to_string(s.cell) + (picture.count(s.cell) ? " filled" : " wrong"));
  EXPECT_EQ(board, (std::vector<std::string>{"0 filled", "1 filled", "2 wrong", "3 filled"}));
}

TEST(PadHolds, ReleaseAllLetsGoOfEverything) {
  PadRules rules;
  rules.pressDirection(D::Right, 1, 0, 5);
  rules.pressMark(M::Fill, 2, 1);
  rules.releaseAll();
  EXPECT_FALSE(rules.directionHeld());
  EXPECT_EQ(rules.heldMark(), M::None);
  EXPECT_TRUE(rules.advance(1.0, 1, 5).empty());
  EXPECT_FALSE(rules.release(1).direction);
  EXPECT_EQ(rules.pressMark(M::Cross, 3, 1).size(), 1u);
}

}  // namespace
}  // namespace pad
