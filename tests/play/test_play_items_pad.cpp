// A random item started while pad buttons are held: the listener is off for the run, so their
// lifts are lost; the pad lets go of them when the run starts, the repeat does not go on after it
// and later presses work.
#include <gtest/gtest.h>

#include "items_fixture.h"
#include "pad_fixture.h"

namespace {

using namespace playtest;

TEST_F(PadTest, RandomItemLetsGoOfHeldPadButtonsSoThePadWorksAfterIt) {
  useStages({kSmall});
  placeItems({kRandom5});
  GameScene* g = openWithPad(true);
  ASSERT_TRUE(g);
  press(kFill, 1);
  press(kRight, 2);  // the cursor moves right and fills as it goes
  tapNode(g->getItemSlot(0));
  ASSERT_TRUE(g->isRandomItemRunning());
  lift(kRight, 2);  // lost: the listener is off while the run lasts
  lift(kFill, 1);
  wait(0.8);
  ASSERT_FALSE(g->isRandomItemRunning());
  ASSERT_EQ(g->getPhase(), GameScene::Phase::Running);
  const int after = cursor();
  const int filled = g->getFilledCount();
  wait(1.5);  // a held arm would have repeated by now
  EXPECT_EQ(cursor(), after);
  EXPECT_EQ(g->getFilledCount(), filled);
  tapWith(kBottom, 3);  // a new press is taken: one row down
  EXPECT_EQ(cursor(), after + 5);
}

}  // namespace
