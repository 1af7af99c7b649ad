// Touch and key dispatch: the node drawn on top is asked first, claiming and swallowing, moves
// and ends going to the claimer only, fixed priorities, disabled and stopped listeners, removal
// during dispatch and when the node goes.
#include <gtest/gtest.h>

#include "framework/input/event_dispatcher.h"
#include "input_fixture.h"

namespace fw {
namespace {

using Log = std::vector<std::string>;

class Dispatch : public test::InputTest {};

TEST_F(Dispatch, NodeDrawnOnTopIsAskedFirst) {
  // Draw order: z -1 child of "mid" is under mid; "top" over everything; siblings by insertion.
  addTouchNode(scene_, "low", -5, false, false);
  Node* mid = Node::create();
  scene_->addChild(mid, 0);
  auto* midListener = EventListenerTouchOneByOne::create();
  midListener->onTouchBegan = [this](Touch*, Event*) {
    log_.push_back("mid:began");
    return false;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(midListener, mid);
  addTouchNode(mid, "midUnder", -1, false, false);
  addTouchNode(mid, "midOver", 1, false, false);
  addTouchNode(scene_, "sameZFirst", 3, false, false);
  addTouchNode(scene_, "sameZSecond", 3, false, false);
  tapAt(Vec2(1, 1));
  EXPECT_EQ(log_, (Log{"sameZSecond:began", "sameZFirst:began", "midOver:began", "mid:began",
                       "midUnder:began", "low:began"}));
}

TEST_F(Dispatch, SwallowingClaimerHidesTheTouchFromLowerListeners) {
  addTouchNode(scene_, "bottom", 0, true, false);
  addTouchNode(scene_, "cover", 1, true, true);
  InputFeed::touchDown(0, Vec2(5, 5));
  InputFeed::touchMove(0, Vec2(6, 5));
  InputFeed::touchUp(0, Vec2(6, 5));
  deliver();
  EXPECT_EQ(log_, (Log{"cover:began", "cover:moved", "cover:ended"}));
}

TEST_F(Dispatch, NonSwallowingClaimersBothFollowTheTouchAndRefusersHearNothingMore) {
  addTouchNode(scene_, "refuses", 0, false, false);
  addTouchNode(scene_, "claimsLow", 1, true, false);
  addTouchNode(scene_, "claimsHigh", 2, true, false);
  InputFeed::touchDown(0, Vec2(5, 5));
  InputFeed::touchMove(0, Vec2(9, 5));
  InputFeed::touchCancel(0, Vec2(9, 5));
  deliver();
  EXPECT_EQ(log_, (Log{"claimsHigh:began", "claimsLow:began", "refuses:began", "claimsHigh:moved",
                       "claimsLow:moved", "claimsHigh:cancelled", "claimsLow:cancelled"}));
}

TEST_F(Dispatch, AllAtOnceListenersGetOnlyWhatWasNotSwallowed) {
  Node* board = Node::create();
  scene_->addChild(board);
  auto* all = EventListenerTouchAllAtOnce::create();
  all->onTouchesBegan = [this](const std::vector<Touch*>& touches, Event*) {
    log_.push_back("board:began" + std::to_string(touches.size()));
  };
  all->onTouchesEnded = [this](const std::vector<Touch*>&, Event*) { log_.push_back("board:ended"); };
  dispatcher()->addEventListenerWithSceneGraphPriority(all, board);
  EventListenerTouchOneByOne* cover = addTouchNode(scene_, "cover", 5, true, true);

  tapAt(Vec2(1, 1));
  EXPECT_EQ(log_, (Log{"cover:began", "cover:ended"}));
  log_.clear();
  cover->setEnabled(false);
  tapAt(Vec2(1, 1));
  EXPECT_EQ(log_, (Log{"board:began1", "board:ended"}));
}

TEST_F(Dispatch, FixedPrioritiesGoAroundTheSceneGraph) {
  addTouchNode(scene_, "graph", 0, false, false);
  auto fixed = [this](const std::string& name, int priority) {
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [=, this](Touch*, Event*) {
      log_.push_back(name);
      return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(l, priority);
    return l;
  };
  EventListener* late = fixed("late", 10);
  EventListener* early = fixed("early", -10);
  EventListener* earlier = fixed("earlier", -20);
  tapAt(Vec2(1, 1));
  EXPECT_EQ(log_, (Log{"earlier", "early", "graph:began", "late"}));
  for (EventListener* l : {late, early, earlier}) dispatcher()->removeEventListener(l);
}

TEST_F(Dispatch, ListenersOfNodesThatAreNotRunningGetNothing) {
  RefPtr<Node> offStage(Node::create());
  auto* listener = EventListenerTouchOneByOne::create();
  bool asked = false;
  listener->onTouchBegan = [&](Touch*, Event*) { return asked = true; };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, offStage);
  tapAt(Vec2(1, 1));
  EXPECT_FALSE(asked);
  scene_->addChild(offStage);
  tapAt(Vec2(1, 1));
  EXPECT_TRUE(asked);
}

TEST_F(Dispatch, ListenerIsRemovedWhenItsNodeIsDestroyed) {
  Node* node = Node::create();
  scene_->addChild(node);
  RefPtr<EventListenerTouchOneByOne> listener(EventListenerTouchOneByOne::create());
  listener->onTouchBegan = [](Touch*, Event*) { return true; };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  EXPECT_EQ(dispatcher()->listenerCount(), 1u);
  AutoreleasePool::getInstance()->drain();
  scene_->removeChild(node);  // the last reference: the node is freed
  EXPECT_EQ(dispatcher()->listenerCount(), 0u);
  EXPECT_FALSE(listener->isRegistered());
  tapAt(Vec2(1, 1));  // must not reach the freed node
}

TEST_F(Dispatch, CallbackRemovingItsOwnNodeAndAnotherListenerIsSafe) {
  // A popup button that closes the popup: the node and its listener go while the touch is handled.
  Node* popup = Node::create();
  scene_->addChild(popup, 10);
  EventListenerTouchOneByOne* below = addTouchNode(scene_, "below", 0, true, false);
  auto* button = EventListenerTouchOneByOne::create();
  button->onTouchBegan = [](Touch*, Event*) { return true; };
  button->onTouchEnded = [&, popup](Touch*, Event*) {
    log_.push_back("button:ended");
    dispatcher()->removeEventListener(below);
    popup->removeFromParent();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(button, popup);
  AutoreleasePool::getInstance()->drain();  // the scene holds the only reference to the popup
  tapAt(Vec2(1, 1));
  EXPECT_EQ(log_, (Log{"below:began", "button:ended"}));
  EXPECT_EQ(scene_->getChildrenCount(), 1u);
}

TEST_F(Dispatch, AskedBeforeDescendantsPutsAContainerAheadOfItsContent) {
  Node* view = Node::create();
  scene_->addChild(view);
  auto* viewListener = EventListenerTouchOneByOne::create();
  viewListener->setAskedBeforeDescendants(true);
  viewListener->onTouchBegan = [this](Touch*, Event*) {
    log_.push_back("view:began");
    return true;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(viewListener, view);
  addTouchNode(view, "button", 0, true, true);
  addTouchNode(scene_, "overView", 1, false, false);
  tapAt(Vec2(1, 1));
  EXPECT_EQ(log_, (Log{"overView:began", "view:began", "button:began", "button:ended"}));
}

TEST_F(Dispatch, SuspendedInputDropsNewTouchesAndCancelsClaimedOnes) {
  addTouchNode(scene_, "item", 0, true, true);
  InputFeed::touchDown(0, Vec2(1, 1));
  deliver();
  dispatcher()->setInputSuspended(true);
  InputFeed::touchMove(0, Vec2(2, 1));
  InputFeed::touchUp(0, Vec2(2, 1));
  InputFeed::touchDown(1, Vec2(3, 3));
  InputFeed::keyBack();
  deliver();
  dispatcher()->setInputSuspended(false);
  EXPECT_EQ(log_, (Log{"item:began", "item:cancelled"}));
  InputFeed::touchUp(1, Vec2(3, 3));
  deliver();
  EXPECT_EQ(log_.size(), 2u);  // the touch that began while suspended was never claimed
}

TEST_F(Dispatch, BackKeyReachesEveryRunningKeyboardListenerUntilStopped) {
  Log keys;
  auto addKeys = [&](const std::string& name, int z, bool stop) {
    Node* node = Node::create();
    scene_->addChild(node, z);
    auto* l = EventListenerKeyboard::create();
    l->onKeyPressed = [&keys, name](EventKeyboard::KeyCode code, Event*) {
      if (code == EventKeyboard::Back) keys.push_back(name + ":pressed");
    };
    l->onKeyReleased = [&keys, name, stop](EventKeyboard::KeyCode, Event* e) {
      keys.push_back(name + ":released");
      if (stop) e->stopPropagation();
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    return l;
  };
  addKeys("screen", 0, false);
  EventListenerKeyboard* popup = addKeys("popup", 1, true);
  InputFeed::keyBack();
  deliver();
  EXPECT_EQ(keys, (Log{"popup:pressed", "screen:pressed", "popup:released"}));
  keys.clear();
  popup->setEnabled(false);
  InputFeed::keyBack();
  deliver();
  EXPECT_EQ(keys, (Log{"screen:pressed", "screen:released"}));
}

TEST_F(Dispatch, GlobalDisableDeliversNothing) {
  addTouchNode(scene_, "item", 0, true, true);
  dispatcher()->setEnabled(false);
  tapAt(Vec2(1, 1));
  dispatcher()->setEnabled(true);
  EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace fw
