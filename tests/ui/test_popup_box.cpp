// The popup protocol: button tags, the popup's own reaction before the target's, the self-reference
// held through a press, the appear animation and the dimming.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/core/actions.h"
#include "framework/core/layer.h"
#include "framework/render/sprite.h"
#include "framework/render/texture_cache.h"
#include "framework/runtime/director.h"
#include "framework/widgets/menu.h"
#include "records/setting_data.h"
#include "ui/cover_layer.h"
#include "ui/message_popup_box.h"
#include "ui/question_popup_box.h"
#include "ui/qz_label_ttf_stroke.h"
#include "ui/qz_menu_item_sprite_zoom.h"
#include "ui/rate_popup_box.h"
#include "ui/shop_popup_box.h"
#include "ui/simple_cover_box.h"
#include "ui_fixture.h"

namespace {

// Records what the target's selector saw: the tag it read and whether the popup was still on
// screen at that moment.
struct Target : fw::Ref {
  // Both values are copied while the callback runs, because a look at the popup after the tap
  // could not tell whether it closed before or after the target was called.
  struct Call {
    int tag;
    bool onScreen;
  };
  std::vector<Call> calls;
  // The sender is the popup itself, not the pressed button. The cast is unchecked, so this
  // callback may only be set as the target of a PopupBox.
  void popupCallback(fw::Ref* sender) {
    auto* popup = static_cast<PopupBox*>(sender);
    calls.push_back({popup->getSelectedItemTag(), popup->getParent() != nullptr});
  }
};

// A screen passes selectors of its base class (the common frame's callbacks) with itself as target.
struct ScreenLikeTarget : Target {};

// A popup that counts its appear hook and offers two plain buttons on a box.
class CountingPopup : public PopupBox {
 public:
  // The pool takes over the reference from new, so a caller that needs the popup beyond the next
  // drain must show it or hold it in a RefPtr.
  static CountingPopup* create() {
    auto* p = new CountingPopup();
    p->init();
    p->autorelease();
    return p;
  }
  void popupBoxDidShow() override { ++didShow; }
  int didShow = 0;
};

// Returns the first button with the tag, or nullptr when there is none. The pointer is borrowed
// from the popup's list and is valid only as long as the popup keeps its buttons.
fw::Node* itemByTag(PopupBox* popup, int tag) {
  for (auto& item : popup->getMenuItems())
    if (item->getTag() == tag) return item.get();
  return nullptr;
}

class PopupTest : public uitest::UiTest {
 protected:
  // Being a template, it hands back the concrete popup type. The result is a bare pointer: once
  // the popup closes, only a handle taken by the test keeps it valid.
  template <class P>
  P* open(P* popup) {
    popup->setMenuTarget(&target_, &Target::popupCallback);
    popup->show(screen());
    wait(0.5f);  // past the appear animation, so the buttons are at full size
    return popup;
  }
  // GoogleTest builds a new fixture for each test, so the list of calls starts empty every time.
  ScreenLikeTarget target_;
};

TEST_F(PopupTest, MessageButtonClosesThenCallsTargetWithTagZero) {
  MessagePopupBox* popup = open(MessagePopupBox::create("Saved."));
  // The press makes the popup drop out of the screen, so this handle keeps the pointer valid for
  // the rest of the test.
  fw::RefPtr<MessagePopupBox> keep(popup);
  ASSERT_EQ(popup->getMenuItems().size(), 1u);
  tapNode(itemByTag(popup, 0));
  ASSERT_EQ(target_.calls.size(), 1u);
  EXPECT_EQ(target_.calls[0].tag, 0);
  EXPECT_FALSE(target_.calls[0].onScreen) << "the popup closes itself before the target runs";
  EXPECT_EQ(screen()->getChildByTag(PopupBox::kPopupTag), nullptr);
}

TEST_F(PopupTest, QuestionNoClosesYesLeavesOpenForTheTarget) {
  QuestionPopupBox* question = open(QuestionPopupBox::create("Quit?"));
  fw::RefPtr<QuestionPopupBox> keep(question);
  // Tag 1 has to be pressed first: tag 0 closes the popup, which would leave no button for a
  // second press.
  tapNode(itemByTag(question, 1));
  ASSERT_EQ(target_.calls.size(), 1u);
  EXPECT_EQ(target_.calls[0].tag, 1);
  EXPECT_TRUE(target_.calls[0].onScreen);
  EXPECT_EQ(screen()->getChildByTag(PopupBox::kPopupTag), question);

  tapNode(itemByTag(question, 0));
  ASSERT_EQ(target_.calls.size(), 2u);
  EXPECT_EQ(target_.calls[1].tag, 0);
  EXPECT_FALSE(target_.calls[1].onScreen);
}

// A message popup that reports its destruction.
class ProbedMessage : public MessagePopupBox {
 public:
  // The destructor writes through this pointer, so the flag must outlive the popup.
  explicit ProbedMessage(bool* destroyed) : destroyed_(destroyed) {}
  ~ProbedMessage() override { *destroyed_ = true; }
  bool* destroyed_;
};

TEST_F(PopupTest, TargetReadsTagOfPopupThatHidItselfWithoutOtherOwner) {
  // No handle is kept here: the screen's reference is the last one, dropped by hide() inside the
  // press. The popup must stay alive (and readable) until the target has returned.
  bool destroyed = false;
  // Built by hand because MessagePopupBox::create() would make the plain class, without the probe.
  // The steps are the usual ones: new, init, autorelease.
  auto* popup = new ProbedMessage(&destroyed);
  ASSERT_TRUE(popup->initWithMessage("Done"));
  popup->autorelease();
  // A popup with no press yet reports -1, so -99 keeps "the target never ran" apart from "the
  // target read no selection".
  int readTag = -99;
  bool aliveDuringTarget = false;
  // The flag is read before the sender is touched, so the check for life does not itself depend on
  // the popup being alive. The captures are references to locals, which stay in scope through the
  // tap.
  popup->setMenuTarget(screen(), [&](fw::Ref* sender) {
    aliveDuringTarget = !destroyed;
    readTag = static_cast<PopupBox*>(sender)->getSelectedItemTag();
  });
  popup->show(screen());
  wait(0.5f);  // the pool has dropped its reference; the screen holds the only one
  // The tap is aimed at a point worked out beforehand, so the test does not need the button once
  // the popup is gone.
  tap(worldCentre(itemByTag(popup, 0)));
  EXPECT_TRUE(aliveDuringTarget);
  EXPECT_EQ(readTag, 0);
  EXPECT_TRUE(destroyed) << "freed once the press is over";
  EXPECT_EQ(screen()->getChildByTag(PopupBox::kPopupTag), nullptr);
}

TEST_F(PopupTest, HideOfAPopupOnlyTheScreenHoldsFreesItAfterwards) {
  // The back key finds an open popup by its tag and hides it; nobody else holds it.
  bool destroyed = false;
  auto* popup = new ProbedMessage(&destroyed);
  ASSERT_TRUE(popup->initWithMessage("Back"));
  popup->autorelease();
  popup->show(screen());
  wait(0.5f);
  // After this call the local popup pointer dangles, so the checks below use only the flag and the
  // screen.
  static_cast<PopupBox*>(screen()->getChildByTag(PopupBox::kPopupTag))->hide();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(screen()->getChildByTag(PopupBox::kPopupTag), nullptr);
}

TEST_F(PopupTest, ShowTwiceShowsOnce) {
  CountingPopup* popup = CountingPopup::create();
  popup->setBoxSprite(fw::LayerColor::create(fw::Color4B(9, 9, 9, 255), 100, 100));
  popup->show(screen());
  popup->show(screen());
  wait(0.6f);
  int popups = 0;
  // Children are compared by pointer and counted, since a lookup by tag would return one match
  // even if the popup had been added twice.
  for (fw::Node* child : screen()->getChildren()) popups += child == popup;
  EXPECT_EQ(popups, 1);
  // A second show() that started the animation again would have brought the hook count to 2.
  EXPECT_EQ(popup->didShow, 1);
  EXPECT_EQ(popup->getLocalZOrder(), INT_MAX);
}

TEST_F(PopupTest, AppearAnimationGrowsBoxElasticallyThenCallsHook) {
  CountingPopup* popup = CountingPopup::create();
  popup->setBoxSprite(fw::Sprite::create("btn_bg.png"));
  fw::Node* box = popup->getBoxSprite();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isVisible()) << "hidden until shown";
  popup->show(screen());
  EXPECT_TRUE(box->isVisible());
  // Checked before any frame has run: show() itself sets the scale to zero, so the box never
  // appears at full size ahead of its animation.
  EXPECT_EQ(box->getScale(), 0.0f);
  wait(0.2f);
  EXPECT_EQ(popup->didShow, 0);
  EXPECT_GT(box->getScale(), 1.0f) << "an elastic ease with period 0.8 overshoots by 0.2 s";
  // This makes 0.45 s since show(), by which time the scale must have settled at 1 and the hook
  // must have run exactly once.
  wait(0.25f);
  EXPECT_FLOAT_EQ(box->getScale(), 1.0f);
  EXPECT_EQ(popup->didShow, 1);
}

