// Screenshots of every ready-made popup, the settings box and the game-services box over a plain
// screen in English, Korean and Japanese, saved under <build>/shots/ for review. They use the
// generated assets when the build has them, else the placeholder images of the fixture.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/layer.h"
#include "framework/render/backend.h"
#include "framework/runtime/director.h"
#include "records/setting_data.h"
#include "support/game_font_glyphs.h"
#include "ui/game_center_box.h"
#include "ui/message_popup_box.h"
#include "ui/question_popup_box.h"
#include "ui/rate_popup_box.h"
#include "ui/setting_box.h"
#include "ui/shop_popup_box.h"
#include "ui/simple_cover_box.h"
#include "ui/ui_text.h"
#include "ui_fixture.h"

namespace {

namespace fs = std::filesystem;

// Sample messages of the kind the screens pass in, made of characters the game's own texts use
// (the game font is cut down to those). The kit's own texts come from its tables.
constexpr ui::LocalText kMessage{"Welcome to Quiltopia! Let me show you how to play the game!",
                                 "퀼토피아에 오신 것을 환영해요! 게임 방법을 알려 드릴게요!",
                                 "キルトピアへようこそ！遊び方をご案内します！"};
constexpr ui::LocalText kQuestion{"Are you sure you want to quit the game?", "정말 게임을 종료하시겠어요?",
                                  "ゲームを終了してもよろしいですか？"};
constexpr ui::LocalText kRate{"Do you enjoy Quiltopia?\nPlease rate this app!",
                              "퀼토피아가 마음에 드시나요?\n별점을 남겨 주세요!",
                              "キルトピアはいかがですか？\nアプリを評価してください！"};
constexpr ui::LocalText kShop{"Add 3 minutes of time?", "시간을 3분 추가할까요?", "時間を3分追加しますか？"};

struct Shot {
  const char* name;
  std::function<PopupBox*()> make;
};

class ShotTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    useGeneratedAssetsWhenPresent();
    fw::BackendOptions options;
    options.headless = true;
    backend_ = fw::Backend::create(options);
    if (!backend_) GTEST_SKIP() << "no renderer: " << fw::Backend::creationError();
    // The plain screen under the popups.
    screen()->addChild(fw::LayerColor::create(fw::Color4B(150, 190, 210, 255)), -1);
    outDir_ = std::string(QUILTOPIA_BINARY_DIR) + "/shots";
    fs::create_directories(outDir_);
  }
  void TearDown() override {
    fw::Director::getInstance()->purge();
    backend_.reset();
    UiTest::TearDown();
  }

  void useGeneratedAssetsWhenPresent() {
    const std::string dir = QUILTOPIA_ASSET_DIR;
    if (!fs::exists(dir + "/images/pop-up_bg_r.png") || !fs::exists(dir + "/fonts/GodoB.ttf")) return;
    fwtest::useAssetFolder(dir);
    generated_ = true;
  }

  void shoot(const Shot& shot, const char* language) {
    PopupBox* popup = shot.make();
    ASSERT_NE(popup, nullptr) << shot.name;
    glyphs_.expectDrawableTree(popup, shot.name);
    popup->show(screen());
    wait(0.6f);  // past the bounce
    const std::string path = outDir_ + "/" + shot.name + "_" + language + ".png";
    EXPECT_TRUE(fw::Director::getInstance()->saveScreenshot(path)) << path;
    EXPECT_TRUE(fs::exists(path));
    popup->hide();
    step();
  }

  fwtest::GameFontGlyphs glyphs_;
  std::unique_ptr<fw::Backend> backend_;
  std::string outDir_;
  bool generated_ = false;
};

TEST_F(ShotTest, EveryBoxInEveryLanguage) {
  const Shot shots[] = {
      {"message", [] { return MessagePopupBox::create(ui::localize(kMessage)); }},
      {"question", [] { return QuestionPopupBox::create(ui::localize(kQuestion)); }},
      {"rate", [] { return RatePopupBox::create(ui::localize(kRate)); }},
      {"shop", [] { return ShopPopupBox::create("item_time_01.png", ui::localize(kShop)); }},
      {"cover", [] { return SimpleCoverBox::create(); }},
      {"settings", [] { return SettingBox::create(); }},
      {"services", [] { return GameCenterBox::create(); }},
  };
  const struct {
    _e_gameLanguageType type;
    const char* code;
  } languages[] = {{GAME_LANGUAGE_TYPE_ENGLISH, "en"},
                   {GAME_LANGUAGE_TYPE_KOREAN, "ko"},
                   {GAME_LANGUAGE_TYPE_JAPANESE, "ja"}};
  for (const auto& language : languages) {
    SettingData::getInstance()->setLanguageType(language.type);
    for (const Shot& shot : shots) shoot(shot, language.code);
  }
  RecordProperty("assets", generated_ ? "generated" : "placeholders");
}

}  // namespace
