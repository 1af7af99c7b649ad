// Menus: press selects, sliding off unselects, a release over the pressed item activates it with
// the item as sender; disabled items and menus ignore touches; a callback may close its own menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/layer.h"
#include "framework/input/event_dispatcher.h"
#include "framework/widgets/menu.h"
#include "framework/widgets/menu_item.h"
#include "widget_fixture.h"

namespace fw {
namespace {

// An item that logs its state changes.
class LoggedItem : public MenuItem {
 public:
  // The log is borrowed and must outlive the item. It is set before the item joins a menu, because
  // selected and unselected write through it.
  static LoggedItem* make(std::vector<std::string>* log, const std::string& name, const Vec2& centre) {
    auto* item = new LoggedItem();
    item->init();
    item->log_ = log;
    item->name_ = name;
    item->setContentSize(Size(100, 50));
    item->setPosition(centre);
    // Captures the log pointer and a copy of the name, not the item. A sender of another type
    // leaves "a:activate(bad sender)", which fails the comparison of the log.
    item->setCallback([log, name](Ref* sender) {
      log->push_back(name + ":activate" + (dynamic_cast<LoggedItem*>(sender) ? "" : "(bad sender)"));
    });
    // Hands the creation reference to the pool; after that the menu the item is added to keeps it
    // alive.
    item->autorelease();
    return item;
  }
  // The base class changes the state first, so the item is already selected when the entry is
  // written.
  void selected() override {
    MenuItem::selected();
    log_->push_back(name_ + ":selected");
  }
  void unselected() override {
    MenuItem::unselected();
    log_->push_back(name_ + ":unselected");
  }

 private:
  std::vector<std::string>* log_ = nullptr;
  std::string name_;
};

using Log = std::vector<std::string>;

// Two items in one menu, both writing to one log, so a test can check the order of events across
// items as well as within one.
class MenuTest : public test::WidgetTest {
 protected:
  void SetUp() override {
    // Has to come first: it starts the framework and the scene that the menu is added to.
    WidgetTest::SetUp();
    a_ = LoggedItem::make(&log_, "a", Vec2(100, 100));  // covers x 50..150, y 75..125
    b_ = LoggedItem::make(&log_, "b", Vec2(300, 100));
    menu_ = Menu::create(a_, b_);
    // With the menu at the origin, item positions are also the scene positions that the touches
    // use.
    menu_->setPosition(0, 0);
    scene_->addChild(menu_);
  }
  Log log_;
  LoggedItem* a_ = nullptr;
  LoggedItem* b_ = nullptr;
  Menu* menu_ = nullptr;
};

TEST_F(MenuTest, ReleaseOverThePressedItemActivatesItWithItselfAsSender) {
  driver_.touchDown(Vec2(100, 100));
  driver_.step(1);
  EXPECT_TRUE(a_->isSelected());
  // Still inside a (x 50..150, y 75..125), so the move adds no entry to the log.
  driver_.touchMove(Vec2(110, 105));
  driver_.touchUp(Vec2(110, 105));
  driver_.step(1);
  // The item is unselected before its callback runs, so nothing has to touch it after a callback
  // that may remove it.
  EXPECT_EQ(log_, (Log{"a:selected", "a:unselected", "a:activate"}));
  EXPECT_FALSE(a_->isSelected());
}

TEST_F(MenuTest, SlidingOffAndLiftingDoesNotActivate) {
  driver_.touchDown(Vec2(100, 100));
  // y 200 is above a's top edge at 125, so the move unselects a and the lift finds no pressed
  // item.
  driver_.touchMove(Vec2(100, 200));
  driver_.touchUp(Vec2(100, 200));
  driver_.step(1);
  EXPECT_EQ(log_, (Log{"a:selected", "a:unselected"}));
}

TEST_F(MenuTest, LiftingAwayFromThePressedItemWithoutAMoveDoesNotActivate) {
  // The release is judged where the finger lifts, not where it last moved.
  driver_.touchDown(Vec2(100, 100));
  driver_.touchUp(Vec2(100, 400));
  driver_.step(1);
  EXPECT_EQ(log_, (Log{"a:selected", "a:unselected"}));
  driver_.touchDown(Vec2(100, 100));
  // x 300 lies in b (250..350). The release first moves the press from a to b, so b is selected
  // and unselected before it activates.
  driver_.touchUp(Vec2(300, 100));  // lifted over the other item: that one is released
  driver_.step(1);
  // The log is not cleared between the two touches; its first two entries belong to the first one.
  EXPECT_EQ(log_, (Log{"a:selected", "a:unselected", "a:selected", "a:unselected", "b:selected",
                       "b:unselected", "b:activate"}));
}

TEST_F(MenuTest, SlidingOntoAnotherItemPressesThatOne) {
  driver_.touchDown(Vec2(100, 100));
  driver_.touchMove(Vec2(300, 100));
  driver_.touchUp(Vec2(300, 100));
  driver_.step(1);
  EXPECT_EQ(log_, (Log{"a:selected", "a:unselected", "b:selected", "b:unselected", "b:activate"}));
}

TEST_F(MenuTest, DisabledItemsDisabledMenusAndHiddenMenusIgnoreTouches) {
  a_->setEnabled(false);
  driver_.tap(Vec2(100, 100));
  menu_->setEnabled(false);
  driver_.tap(Vec2(300, 100));
  menu_->setEnabled(true);
  // Hides the scene rather than the menu: a hidden ancestor must stop touches too.
  scene_->setVisible(false);
  driver_.tap(Vec2(300, 100));
  EXPECT_TRUE(log_.empty());
  scene_->setVisible(true);
  // The same point that was ignored twice now works, so the earlier silence came from the disabled
  // menu and the hidden scene, not from a missed item.
  driver_.tap(Vec2(300, 100));
  EXPECT_EQ(log_, (Log{"b:selected", "b:unselected", "b:activate"}));
}

TEST_F(MenuTest, SwallowsTouchesOnItemsAndLetsOthersThrough) {
  Node* below = Node::create();
  // Order -1 puts the node behind the menu, so the menu is offered each touch first.
  scene_->addChild(below, -1);
  int belowTouches = 0;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch*, Event*) {
    ++belowTouches;
    // Declining the touch means that only its beginning is counted, one per tap.
    return false;
  };
  EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, below);
  driver_.tap(Vec2(100, 100));
  EXPECT_EQ(belowTouches, 0);
  // Outside both items, so the menu does not claim the touch and it reaches the listener below.
  driver_.tap(Vec2(600, 600));
  EXPECT_EQ(belowTouches, 1);
}