TEST_F(PopupTest, SimpleCoverOnlyDimsAndNeverCallsTheHook) {
  // Overrides the hook only to count it. The popup is made with new and init() below, as the
  // create() of SimpleCoverBox would not build this local type.
  struct Cover : SimpleCoverBox {
    void popupBoxDidShow() override { ++calls; }
    int calls = 0;
  };
  auto* cover = new Cover();
  ASSERT_TRUE(cover->init());
  cover->autorelease();
  cover->show(screen());
  EXPECT_EQ(cover->getBoxSprite(), nullptr);
  EXPECT_TRUE(cover->getMenuItems().empty());
  EXPECT_EQ(cover->getBackground()->getOpacity(), 0);
  // Partway through the fade the opacity must lie strictly between 0 and 69, which rules out a
  // jump straight to the final value. After the second wait, 0.45 s in all, it must be exactly 69.
  wait(0.15f);
  EXPECT_GT(cover->getBackground()->getOpacity(), 0);
  EXPECT_LT(cover->getBackground()->getOpacity(), 69);
  wait(0.3f);
  EXPECT_EQ(cover->getBackground()->getOpacity(), 69);
  EXPECT_TRUE(cover->getBackground()->isVisible());
  EXPECT_EQ(cover->calls, 0);
}

TEST_F(PopupTest, BackgroundOffStillFadesButStaysInvisibleWhileBoxBounces) {
  QuestionPopupBox* popup = QuestionPopupBox::create("?");
  popup->setBackgroundVisible(false);
  popup->show(screen());
  wait(0.5f);
  // Visibility and opacity are separate here: the fade still runs to 69 on a background that is
  // not drawn.
  EXPECT_FALSE(popup->getBackground()->isVisible());
  EXPECT_EQ(popup->getBackground()->getOpacity(), 69);
  EXPECT_TRUE(popup->getBoxSprite()->isVisible());
  EXPECT_FLOAT_EQ(popup->getBoxSprite()->getScale(), 1.0f);
}

