// The home screen: title picture and breathing, notice, buttons in three languages, the main music,
// the settings and game-services boxes, the first-run tutorial question and the quit question.
#include <sqlite3.h>

#include "framework/audio/audio_engine.h"
#include "framework/runtime/director.h"
#include "framework/store/log_keeping_vfs.h"
#include "framework/store/settings_store_sqlite.h"
#include "records/game_data.h"
#include "records/pxl_sound.h"
#include "records/setting_data.h"
#include "screens/home_scene.h"
#include "screens_fixture.h"
#include "services/hxgame_center.h"
#include "support/platform_test_support.h"
#include "ui/game_center_box.h"
#include "ui/message_popup_box.h"
#include "ui/pxl_layers.h"
#include "ui/pxl_sprite.h"
#include "ui/question_popup_box.h"
#include "ui/screen_router.h"
#include "ui/setting_box.h"

namespace {

using screenstest::ScreensTest;

constexpr const char* kClick = "effect.play sounds/FX/Button_01.mp3";
constexpr const char* kMainMusicPlay = "music.play sounds/BGM/QuiltWorld_BGM_Main.mp3 loop";

// A bare screen the router hands out in place of another, counting how often it was made.
template <int N>
struct StandIn {
  static inline int made = 0;
  static fw::Scene* scene() {
    ++made;
    fw::Scene* scene = pxl::GScene::create();
    scene->addChild(pxl::GLayer::create());
    return scene;
  }
};

class HomeSceneTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // Most tests look at a returning player: no first-run question in the way.
    SettingData::getInstance()->setShowFirstTutorialQuestion(false);
  }

  HomeScene* enterHome() {
    fw::Director::getInstance()->replaceScene(HomeScene::scene());
    step();
    return find<HomeScene>("HomeScene");
  }

  // The home menu's items: START, TUTORIAL, settings, game services.
  static fw::Node* item(HomeScene* home, int index) { return home->getMenu()->getChildren().at(index); }
  static std::string caption(fw::Node* button) {
    for (fw::Node* child : button->getChildren())
      for (fw::Node* grand : child->getChildren())
        if (auto* label = dynamic_cast<QzLabelTTFStroke*>(grand)) return label->getString();
    return {};
  }
  static std::string fileOf(const fw::Sprite* sprite) {
    const std::string& path = sprite->getTexture()->getPath();
    return path.substr(path.rfind('/') + 1);
  }
  pxl::GSprite* titlePicture() const {
    for (fw::Node* node : findAll("GSprite"))
      if (fileOf(static_cast<pxl::GSprite*>(node)).rfind("title_", 0) == 0)
        return static_cast<pxl::GSprite*>(node);
    return nullptr;
  }
  QuestionPopupBox* question() const { return find<QuestionPopupBox>("QuestionPopupBox"); }
  MessagePopupBox* message() const { return find<MessagePopupBox>("MessagePopupBox"); }
  static QzLabelTTFStroke* questionText(PopupBox* popup) {
    for (fw::Node* child : popup->getBoxSprite()->getChildren())
      if (auto* label = dynamic_cast<QzLabelTTFStroke*>(child)) return label;
    return nullptr;
  }
  void answer(QuestionPopupBox* popup, int tag) {
    wait(0.5);  // the box has grown to full size
    tapNode(popup->getMenuItems().at(tag).get());
  }
  static int childrenTagged(const fw::Node* node, int tag) {
    int n = 0;
    for (const fw::Node* child : node->getChildren()) n += child->getTag() == tag;
    return n;
  }
};

