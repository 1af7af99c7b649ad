// The zoom buttons: press animation with its action tags, disabled colours and overlay, picture
// swaps, and presses through a real menu.
#include <gtest/gtest.h>

#include "framework/core/layer.h"
#include "framework/widgets/menu.h"
#include "ui/pxl_sprite.h"
#include "ui/qz_menu_item_layer_zoom.h"
#include "ui/qz_menu_item_sprite_zoom.h"
#include "ui_fixture.h"

namespace {

// Puts one sprite button in a live menu and drives it either with touches through the driver or by
// calling selected() and unselected() directly, then checks scale, running actions, colours and
// clicks. The two routes differ: a touch passes through the menu and can click, a direct call only
// animates. A wait of 0.7 s lets the scale animation finish, while one to three steps catch it
// still running.
class ZoomItemTest : public uitest::UiTest {
 protected:
  // A sprite button in a menu on the screen, counting its clicks.
  QzMenuItemSpriteZoom* addButton(const fw::Vec2& position) {
    // The callback captures the fixture, and GoogleTest builds a new fixture for each test, so the
    // count starts at 0 every time.
    auto* item = QzMenuItemSpriteZoom::create(pxl::GSprite::create("btn_bg.png", 1, 1, 0),
                                              [this](fw::Ref*) { ++clicks_; });
    item->setPosition(position);
    auto* menu = fw::Menu::create(item);
    // With the menu at the origin, the item's position is also the point to touch, so tests use
    // the same coordinates for both.
    menu->setPosition(fw::Vec2(0, 0));
    screen()->addChild(menu);
    return item;
  }
  int clicks_ = 0;
};

TEST_F(ZoomItemTest, ActionTagsAreTheSignedValues) {
  // The same 32 bits read as unsigned are 0xC0C05002 and 0xC0C05003; these checks pin the signed
  // reading.
  EXPECT_EQ(QzMenuItemZoom::kScaleActionTag, -1061138430);
  EXPECT_EQ(QzMenuItemZoom::kJellyActionTag, -1061138429);
}

TEST_F(ZoomItemTest, PressSwellsToZoomScaleAndReleaseReturnsWhileCallbackRuns) {
  QzMenuItemSpriteZoom* item = addButton(fw::Vec2(360, 640));
  driver().touchDown(fw::Vec2(360, 640));
  // The touch gets a frame of its own before the checks, so the press has been handled and the
  // animation has started but not ended.
  step();
  EXPECT_TRUE(item->isSelected());
  EXPECT_NE(item->getActionByTag(QzMenuItemZoom::kScaleActionTag), nullptr);
  wait(0.7f);
  EXPECT_FLOAT_EQ(item->getScale(), 1.2f);
  driver().touchUp(fw::Vec2(360, 640));
  step();
  // The click is counted one frame after the release, while the shrink is still running, so the
  // callback does not wait for the animation.
  EXPECT_EQ(clicks_, 1);
  EXPECT_NE(item->getActionByTag(QzMenuItemZoom::kScaleActionTag), nullptr)
      << "shrinking back after the click";
  wait(0.7f);
  EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
}

// The zoom multiplies the rest scale: 0.5 x 1.2 = 0.6. If the second press took the scale it found
// as the new rest, say 0.55, it would swell to 0.66, and the button would grow with repeated quick
// presses.
TEST_F(ZoomItemTest, PressInterruptingTheReturnKeepsTheEarlierRestScale) {
  QzMenuItemSpriteZoom* item = addButton(fw::Vec2(360, 640));
  item->setScale(0.5f);
  item->selected();
  wait(0.7f);
  EXPECT_FLOAT_EQ(item->getScale(), 0.6f);
  item->unselected();
  step(3);  // part-way back, the animation is still running
  item->selected();
  EXPECT_FLOAT_EQ(item->getRestScale(), 0.5f) << "not the mid-animation scale";
  wait(0.7f);
  EXPECT_FLOAT_EQ(item->getScale(), 0.6f);
}

// Here the start and end scales are equal, so the scale value alone cannot show that anything ran;
// the test looks for the action by its tag instead.
TEST_F(ZoomItemTest, ZoomScaleOneStillAnimatesAndClicks) {
  QzMenuItemSpriteZoom* item = addButton(fw::Vec2(360, 640));
  item->setZoomScale(1.0f);
  driver().touchDown(fw::Vec2(360, 640));
  step();
  EXPECT_NE(item->getActionByTag(QzMenuItemZoom::kScaleActionTag), nullptr);
  driver().touchUp(fw::Vec2(360, 640));
  step();
  EXPECT_EQ(clicks_, 1);
  EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
}

TEST_F(ZoomItemTest, DisabledItemIsGreyDoesNotAnimateAndRegainsItsColour) {
  QzMenuItemSpriteZoom* item = addButton(fw::Vec2(360, 640));
  // A colour other than white shows that enabling brings back the kept colour and not a default.
  item->getNormalImage()->setColor(fw::Color3B(10, 200, 30));
  item->setEnabled(false);
  EXPECT_EQ(item->getNormalImage()->getColor(), fw::Color3B(126, 126, 126));
  item->setEnabled(false);  // no change: the kept colour must not become the grey
  tap(fw::Vec2(360, 640));
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(item->getNumberOfRunningActions(), 0u);
  // This call goes past the menu, which already ignored the tap above, so the item itself has to
  // refuse to animate while disabled.
  item->selected();
  EXPECT_EQ(item->getNumberOfRunningActions(), 0u);
  item->setEnabled(true);
  EXPECT_EQ(item->getNormalImage()->getColor(), fw::Color3B(10, 200, 30));
  tap(fw::Vec2(360, 640));
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ZoomItemTest, CustomDisabledColour) {
  QzMenuItemSpriteZoom* item = addButton(fw::Vec2(360, 640));
  item->setDisabledColor(fw::Color3B(1, 2, 3));
  item->setEnabled(false);
  EXPECT_EQ(item->getNormalImage()->getColor(), fw::Color3B(1, 2, 3));
  EXPECT_EQ(item->getDisabledColor(), fw::Color3B(1, 2, 3));
}

TEST_F(ZoomItemTest, NewPictureReplacesTheOldAndSetsTheSize) {
  QzMenuItemSpriteZoom* item = addButton(fw::Vec2(360, 640));
  // This reference keeps the old picture alive after the item lets go of it, so its parent can
  // still be asked for below.
  fw::RefPtr<fw::Node> old(item->getNormalImage());
  auto* next = pxl::GSprite::create("opt_btn_a.png", 1, 1, 0);
  item->setNormalImage(next);
  EXPECT_EQ(item->getNormalImage(), next);
  EXPECT_EQ(next->getParent(), item);
  EXPECT_EQ(next->getAnchorPoint(), fw::Vec2(0, 0));
  EXPECT_EQ(old->getParent(), nullptr);
  // The item takes the size of its new picture, so the touch area follows the swap.
  EXPECT_EQ(item->getContentSize(), fw::Size(220, 74));
  item->setNormalImage(next);  // the same picture: nothing changes
  EXPECT_EQ(item->getChildrenCount(), 1u);
}

TEST_F(ZoomItemTest, JellyWobblesAfterTheScaleAndStopsWhenTurnedOff) {
  QzMenuItemSpriteZoom* item = addButton(fw::Vec2(360, 640));
  item->setJellyEnabled(true);
  item->selected();
  wait(0.7f);
  // By now the scale action has ended and its tag is free, while the wobble is still running under
  // its own tag; the two run one after the other.
  EXPECT_NE(item->getActionByTag(QzMenuItemZoom::kJellyActionTag), nullptr);
  EXPECT_EQ(item->getActionByTag(QzMenuItemZoom::kScaleActionTag), nullptr);
  item->setJellyEnabled(false);
  // No frame passes between the switch and this check, so turning the wobble off must remove the
  // action at once.
  EXPECT_EQ(item->getActionByTag(QzMenuItemZoom::kJellyActionTag), nullptr);
}

// No frame is stepped in this test, so each change to the overlay must take effect inside the call
// that causes it.
TEST_F(ZoomItemTest, LayerItemOverlayShowsOnlyWhileDisabledAndFollowsThePicture) {
  auto* colour = fw::LayerColor::create(fw::Color4B(200, 20, 20, 255), 80, 60);
  QzMenuItemLayerZoom* item = QzMenuItemLayerZoom::create(colour);
  EXPECT_EQ(item->getContentSize(), fw::Size(80, 60));
  // The same overlay pointer is used to the end, so swapping the picture must resize this overlay
  // and not replace it.
  fw::LayerColor* overlay = item->getDisabledOverlay();
  EXPECT_EQ(overlay->getContentSize(), fw::Size(80, 60));
  EXPECT_EQ(overlay->getOpacity(), 160);
  EXPECT_EQ(overlay->getLocalZOrder(), 1000);
  EXPECT_FALSE(overlay->isVisible());
  item->setDisabledColor(fw::Color3B(5, 5, 5));
  item->setEnabled(false);
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_EQ(overlay->getColor(), fw::Color3B(5, 5, 5));
  EXPECT_EQ(colour->getColor(), fw::Color3B(200, 20, 20)) << "the colour itself never changes";
  item->setNormalImage(fw::LayerColor::create(fw::Color4B(0, 0, 200, 255), 40, 30));
  EXPECT_EQ(overlay->getContentSize(), fw::Size(40, 30));
  item->setEnabled(true);
  EXPECT_FALSE(overlay->isVisible());
}

}  // namespace