TEST_F(PopupTest, TagsFollowInsertionOrderNotPlacement) {
  PopupBox* popup = CountingPopup::create();
  popup->setBoxSprite(fw::LayerColor::create(fw::Color4B(9, 9, 9, 255), 400, 200));
  // With alignment left on, show() would move the buttons into equal cells and overwrite the
  // positions set below.
  popup->setMenuItemAlignEnabled(false);
  auto* right = QzMenuItemSpriteZoom::create(fw::LayerColor::create(fw::Color4B(1, 1, 1, 255), 60, 60));
  auto* left = QzMenuItemSpriteZoom::create(fw::LayerColor::create(fw::Color4B(2, 2, 2, 255), 60, 60));
  right->setPosition(fw::Vec2(300, 100));
  left->setPosition(fw::Vec2(100, 100));
  // The right button is added first and so gets tag 0, although it stands second from the left.
  popup->addMenuItem(right);
  popup->addMenuItem(left);
  popup->setMenuTarget(&target_, &Target::popupCallback);
  popup->show(screen());
  wait(0.5f);
  EXPECT_EQ(right->getTag(), 0);
  EXPECT_EQ(left->getTag(), 1);
  // Both taps must reach the target, so this also shows that a plain popup stays open after a
  // press on either tag.
  tapNode(left);
  tapNode(right);
  ASSERT_EQ(target_.calls.size(), 2u);
  EXPECT_EQ(target_.calls[0].tag, 1);
  EXPECT_EQ(target_.calls[1].tag, 0);
}