TEST_F(HomeSceneTest, LayoutInEachLanguage) {
  struct Case {
    _e_gameLanguageType language;
    const char *title, *start, *tutorial;
  };
  const Case cases[] = {
      {GAME_LANGUAGE_TYPE_ENGLISH, "title_k_e.png", "START", "TUTORIAL"},
      {GAME_LANGUAGE_TYPE_KOREAN, "title_k_e.png", "게임시작", "튜토리얼"},
      {GAME_LANGUAGE_TYPE_JAPANESE, "title_j.png", "スタート", "チュートリアル"},
  };
  for (const Case& c : cases) {
    SettingData::getInstance()->setLanguageType(c.language);
    HomeScene* home = enterHome();
    ASSERT_NE(home, nullptr);
    pxl::GSprite* title = titlePicture();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(fileOf(title), c.title);
    EXPECT_EQ(title->getPosition(), fw::Vec2(360, 907));

    ASSERT_EQ(home->getMenu()->getChildrenCount(), 4u);
    EXPECT_EQ(caption(item(home, 0)), c.start);
    EXPECT_EQ(item(home, 0)->getPosition(), fw::Vec2(360, 516));
    EXPECT_EQ(item(home, 0)->getContentSize(), fw::Size(300, 84));
    EXPECT_EQ(caption(item(home, 1)), c.tutorial);
    EXPECT_EQ(item(home, 1)->getPosition(), fw::Vec2(360, 358));
    EXPECT_EQ(item(home, 2)->getPosition(), fw::Vec2(360 + 303, 1220));
    EXPECT_EQ(item(home, 3)->getPosition(), fw::Vec2(360 + 187, 1220));

    fw::Label* notice = nullptr;
    for (fw::Node* child : home->getChildren())
      if (auto* label = dynamic_cast<fw::Label*>(child)) notice = label;
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getPosition(), fw::Vec2(360, 150));
    EXPECT_FLOAT_EQ(notice->getSystemFontSize(), 22);
    EXPECT_FALSE(notice->getString().empty());
  }
}

TEST_F(HomeSceneTest, TitleBreathesBetween097And105EveryThreeSeconds) {
  enterHome();
  pxl::GSprite* title = titlePicture();
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->getScale(), 0.97f, 0.002f);
  wait(0.75);
  EXPECT_NEAR(title->getScale(), 1.01f, 0.003f);  // half way under the sine ease
  wait(0.75);
  EXPECT_NEAR(title->getScale(), 1.05f, 0.002f);
  wait(1.5);
  EXPECT_NEAR(title->getScale(), 0.97f, 0.002f);
  wait(1.5);
  EXPECT_NEAR(title->getScale(), 1.05f, 0.002f);
}

TEST_F(HomeSceneTest, StartAndTutorialOpenTheirScreens) {
  ui::registerScreen(ScreenId::WorldSelect, &StandIn<1>::scene);
  ui::registerScreen(ScreenId::Tutorial, &StandIn<2>::scene);
  for (int button : {0, 1}) {
    HomeScene* home = enterHome();
    tapNode(item(home, button));
    wait(0.5);
    EXPECT_EQ(find<HomeScene>("HomeScene"), nullptr) << button;
    EXPECT_EQ(StandIn<1>::made + StandIn<2>::made, button + 1);
  }
  EXPECT_EQ(StandIn<1>::made, 1);
  EXPECT_EQ(StandIn<2>::made, 1);
  EXPECT_EQ(audioLogCount(kClick), 2);
  ui::registerScreen(ScreenId::WorldSelect, nullptr);
  ui::registerScreen(ScreenId::Tutorial, nullptr);
}

TEST_F(HomeSceneTest, MainMusicStartsOnlyWhenNothingPlays) {
  enterHome();
  EXPECT_EQ(audioLogCount(kMainMusicPlay), 1);
  // Coming back to home while the music plays does not restart it.
  enterHome();
  EXPECT_EQ(audioLogCount(kMainMusicPlay), 1);
  fw::AudioEngine::getInstance()->stopBackgroundMusic();
  enterHome();
  EXPECT_EQ(audioLogCount(kMainMusicPlay), 2);
}

TEST_F(HomeSceneTest, NoMusicWithTheMusicSettingOff) {
  SettingData::getInstance()->setBgmEnabled(false);
  clearAudioLog();
  enterHome();
  EXPECT_EQ(audioLogCount(kMainMusicPlay), 0);
  EXPECT_FALSE(fw::AudioEngine::getInstance()->isBackgroundMusicPlaying());
}

TEST_F(HomeSceneTest, SettingsButtonOpensTheSettingsBox) {
  HomeScene* home = enterHome();
  tapNode(item(home, 2));
  auto* box = find<SettingBox>("SettingBox");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(home->getMenu()->isEnabled());
  wait(0.5);
  tapNode(box->getMenuItems()[SettingBox::kClose].get());
  EXPECT_EQ(find<SettingBox>("SettingBox"), nullptr);
  EXPECT_TRUE(home->getMenu()->isEnabled());
  EXPECT_EQ(childrenTagged(home, CommonUIScene::kCoverLayerTag), 0);
}

