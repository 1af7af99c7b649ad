// The input feed: reports wait for the next frame, touches keep their start and previous
// locations, a repeated down cancels the old touch, reports for unknown touches are dropped.
#include <gtest/gtest.h>

#include "input_fixture.h"

namespace fw {
namespace {

class Feed : public test::InputTest {};

TEST_F(Feed, ReportsWaitForDeliveryAndTouchesCarryTheirHistory) {
  Node* node = Node::create();
  scene_->addChild(node);
  auto* listener = EventListenerTouchOneByOne::create();
  std::vector<std::string> seen;
  auto where = [](const Vec2& p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); };
  listener->onTouchBegan = [&](Touch* t, Event*) {
    seen.push_back("began " + std::to_string(t->getId()) + " " + where(t->getLocation()));
    return true;
  };
  listener->onTouchMoved = [&](Touch* t, Event*) {
    seen.push_back("moved " + where(t->getPreviousLocation()) + " -> " + where(t->getLocation()) + " from " +
                   where(t->getStartLocation()));
  };
  listener->onTouchEnded = [&](Touch* t, Event*) { seen.push_back("ended " + where(t->getLocation())); };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);

  InputFeed::touchDown(4, Vec2(10, 20));
  InputFeed::touchMove(4, Vec2(15, 20));
  InputFeed::touchMove(4, Vec2(30, 25));
  InputFeed::touchUp(4, Vec2(31, 26));
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(InputFeed::pendingCount(), 4u);
  deliver();
  EXPECT_EQ(seen, (std::vector<std::string>{"began 4 10,20", "moved 10,20 -> 15,20 from 10,20",
                                            "moved 15,20 -> 30,25 from 10,20", "ended 31,26"}));
  EXPECT_EQ(InputFeed::activeTouchCount(), 0u);
}

TEST_F(Feed, RepeatedDownCancelsTheOldTouchAndUnknownIdsAreDropped) {
  addTouchNode(scene_, "item", 0, true, false);
  InputFeed::touchMove(9, Vec2(1, 1));
  InputFeed::touchUp(9, Vec2(1, 1));
  InputFeed::touchDown(1, Vec2(1, 1));
  InputFeed::touchDown(1, Vec2(2, 2));
  deliver();
  EXPECT_EQ(log_, (std::vector<std::string>{"item:began", "item:cancelled", "item:began"}));
  EXPECT_EQ(InputFeed::activeTouchCount(), 1u);
  InputFeed::cancelAll(dispatcher());
  EXPECT_EQ(log_.back(), "item:cancelled");
  EXPECT_EQ(InputFeed::activeTouchCount(), 0u);
}

TEST_F(Feed, TwoFingersAreTrackedSeparately) {
  addTouchNode(scene_, "item", 0, true, false);
  InputFeed::touchDown(1, Vec2(1, 1));
  InputFeed::touchDown(2, Vec2(5, 5));
  InputFeed::touchUp(1, Vec2(1, 1));
  deliver();
  EXPECT_EQ(InputFeed::activeTouchCount(), 1u);
  InputFeed::touchUp(2, Vec2(5, 5));
  deliver();
  EXPECT_EQ(log_, (std::vector<std::string>{"item:began", "item:began", "item:ended", "item:ended"}));
}

}  // namespace
}  // namespace fw