TEST_F(PopupTest, AutomaticAlignmentSpreadsItemsOverTheBoxWidth) {
  // The length of xs is also the number of buttons added, so a row with another count needs no
  // other change.
  struct Case {
    float boxWidth;
    std::vector<float> xs;
  };
  const Case cases[] = {
      {301, {50, 150, 250}},           // cell = floor(301 / 3) = 100
      {305, {50.5f, 151.5f, 252.5f}},  // cell 101: each item at the exact middle of its cell
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boxWidth);
    PopupBox* popup = CountingPopup::create();
    popup->setBoxSprite(fw::LayerColor::create(fw::Color4B(9, 9, 9, 255), c.boxWidth, 100));
    for (std::size_t i = 0; i < c.xs.size(); ++i)
      popup->addMenuItem(QzMenuItemSpriteZoom::create(fw::Node::create()));
    popup->show(screen());
    // No frame is stepped before this check, so the alignment has to happen inside show(). What
    // the rounding leaves over stays at the right edge: 301 - 3 * 100 = 1 and 305 - 3 * 101 = 2.
    for (std::size_t i = 0; i < c.xs.size(); ++i)
      EXPECT_EQ(popup->getMenuItems()[i]->getPosition(), fw::Vec2(c.xs[i], 0)) << i;
    // Closes this popup before the next case, so that they do not pile up on the one screen.
    popup->hide();
  }
}

TEST_F(PopupTest, HideRemovesEverythingAndAHiddenPopupIsNotShownAgain) {
  QuestionPopupBox* popup = QuestionPopupBox::create("?");
  fw::RefPtr<QuestionPopupBox> keep(popup);
  popup->show(screen());
  // One frame only, so hide() comes while the appear animation is still running.
  step();
  popup->hide();
  EXPECT_EQ(popup->getParent(), nullptr);
  EXPECT_EQ(popup->getChildrenCount(), 0u);
  EXPECT_FALSE(popup->isShown());
  // A popup is good for one showing: after hide(), show() leaves it without a parent, so callers
  // must create a new one each time.
  popup->show(screen());
  EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(PopupTest, ScreenChangeTearsDownAnOpenPopup) {
  // The handle lets the test look at the popup's children after the scene that held it has been
  // replaced.
  fw::RefPtr<QuestionPopupBox> popup(QuestionPopupBox::create("?"));
  popup->show(screen());
  step();
  fw::Director::getInstance()->replaceScene(pxl::GScene::create());
  step(2);
  EXPECT_EQ(popup->getChildrenCount(), 0u);
  EXPECT_EQ(screen()->getChildrenCount(), 0u);
}

// The ready-made popups' boxes, dimming and button places.
struct ReadyMade {
  const char* name;
  // A plain function pointer, which the captureless lambdas convert to. Each popup is thus made in
  // its own turn of the loop rather than when the table is built.
  PopupBox* (*make)();
  std::vector<fw::Vec2> buttons;
};

TEST_F(PopupTest, ReadyMadeLayouts) {
  // Places are relative to the box, 645 wide. A single button sits at the middle, 645 / 2 = 322.5;
  // a pair sits 166 to either side of it, at 156.5 and 488.5.
  const ReadyMade cases[] = {
      {"message", [] { return static_cast<PopupBox*>(MessagePopupBox::create("m")); }, {{322.5f, 75}}},
      {"question",
       [] { return static_cast<PopupBox*>(QuestionPopupBox::create("q")); },
       {{156.5f, 75}, {488.5f, 75}}},
      {"rate",
       [] { return static_cast<PopupBox*>(RatePopupBox::create("r")); },
       {{156.5f, 75}, {488.5f, 75}}},
      {"shop",
       [] { return static_cast<PopupBox*>(ShopPopupBox::create("icon_test.png", "s")); },
       {{156.5f, 75}, {488.5f, 75}}},
  };
  for (const ReadyMade& c : cases) {
    SCOPED_TRACE(c.name);
    PopupBox* popup = c.make();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTag(), 9000);
    EXPECT_EQ(popup->getBoxContentSize(), fw::Size(645, 288));
    EXPECT_EQ(popup->getBoxSprite()->getPosition(), fw::Vec2(360, 640));
    EXPECT_EQ(popup->getBackground()->getOpacity(), 0);
    EXPECT_EQ(popup->getBackgroundOpacityShow(), 69);
    ASSERT_EQ(popup->getMenuItems().size(), c.buttons.size());
    popup->show(screen());
    // Alignment would give other places: for two buttons the cell is floor(645 / 2) = 322, so x
    // would be 161 and 483, and y would be 0 instead of 75.
    for (std::size_t i = 0; i < c.buttons.size(); ++i)
      EXPECT_EQ(popup->getMenuItems()[i]->getPosition(), c.buttons[i]) << "placed by hand, alignment off";
    popup->hide();
  }
}