TEST_F(HomeSceneTest, GameServicesBoxStaysOpenForItsScreensAndCloses) {
  HomeScene* home = enterHome();
  tapNode(item(home, 3));
  auto* box = find<GameCenterBox>("GameCenterBox");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isBackgroundVisible());
  EXPECT_EQ(childrenTagged(home, CommonUIScene::kCoverBoxTag), 1);
  wait(0.5);
  hxengine::hxgame_center::get_instance()->clear_calls();
  tapNode(box->getMenuItems()[GameCenterBox::kAchievements].get());
  EXPECT_NE(find<GameCenterBox>("GameCenterBox"), nullptr);
  const auto& calls = hxengine::hxgame_center::get_instance()->calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "show_achievement"), calls.end());
  EXPECT_EQ(childrenTagged(home, CommonUIScene::kCoverBoxTag), 1);

  tapNode(box->getMenuItems()[GameCenterBox::kClose].get());
  EXPECT_EQ(find<GameCenterBox>("GameCenterBox"), nullptr);
  EXPECT_EQ(childrenTagged(home, CommonUIScene::kCoverLayerTag), 0);
  EXPECT_EQ(childrenTagged(home, CommonUIScene::kCoverBoxTag), 0);
  EXPECT_TRUE(home->getMenu()->isEnabled());
}

TEST_F(HomeSceneTest, FirstRunQuestionOnAFreshStartAndNeverAgainAfterNo) {
  SettingData::getInstance()->setShowFirstTutorialQuestion(true);
  HomeScene* home = enterHome();
  QuestionPopupBox* popup = question();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(questionText(popup)->getString(), "Welcome to Quiltopia! Let me show you how to play the game!");
  EXPECT_FALSE(popup->isBackgroundVisible());
  EXPECT_FALSE(home->getMenu()->isEnabled());

  answer(popup, 0);
  EXPECT_EQ(question(), nullptr);
  EXPECT_EQ(childrenTagged(home, CommonUIScene::kCoverLayerTag), 0);
  EXPECT_TRUE(home->getMenu()->isEnabled());
  EXPECT_FALSE(SettingData::getInstance()->getShowFirstTutorialQuestion());
  sandbox_->restart();
  EXPECT_FALSE(sandbox_->store()->getBool("_set_showFirstTutorialQuestion", true));

  enterHome();
  EXPECT_EQ(question(), nullptr);
}

TEST_F(HomeSceneTest, YesToTheFirstRunQuestionOpensTheTutorialAndStopsTheQuestion) {
  SettingData::getInstance()->setShowFirstTutorialQuestion(true);
  // Without a tutorial screen YES leaves the home screen usable.
  HomeScene* home = enterHome();
  ASSERT_NE(question(), nullptr);
  answer(question(), 1);
  EXPECT_FALSE(SettingData::getInstance()->getShowFirstTutorialQuestion());
  EXPECT_EQ(question(), nullptr);
  EXPECT_TRUE(home->getMenu()->isEnabled());
  EXPECT_EQ(childrenTagged(home, CommonUIScene::kCoverBoxTag), 0);

  SettingData::getInstance()->setShowFirstTutorialQuestion(true);
  ui::registerScreen(ScreenId::Tutorial, &StandIn<2>::scene);
  enterHome();
  answer(question(), 1);
  wait(0.5);
  EXPECT_EQ(StandIn<2>::made, 1);
  EXPECT_EQ(find<HomeScene>("HomeScene"), nullptr);
  EXPECT_FALSE(sandbox_->store()->getBool("_set_showFirstTutorialQuestion", true));
  ui::registerScreen(ScreenId::Tutorial, nullptr);
}

TEST_F(HomeSceneTest, APlayerWhoHasPlayedIsNotAsked) {
  SettingData::getInstance()->setShowFirstTutorialQuestion(true);
  GameData::getInstance()->addPlayCount();
  enterHome();
  EXPECT_EQ(question(), nullptr);
}

