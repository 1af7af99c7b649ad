// The input feed: reports wait for the next frame, touches keep their start and previous
// locations, a repeated down cancels the old touch, reports for unknown touches are dropped; keys,
// mouse buttons and controller buttons are edges that never repeat and are released when cancelled.
#include <gtest/gtest.h>

#include "framework/input/key_names.h"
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

// Keys, the extra mouse buttons and controller buttons, logged as "+name" / "-name" for presses
// and releases by one listener of each kind on the scene.
class Buttons : public test::InputTest {
 protected:
  void SetUp() override {
    test::InputTest::SetUp();
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](EventKeyboard::KeyCode k, Event*) { log_.push_back("+" + keyLabel(k)); };
    keys->onKeyReleased = [this](EventKeyboard::KeyCode k, Event*) { log_.push_back("-" + keyLabel(k)); };
    auto* mouse = EventListenerMouse::create();
    mouse->onMouseDown = [this](EventMouse*) { log_.push_back("+right"); };
    mouse->onMouseMove = [this](EventMouse* e) {
      log_.push_back("right@" + std::to_string(int(e->getLocation().x)));
    };
    mouse->onMouseUp = [this](EventMouse*) { log_.push_back("-right"); };
    mouse->onMouseCancel = [this](EventMouse*) { log_.push_back("~right"); };
    mouse->onMouseScroll = [this](EventMouse* e) {
      log_.push_back("wheel" + std::to_string(int(e->getScrollY())));
    };
    auto* pad = EventListenerController::create();
    pad->onButtonPressed = [this](int c, EventController::Button b, Event*) {
      log_.push_back(padLabel('+', c, b));
    };
    pad->onButtonReleased = [this](int c, EventController::Button b, Event*) {
      log_.push_back(padLabel('-', c, b));
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(keys, scene_);
    dispatcher()->addEventListenerWithSceneGraphPriority(mouse, scene_);
    dispatcher()->addEventListenerWithSceneGraphPriority(pad, scene_);
  }
  static std::string keyLabel(EventKeyboard::KeyCode k) { return keyName(k); }
  static std::string padLabel(char edge, int controller, EventController::Button b) {
    return std::string(1, edge) + "pad" + std::to_string(controller) + ":" + controllerButtonName(b);
  }
  using Log = std::vector<std::string>;
};

TEST_F(Buttons, RepeatedDownsAndUnmatchedUpsAreDropped) {
  using Key = EventKeyboard::KeyCode;
  const auto right = EventMouse::Button::RIGHT;
  InputFeed::keyUp(Key::KEY_Z);
  InputFeed::keyDown(Key::KEY_Z);
  InputFeed::keyDown(Key::KEY_Z);
  InputFeed::mouseMove(right, Vec2(5, 5));
  InputFeed::mouseDown(right, Vec2(1, 1));
  InputFeed::mouseDown(right, Vec2(2, 2));
  InputFeed::mouseMove(right, Vec2(3, 3));
  InputFeed::controllerButton(1, EventController::Button::A, true);
  InputFeed::controllerButton(0, EventController::Button::A, false);  // another controller's A
  InputFeed::mouseScroll(-1, Vec2(0, 0));
  deliver();
  EXPECT_EQ(log_, (Log{"+z", "+right", "right@3", "+pad1:a", "wheel-1"}));
  EXPECT_EQ(InputFeed::heldButtonCount(), 3u);
  log_.clear();
  InputFeed::keyUp(Key::KEY_Z);
  InputFeed::mouseUp(right, Vec2(3, 3));
  InputFeed::mouseUp(right, Vec2(3, 3));
  InputFeed::controllerButton(1, EventController::Button::A, false);
  deliver();
  EXPECT_EQ(log_, (Log{"-z", "-right", "-pad1:a"}));
  EXPECT_EQ(InputFeed::heldButtonCount(), 0u);
}

// The controller's Back button is the back key, pressed and released at its press.
TEST_F(Buttons, ControllerBackIsTheBackKey) {
  InputFeed::controllerButton(0, EventController::Button::BACK, true);
  InputFeed::controllerButton(0, EventController::Button::BACK, false);
  deliver();
  EXPECT_EQ(log_, (Log{"+back", "-back"}));
}

// During a scene transition presses are dropped, but a release still reaches the listener that
// saw the press; the back key goes as a whole or not at all.
TEST_F(Buttons, SuspendedInputDropsPressesButNotReleases) {
  using Key = EventKeyboard::KeyCode;
  const auto right = EventMouse::Button::RIGHT;
  InputFeed::keyDown(Key::KEY_LEFT_ARROW);
  InputFeed::mouseDown(right, Vec2(1, 1));
  InputFeed::controllerButton(0, EventController::Button::DPAD_UP, true);
  deliver();
  log_.clear();
  dispatcher()->setInputSuspended(true);
  InputFeed::keyDown(Key::KEY_X);
  InputFeed::keyBack();
  InputFeed::mouseMove(right, Vec2(4, 4));
  InputFeed::mouseScroll(1, Vec2(0, 0));
  InputFeed::controllerButton(0, EventController::Button::START, true);
  InputFeed::keyUp(Key::KEY_LEFT_ARROW);
  InputFeed::mouseUp(right, Vec2(4, 4));
  InputFeed::controllerButton(0, EventController::Button::DPAD_UP, false);
  deliver();
  dispatcher()->setInputSuspended(false);
  EXPECT_EQ(log_, (Log{"-left", "-right", "-pad0:dpad_up"}));
}

TEST_F(Buttons, CancelAllReleasesWhatIsDown) {
  InputFeed::keyDown(EventKeyboard::KeyCode::KEY_SPACE);
  InputFeed::mouseDown(EventMouse::Button::RIGHT, Vec2(1, 1));
  InputFeed::controllerButton(2, EventController::Button::B, true);
  deliver();
  log_.clear();
  InputFeed::cancelAll(dispatcher());
  EXPECT_EQ(log_, (Log{"-space", "~right", "-pad2:b"}));
  EXPECT_EQ(InputFeed::heldButtonCount(), 0u);
}

}  // namespace
}  // namespace fw