TEST_F(PopupTest, ButtonLabelsFollowTheGameLanguage) {
  struct Case {
    _e_gameLanguageType language;
    const char* no;
    const char* yes;
  };
  for (const Case& c :
       {Case{GAME_LANGUAGE_TYPE_ENGLISH, "NO", "YES"}, Case{GAME_LANGUAGE_TYPE_KOREAN, "아니오", "예"},
        Case{GAME_LANGUAGE_TYPE_JAPANESE, "いいえ", "はい"}}) {
    // The language must be set before create(), because the captions are read from a popup that is
    // never shown.
    SettingData::getInstance()->setLanguageType(c.language);
    fw::RefPtr<QuestionPopupBox> popup(QuestionPopupBox::create("?"));
    // Finds the first stroke label on the button's normal image. Without one it returns an empty
    // string, which matches none of the expected captions.
    auto caption = [&](int i) {
      auto* item = static_cast<QzMenuItemSpriteZoom*>(popup->getMenuItems()[i].get());
      for (fw::Node* child : item->getNormalImage()->getChildren())
        if (auto* label = dynamic_cast<QzLabelTTFStroke*>(child)) return label->getString();
      return std::string();
    };
    EXPECT_EQ(caption(0), c.no);
    EXPECT_EQ(caption(1), c.yes);
  }
}

TEST_F(PopupTest, MissingBoxImageStillGivesAWorkingPopup) {
  std::filesystem::remove(assetDir_ + "/images/pop-up_bg_r.png");
  // The cache has to be emptied too, or a texture loaded earlier could stand in for the deleted
  // file.
  fw::TextureCache::getInstance()->removeAllTextures();
  MessagePopupBox* popup = open(MessagePopupBox::create("no picture"));
  ASSERT_NE(popup->getBoxSprite(), nullptr);
  // The same size as with the picture, so the layout inside the box does not depend on the image
  // being there.
  EXPECT_EQ(popup->getBoxContentSize(), fw::Size(645, 288));
  tapNode(itemByTag(popup, 0));
  ASSERT_EQ(target_.calls.size(), 1u);
  EXPECT_EQ(target_.calls[0].tag, 0);
}

TEST_F(PopupTest, CoverSwallowsTouchesButAPopupAloneDoesNot) {
  int clicks = 0;
  auto* below = QzMenuItemSpriteZoom::create(fw::LayerColor::create(fw::Color4B(1, 1, 1, 255), 100, 100),
                                             [&](fw::Ref*) { ++clicks; });
  below->setPosition(fw::Vec2(100, 100));
  screen()->addChild(fw::Menu::create(below));

  // A popup claims touches without swallowing them: the screen's button still reacts.
  QuestionPopupBox* popup = open(QuestionPopupBox::create("?"));
  tapNode(below);
  EXPECT_EQ(clicks, 1);

  // The cover under the popup stops them, while the popup's own buttons above it still work.
  CoverLayer* cover = CoverLayer::create();
  // Z-order 100 lies above the screen's button, which was added at the default order, and below
  // the popup at INT_MAX. Tag 10 is what the removal further down looks for.
  screen()->addChild(cover, 100, 10);
  tapNode(below);
  EXPECT_EQ(clicks, 1);
  tapNode(itemByTag(popup, 1));
  // Exactly one call also shows that the two taps on the button below did not trigger the popup.
  ASSERT_EQ(target_.calls.size(), 1u);

  screen()->removeChildByTag(10);
  tapNode(below);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
