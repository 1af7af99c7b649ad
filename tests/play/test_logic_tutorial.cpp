// The guided play's step machine and the mascot's eye script, without the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "play/logic/mascot_script.h"
#include "play/logic/tutorial_steps.h"

namespace {

using play::TutorialAction;
using play::TutorialSteps;

// Every event the screen can pass on; a step that is not waiting for it must ignore it.
struct Event {
  const char* name;
  std::function<TutorialAction(TutorialSteps&)> send;
};
const std::vector<Event> kEvents = {
    {"touch", [](TutorialSteps& s) { return s.touch(); }},
    {"option", [](TutorialSteps& s) { return s.optionPressed(); }},
    {"pad", [](TutorialSteps& s) { return s.padToggled(); }},
    {"ok", [](TutorialSteps& s) { return s.okPressed(); }},
    {"item", [](TutorialSteps& s) { return s.itemUsed(); }},
};

// Fills picture cells one after another until a message group opens; returns the fills made.
int fillUntilMessage(TutorialSteps& steps, int& filled, int limit) {
  int made = 0;
  while (made < limit && !steps.showing()) {
    steps.afterFill(filled);
    ++filled;
    ++made;
  }
  return made;
}

// Sends every event except the expected one and checks that nothing changes.
void expectOnlyAdvancedBy(TutorialSteps& steps, const std::string& expected) {
  for (const Event& event : kEvents) {
    if (expected == event.name) continue;
    TutorialSteps copy = steps;
    EXPECT_EQ(event.send(copy), TutorialAction::None) << "step " << steps.step() << " took " << event.name;
    EXPECT_EQ(copy.step(), steps.step());
    EXPECT_EQ(copy.showing(), steps.showing());
    EXPECT_EQ(copy.awaitingItem(), steps.awaitingItem());
  }
}

TEST(TutorialSteps, AWholeGuidedPlayGoesThroughEveryMessageInOrder) {
  struct Expect {
    int step;
    const char* by;
    TutorialAction action;
  };
  // What each message waits for and what it leads to.
  const Expect table[] = {
      {0, "touch", TutorialAction::NextWithOption}, {1, "option", TutorialAction::OpenSettings},
      {2, "pad", TutorialAction::NextWithOk},       {3, "ok", TutorialAction::Resume},
      {4, "touch", TutorialAction::NextWithOption}, {5, "option", TutorialAction::OpenSettings},
      {6, "pad", TutorialAction::NextWithOk},       {7, "ok", TutorialAction::Resume},
      {8, "touch", TutorialAction::NextMessage},    {9, "touch", TutorialAction::AwaitItem},
      {10, "item", TutorialAction::NextMessage},    {10, "touch", TutorialAction::NextMessage},
      {11, "touch", TutorialAction::NextWithOk},    {12, "ok", TutorialAction::Resume},
  };
  TutorialSteps steps;
  int filled = 0;
  // The groups open on the 4th, 8th and 12th fill.
  const int fillsBeforeGroup[] = {4, 4, 4};
  int group = 0;
  for (const Expect& e : table) {
    if (!steps.showing()) {
      ASSERT_LT(group, 3);
      EXPECT_EQ(fillUntilMessage(steps, filled, 20), fillsBeforeGroup[group]) << "group " << group;
      EXPECT_EQ(steps.phase(), group + 1);
      ++group;
    }
    ASSERT_EQ(steps.step(), e.step);
    ASSERT_TRUE(steps.showing());
    expectOnlyAdvancedBy(steps, e.by);
    for (const Event& event : kEvents) {
      if (std::string(event.name) == e.by) {
        EXPECT_EQ(event.send(steps), e.action) << "step " << e.step;
      }
    }
  }
  EXPECT_FALSE(steps.showing());
  // No fill opens anything more before the clear.
  for (int k = 0; k < 20; ++k) EXPECT_FALSE(steps.afterFill(filled++));
  steps.afterClear();
  EXPECT_EQ(steps.step(), play::kTutorialCongratulations);
  expectOnlyAdvancedBy(steps, "touch");
  EXPECT_EQ(steps.touch(), TutorialAction::CloseOverResult);
  EXPECT_FALSE(steps.showing());
  EXPECT_TRUE(steps.finished());
  // Closed for good: the result popup alone answers touches now.
  for (const Event& event : kEvents) EXPECT_EQ(event.send(steps), TutorialAction::None) << event.name;
}

TEST(TutorialSteps, TheFreeItemStepWaitsForTheItemAndIgnoresTouches) {
  TutorialSteps steps;
  int filled = 0;
  fillUntilMessage(steps, filled, 20);
  steps.touch(), steps.optionPressed(), steps.padToggled(), steps.okPressed();
  fillUntilMessage(steps, filled, 20);
  steps.touch(), steps.optionPressed(), steps.padToggled(), steps.okPressed();
  fillUntilMessage(steps, filled, 20);
  ASSERT_EQ(steps.step(), 8);
  steps.touch();
  EXPECT_EQ(steps.touch(), TutorialAction::AwaitItem);
  EXPECT_TRUE(steps.awaitingItem());
  EXPECT_TRUE(steps.showing());
  EXPECT_EQ(steps.touch(), TutorialAction::None);
  EXPECT_EQ(steps.itemUsed(), TutorialAction::NextMessage);
  // Used once: a second press finds nothing to do.
  EXPECT_EQ(steps.itemUsed(), TutorialAction::None);
  EXPECT_EQ(steps.step(), 10);
}

// A picture completed before a group opens ends with the congratulations, never with a message
// of a group the picture was too short for.
TEST(TutorialSteps, AClearAlwaysLeadsToTheCongratulations) {
  for (int cells : {1, 4, 7, 9, 11, 12, 21}) {
    TutorialSteps steps;
    for (int f = 0; f < cells - 1; ++f) {
      if (steps.afterFill(f)) {
        while (steps.showing()) {
          if (steps.touch() != TutorialAction::None) continue;
          if (steps.optionPressed() != TutorialAction::None) continue;
          if (steps.padToggled() != TutorialAction::None) continue;
          if (steps.okPressed() != TutorialAction::None) continue;
          if (steps.itemUsed() != TutorialAction::None) continue;
          FAIL() << "stuck at step " << steps.step();
        }
      }
    }
    // The completing fill is the clear, not a checkpoint.
    steps.afterClear();
    EXPECT_EQ(steps.step(), play::kTutorialCongratulations) << cells << " cells";
    EXPECT_TRUE(steps.showing());
    EXPECT_FALSE(steps.awaitingItem());
    EXPECT_EQ(steps.touch(), TutorialAction::CloseOverResult) << cells << " cells";
  }
}

TEST(MascotScript, RepeatsEvery12And5SecondsWithTheEyePicturesOfTheScript) {
  EXPECT_NEAR(play::eyeScriptSeconds(), 12.5f, 1e-4f);
  for (const play::EyeBeat& beat : play::kEyeScript) {
    EXPECT_GT(beat.wait, 0);
    EXPECT_GE(beat.frame, 0);
    EXPECT_LE(beat.frame, play::kEyeFrames);
  }
  struct Case {
    float at;
    int frame;
  };
  const Case cases[] = {{0, 1},      {1.99f, 1},  {2.05f, 2},  {2.15f, 3}, {3.05f, 2}, {4.45f, 1},
                        {10.25f, 4}, {10.35f, 6}, {11.45f, 4}, {11.6f, 1}, {12.4f, 1}, {14.55f, 2}};
  for (const Case& c : cases) EXPECT_EQ(play::eyeFrameAt(c.at), c.frame) << c.at;
}

}  // namespace