TEST_F(MenuTest, ItemCallbackMayRemoveTheWholeMenu) {
  // A popup whose button closes it: menu and item go inside the callback.
  Layer* popup = Layer::create();
  scene_->addChild(popup);
  // Captures a plain pointer: a counted reference would form a ring of popup, menu, item and
  // callback that keeps itself alive.
  auto* close = MenuItem::create([popup](Ref*) { popup->removeFromParent(); });
  close->setContentSize(Size(80, 80));
  close->setPosition(500, 500);
  Menu* menu = Menu::create(close);
  menu->setPosition(0, 0);
  popup->addChild(menu);
  driver_.step(1);  // the pool lets go: the tree holds the only references now
  driver_.tap(Vec2(500, 500));
  EXPECT_EQ(scene_->getChildrenCount(), 1u);  // just the test menu
}

TEST_F(MenuTest, LeavingTheStageDropsAPressInProgress) {
  driver_.touchDown(Vec2(100, 100));
  driver_.step(1);
  // The removal itself must unselect a, since the log is checked before another frame runs.
  scene_->removeChild(menu_);
  EXPECT_EQ(log_, (Log{"a:selected", "a:unselected"}));
  driver_.touchUp(Vec2(100, 100));
  driver_.step(1);
  // The later lift adds nothing: the press ended when the menu left, so a is not activated.
  EXPECT_EQ(log_.size(), 2u);
}

TEST_F(MenuTest, MenuItemSpriteShowsThePictureOfItsState) {
  auto* normal = LayerColor::create(Color4B(1, 1, 1, 255), 60, 40);
  auto* pressed = LayerColor::create(Color4B(2, 2, 2, 255), 60, 40);
  auto* disabled = LayerColor::create(Color4B(3, 3, 3, 255), 60, 40);
  auto* item = MenuItemSprite::create(normal, pressed, disabled);
  EXPECT_EQ(item->getContentSize(), Size(60, 40));
  // Visibility in the order normal, pressed, disabled; exactly one should be true at a time.
  auto shown = [&] {
    return std::vector<bool>{normal->isVisible(), pressed->isVisible(), disabled->isVisible()};
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  item->selected();
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  item->unselected();
  item->setEnabled(false);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  JsonValue json = item->toJson();
  ASSERT_NE(json.find("enabled"), nullptr);
  EXPECT_FALSE(json.find("enabled")->asBool());
}

TEST_F(MenuTest, LabelItemDisabledWhilePressedLetsGoAndShrinksBack) {
  auto* item = MenuItemLabel::create(LayerColor::create(Color4B(9, 9, 9, 255), 100, 50));
  item->setPosition(500, 500);
  menu_->addChild(item);
  driver_.touchDown(Vec2(500, 500));
  // Half a second is enough for the growth on press to reach its full 1.2.
  driver_.advance(0.5);
  EXPECT_FLOAT_EQ(item->getScale(), 1.2f);
  // Disabling in mid-press must not cut the item off from the end of its touch, or it would stay
  // selected and enlarged.
  item->setEnabled(false);
  driver_.touchMove(Vec2(500, 700));
  driver_.touchUp(Vec2(500, 700));
  driver_.advance(0.5);
  EXPECT_FALSE(item->isSelected());
  EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
}

TEST_F(MenuTest, AlignItemsVerticallyStacksThemAroundTheOrigin) {
  // The stack runs from y 55 to -55. The first centre is 55 - 25 = 30, the second 60 lower (height
  // 50 plus padding 10) at -30.
  menu_->alignItemsVerticallyWithPadding(10);  // two items 50 high: total 110
  EXPECT_EQ(a_->getPosition(), Vec2(0, 30));
  EXPECT_EQ(b_->getPosition(), Vec2(0, -30));
  // The row starts at x -110, so the centres are -110 + 50 = -60 and, 120 further on, 60. The y
  // values from the vertical layout go back to 0.
  menu_->alignItemsHorizontallyWithPadding(20);  // two items 100 wide: total 220
  EXPECT_EQ(a_->getPosition(), Vec2(-60, 0));
  EXPECT_EQ(b_->getPosition(), Vec2(60, 0));
}

}  // namespace
}  // namespace fw