TEST_F(HomeSceneTest, BackKeyAsksToQuitAndASecondBackKeyKeepsPlaying) {
  SettingData::getInstance()->setLanguageType(GAME_LANGUAGE_TYPE_KOREAN);
  HomeScene* home = enterHome();
  keyBack();
  QuestionPopupBox* popup = question();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(questionText(popup)->getString(), "정말 게임을 종료하시겠어요?");
  EXPECT_EQ(audioLogCount(kClick), 1);
  wait(0.5);
  keyBack();
  EXPECT_EQ(question(), nullptr);
  EXPECT_EQ(childrenTagged(home, CommonUIScene::kCoverLayerTag), 0);
  EXPECT_TRUE(home->getMenu()->isEnabled());
  EXPECT_FALSE(fw::Director::getInstance()->isEnded());
  EXPECT_EQ(find<HomeScene>("HomeScene"), home);
}

TEST_F(HomeSceneTest, NoToTheQuitQuestionKeepsPlayingYesEndsTheGame) {
  HomeScene* home = enterHome();
  keyBack();
  answer(question(), 0);
  EXPECT_EQ(question(), nullptr);
  EXPECT_TRUE(home->getMenu()->isEnabled());
  EXPECT_FALSE(fw::Director::getInstance()->isEnded());

  keyBack();
  ASSERT_NE(question(), nullptr);
  answer(question(), 1);
  EXPECT_TRUE(fw::Director::getInstance()->isEnded());
}

TEST_F(HomeSceneTest, LeavingRecordsHomeAsTheLastScreen) {
  GameData::getInstance()->setPrevSceneType(SCENE_TYPE_NONE);
  enterHome();
  fw::Director::getInstance()->replaceScene(pxl::GScene::create());
  step();
  EXPECT_EQ(GameData::getInstance()->getPrevSceneType(), SCENE_TYPE_HOME);
}

// Saved progress that open() could not read is moved aside: the home screen tells the player
// once, and the first-run question of the fresh game follows the OK.
TEST_F(HomeSceneTest, ADamagedStoreIsToldOnceAndTheFirstRunQuestionFollows) {
  fw::SettingsStore* store = sandbox_->store();
  store->close();
  fwtest::writeFile(sandbox_->dir() + "/" + fw::SqliteSettingsStore::kFileName, std::string(3000, 'x'));
  testing::internal::CaptureStderr();
  ASSERT_TRUE(store->open(sandbox_->dir()));
  testing::internal::GetCapturedStderr();
  SettingData::getInstance()->setShowFirstTutorialQuestion(true);

  HomeScene* home = enterHome();
  MessagePopupBox* popup = message();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(questionText(popup)->getString(),
            "Saved progress could not be read, so a new game has started. A copy of the old save was kept.");
  EXPECT_EQ(question(), nullptr) << "one popup at a time";
  EXPECT_FALSE(home->getMenu()->isEnabled());
  wait(0.5);
  tapNode(popup->getMenuItems().at(PopupBox::kOkTag).get());
  step();
  EXPECT_EQ(message(), nullptr);
  ASSERT_NE(question(), nullptr);
  answer(question(), PopupBox::kNoTag);
  EXPECT_TRUE(home->getMenu()->isEnabled());

  enterHome();
  EXPECT_EQ(message(), nullptr) << "told once";
}

// Writes that stop working during the run put the notice on the screen that is up; once a write
// works again it goes.
TEST_F(HomeSceneTest, TheNotSavingNoticeFollowsWritesThatFailAndWorkAgain) {
  fw::SettingsStore* store = sandbox_->store();
  HomeScene* home = enterHome();
  EXPECT_EQ(home->getChildByName(CommonUIScene::kNotSavingName), nullptr);

  {
    // A full disk from here to the end of the block, whatever the checks say.
    struct FullDisk {
      FullDisk() { fw::setLogKeepingWriteFault(SQLITE_FULL); }
      ~FullDisk() { fw::setLogKeepingWriteFault(SQLITE_OK); }
    } full;
    store->setInt("_gg", 40);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store->flush());
    testing::internal::GetCapturedStderr();
    step();
    auto* notice = dynamic_cast<fw::Label*>(home->getChildByName(CommonUIScene::kNotSavingName));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getString(), "Progress cannot be saved on this device.");
  }
  store->setInt("_set_item0", 2);
  EXPECT_TRUE(store->flush());
  step();
  EXPECT_EQ(home->getChildByName(CommonUIScene::kNotSavingName), nullptr);
  sandbox_->restart();
  EXPECT_EQ(store->getInt("_gg"), 40);
}

}  // namespace
