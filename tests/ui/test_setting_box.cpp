// The settings box: toggles store the value, change the picture, then act; the click sound
// follows the new effect setting; the game-pad toggle reaches a running play screen only through
// GameData; the store and social pages open from the configuration; enableGamepadButtonOnly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/audio/audio_engine.h"
#include "framework/render/sprite.h"
#include "framework/runtime/application.h"
#include "framework/runtime/config.h"
#include "framework/store/settings_store.h"
#include "records/game_data.h"
#include "records/game_links.h"
#include "records/pxl_sound.h"
#include "records/setting_data.h"
#include "services/hxgame_center.h"
#include "ui/game_center_box.h"
#include "ui/qz_label_ttf_stroke.h"
#include "ui/setting_box.h"
#include "ui_fixture.h"

namespace {

constexpr const char* kClick = "effect.play sounds/FX/Button_02.mp3";

// An application object that records the addresses it is asked to open.
struct HeadlessApp : fw::Application {
  HeadlessApp() { setHeadless(true); }
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

struct FakePlayScreen : PlayScreenLink {
  std::vector<bool> calls;
  void updateUI(bool pad) override { calls.push_back(pad); }
};

std::string captionOf(fw::Node* button) {
  auto* item = static_cast<QzMenuItemSpriteZoom*>(button);
  for (fw::Node* child : item->getNormalImage()->getChildren())
    if (auto* label = dynamic_cast<QzLabelTTFStroke*>(child)) return label->getString();
  return "";
}

std::string imageOf(fw::Node* button) {
  auto* sprite = dynamic_cast<fw::Sprite*>(static_cast<QzMenuItemSpriteZoom*>(button)->getNormalImage());
  if (!sprite || !sprite->getTexture()) return "";
  const std::string& path = sprite->getTexture()->getPath();
  return path.substr(path.find_last_of('/') + 1);
}

class SettingBoxTest : public uitest::UiTest {
 protected:
  SettingBox* open() {
    box_ = SettingBox::create();
    box_->show(screen());
    wait(0.5f);
    fw::AudioEngine::getInstance()->clearLog();
    return box_.get();
  }
  fw::Node* button(int tag) { return box_->getMenuItems()[tag].get(); }
  void press(int tag) { tapNode(button(tag)); }
  int clicks() const {
    int n = 0;
    for (const auto& line : audioLog()) n += line == kClick;
    return n;
  }
  fw::RefPtr<SettingBox> box_;
};

TEST_F(SettingBoxTest, LayoutAndToggleFacesFollowTheStoredSettings) {
  SettingData::getInstance()->setGamepadEnabled(true);
  SettingData::getInstance()->setEffectEnabled(false);
  open();
  EXPECT_EQ(box_->getBoxContentSize(), fw::Size(470, 729));
  const fw::Vec2 places[] = {{235, 65}, {323, 669}, {323, 583}, {323, 497}, {323, 388}, {323, 286}};
  ASSERT_EQ(box_->getMenuItems().size(), 6u);
  for (int tag = 0; tag < 6; ++tag) {
    EXPECT_EQ(button(tag)->getTag(), tag);
    EXPECT_EQ(button(tag)->getPosition(), places[tag]) << tag;
  }
  EXPECT_EQ(captionOf(button(0)), "OK");
  EXPECT_EQ(captionOf(button(1)), "OFF");
  EXPECT_EQ(imageOf(button(1)), "opt_btn_a.png");
  EXPECT_EQ(captionOf(button(2)), "ON");
  EXPECT_EQ(imageOf(button(2)), "opt_btn_b.png");
  EXPECT_EQ(captionOf(button(3)), "ON");
  EXPECT_EQ(captionOf(button(4)), "Rate this App");
  EXPECT_EQ(captionOf(button(5)), "Facebook");
}

TEST_F(SettingBoxTest, EffectToggleClicksOnlyWhenSwitchedOn) {
  open();
  press(SettingBox::kEffect);
  EXPECT_FALSE(SettingData::getInstance()->getEffectEnabled());
  EXPECT_FALSE(fw::SettingsStore::getInstance()->getBool("_set_effectEnabled", true));
  EXPECT_EQ(captionOf(button(1)), "OFF");
  EXPECT_EQ(clicks(), 0) << "switching effects off is silent";
  press(SettingBox::kEffect);
  EXPECT_TRUE(SettingData::getInstance()->getEffectEnabled());
  EXPECT_EQ(captionOf(button(1)), "ON");
  EXPECT_EQ(clicks(), 1) << "switching them on clicks";
  EXPECT_EQ(box_->getParent(), screen()) << "the box stays open";
}

TEST_F(SettingBoxTest, MusicToggleTwiceStopsThenRestartsAndEndsAsBefore) {
  pxlSound::getInstance()->playBackground("sounds/BGM/QuiltWorld_BGM_Main.mp3", true);
  open();
  press(SettingBox::kMusic);
  EXPECT_FALSE(SettingData::getInstance()->getBgmEnabled());
  EXPECT_EQ(captionOf(button(2)), "OFF");
  EXPECT_TRUE(audioLogHas("music.stop"));
  fw::AudioEngine::getInstance()->clearLog();
  press(SettingBox::kMusic);
  EXPECT_TRUE(SettingData::getInstance()->getBgmEnabled());
  EXPECT_EQ(captionOf(button(2)), "ON");
  EXPECT_TRUE(audioLogHas("music.play sounds/BGM/QuiltWorld_BGM_Main.mp3 loop"))
      << "the setting is stored before the music starts, so it is allowed to play";
}

TEST_F(SettingBoxTest, GamepadToggleTellsARunningPlayScreenOnly) {
  open();
  press(SettingBox::kGamepad);  // no play screen: only stored
  EXPECT_TRUE(SettingData::getInstance()->getGamepadEnabled());
  EXPECT_EQ(captionOf(button(3)), "ON");

  FakePlayScreen play;
  GameData::getInstance()->setGameScene(&play);
  press(SettingBox::kGamepad);
  press(SettingBox::kGamepad);
  GameData::getInstance()->setGameScene(nullptr);
  EXPECT_EQ(play.calls, (std::vector<bool>{false, true}));
  EXPECT_TRUE(SettingData::getInstance()->getGamepadEnabled());
}

TEST_F(SettingBoxTest, RateAndSocialOpenTheConfiguredPages) {
  fw::Config::getInstance()->set("store.url", "https://store.test/quiltopia");
  fw::Config::getInstance()->set("social.url", "https://social.test/quiltopia");
  HeadlessApp headless;
  fw::Application* app = fw::Application::getInstance();
  ASSERT_EQ(app, &headless);
  const std::size_t before = app->openedURLs().size();
  open();
  press(SettingBox::kRate);
  press(SettingBox::kSocial);
  ASSERT_EQ(app->openedURLs().size(), before + 2);
  EXPECT_EQ(app->openedURLs()[before], "https://store.test/quiltopia");
  EXPECT_EQ(app->openedURLs()[before + 1], "https://social.test/quiltopia");
  EXPECT_EQ(clicks(), 2);
}

TEST_F(SettingBoxTest, CloseHidesAndClicks) {
  open();
  press(SettingBox::kClose);
  EXPECT_EQ(box_->getParent(), nullptr);
  EXPECT_EQ(clicks(), 1);
}

TEST_F(SettingBoxTest, GamepadButtonOnly) {
  box_ = SettingBox::create();
  box_->enableGamepadButtonOnly();
  box_->show(screen());
  wait(0.5f);
  const bool effectBefore = SettingData::getInstance()->getEffectEnabled();
  const bool musicBefore = SettingData::getInstance()->getBgmEnabled();
  for (int tag : {0, 1, 2, 4, 5}) {
    EXPECT_FALSE(static_cast<fw::MenuItem*>(button(tag))->isEnabled()) << tag;
    press(tag);
  }
  EXPECT_EQ(box_->getSelectedItemTag(), -1) << "no press reached the box";
  EXPECT_EQ(box_->getParent(), screen());
  EXPECT_EQ(SettingData::getInstance()->getEffectEnabled(), effectBefore);
  EXPECT_EQ(SettingData::getInstance()->getBgmEnabled(), musicBefore);
  press(SettingBox::kGamepad);
  EXPECT_EQ(box_->getSelectedItemTag(), 3);
  EXPECT_TRUE(SettingData::getInstance()->getGamepadEnabled());
}

TEST_F(SettingBoxTest, RegisteredInGameDataWhileItExists) {
  {
    fw::RefPtr<SettingBox> box(SettingBox::create());
    EXPECT_EQ(GameData::getInstance()->getSettingBox(), static_cast<SettingBoxLink*>(box.get()));
    fw::RefPtr<SettingBox> newer(SettingBox::create());
    box = nullptr;
    fw::AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(GameData::getInstance()->getSettingBox(), static_cast<SettingBoxLink*>(newer.get()))
        << "an older box going away leaves the newer one registered";
  }
  fw::AutoreleasePool::getInstance()->drain();
  EXPECT_EQ(GameData::getInstance()->getSettingBox(), nullptr);
}

TEST_F(SettingBoxTest, LabelsInKoreanAndJapanese) {
  SettingData::getInstance()->setLanguageType(GAME_LANGUAGE_TYPE_KOREAN);
  open();
  EXPECT_EQ(captionOf(button(0)), "확인");
  EXPECT_EQ(captionOf(button(4)), "별점주기");
  box_->hide();
  SettingData::getInstance()->setLanguageType(GAME_LANGUAGE_TYPE_JAPANESE);
  open();
  EXPECT_EQ(captionOf(button(0)), "OK");
  EXPECT_EQ(captionOf(button(4)), "アプリを評価");
  EXPECT_EQ(captionOf(button(5)), "Facebook");
}

fw::Rect worldBox(const fw::Node* node) {
  const fw::Size size = node->getContentSize();
  return node->getNodeToWorldTransform().apply(fw::Rect(0, 0, size.width, size.height));
}

// The game-pad row's label in every language: its own lines only (one in Korean), clear of the
// pad picture on its left and of its toggle on its right.
TEST_F(SettingBoxTest, GamepadLabelKeepsItsLinesBetweenPictureAndToggle) {
  const struct {
    _e_gameLanguageType language;
    int lines;
  } cases[] = {
      {GAME_LANGUAGE_TYPE_ENGLISH, 2}, {GAME_LANGUAGE_TYPE_KOREAN, 1}, {GAME_LANGUAGE_TYPE_JAPANESE, 2}};
  for (const auto& c : cases) {
    SettingData::getInstance()->setLanguageType(c.language);
    open();
    QzLabelTTFStroke* label = nullptr;
    fw::Node* pad = nullptr;
    for (fw::Node* child : box_->getBoxSprite()->getChildren()) {
      auto* stroke = dynamic_cast<QzLabelTTFStroke*>(child);
      if (stroke && std::abs(stroke->getPositionY() - 497) < 1) label = stroke;
      auto* sprite = dynamic_cast<fw::Sprite*>(child);
      if (sprite && std::abs(sprite->getPositionY() - 497) < 1) pad = sprite;
    }
    ASSERT_NE(label, nullptr);
    const std::string shown = label->getShownString();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n') + 1, c.lines) << shown;
    const fw::Rect text = worldBox(label->getTextLabel());
    const fw::Rect toggle = worldBox(button(3));
    EXPECT_LE(text.getMaxX() + label->getStrokeSize(), toggle.getMinX()) << shown;
    ASSERT_NE(pad, nullptr);
    EXPECT_GE(text.getMinX() - label->getStrokeSize(), worldBox(pad).getMaxX()) << shown;
    box_->hide();
  }
}

class GameCenterBoxTest : public uitest::UiTest {};

TEST_F(GameCenterBoxTest, ButtonsAskForThePlatformScreensAfterTheClick) {
  auto* center = hxengine::hxgame_center::get_instance();
  center->clear_calls();
  fw::RefPtr<GameCenterBox> box(GameCenterBox::create());
  EXPECT_EQ(box->getBoxContentSize(), fw::Size(470, 338));
  ASSERT_EQ(box->getMenuItems().size(), 3u);
  EXPECT_EQ(captionOf(box->getMenuItems()[0].get()), "CLOSE");
  EXPECT_EQ(captionOf(box->getMenuItems()[1].get()), "Achievements");
  EXPECT_EQ(captionOf(box->getMenuItems()[2].get()), "Leaderboards");
  box->show(screen());
  wait(0.5f);
  fw::AudioEngine::getInstance()->clearLog();

  tapNode(box->getMenuItems()[1].get());
  tapNode(box->getMenuItems()[2].get());
  std::vector<std::string> shows;
  for (const auto& call : center->calls())
    if (call.rfind("show_", 0) == 0) shows.push_back(call);
  EXPECT_EQ(shows, (std::vector<std::string>{"show_achievement", "show_leaderboard all"}));
  int clicks = 0;
  for (const auto& line : audioLog()) clicks += line == "effect.play sounds/FX/Button_01.mp3";
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(box->getParent(), screen());

  tapNode(box->getMenuItems()[0].get());
  EXPECT_EQ(box->getParent(), nullptr);
}

TEST_F(GameCenterBoxTest, JapaneseLabels) {
  SettingData::getInstance()->setLanguageType(GAME_LANGUAGE_TYPE_JAPANESE);
  fw::RefPtr<GameCenterBox> box(GameCenterBox::create());
  EXPECT_EQ(captionOf(box->getMenuItems()[0].get()), "クローズ");
  EXPECT_EQ(captionOf(box->getMenuItems()[1].get()), "業績");
  EXPECT_EQ(captionOf(box->getMenuItems()[2].get()), "リーダーボード");
}

}  // namespace
