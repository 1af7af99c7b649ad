// Screenshots of every ready-made popup, the settings box and the game-services box over a plain
// screen in English, Korean and Japanese, saved under <build>/shots/ for review. They use the
// generated assets when the build has them, else the placeholder images of the fixture.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/layer.h"
#include "framework/render/backend.h"
#include "framework/render/label.h"
#include "framework/render/texture_cache.h"
#include "framework/runtime/director.h"
#include "framework/runtime/file_utils.h"
#include "records/setting_data.h"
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

// Every code point of a UTF-8 text.
std::vector<char32_t> codePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = length == 1 ? c : c & (0xFF >> (length + 1));
    for (int k = 1; k < length && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
    out.push_back(cp);
    i += length;
  }
  return out;
}

// The texts of every label in a tree.
void collectTexts(const fw::Node* node, std::vector<std::string>& out) {
  if (auto* label = dynamic_cast<const fw::Label*>(node)) out.push_back(label->getString());
  for (const fw::Node* child : node->getChildren()) collectTexts(child, out);
}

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
    if (font_) TTF_CloseFont(font_);
    fw::Director::getInstance()->purge();
    backend_.reset();
    UiTest::TearDown();
  }

  void useGeneratedAssetsWhenPresent() {
    const std::string dir = QUILTOPIA_ASSET_DIR;
    if (!fs::exists(dir + "/images/pop-up_bg_r.png") || !fs::exists(dir + "/fonts/GodoB.ttf")) return;
    fw::FileUtils::getInstance()->setAssetRoot(dir);
    fw::FileUtils::getInstance()->setSearchPaths({"images/720x1280", "images/"});
    fw::TextureCache::getInstance()->removeAllTextures();
    generated_ = true;
  }

  void shoot(const Shot& shot, const char* language) {
    PopupBox* popup = shot.make();
    ASSERT_NE(popup, nullptr) << shot.name;
    expectEveryGlyph(popup, shot.name);
    popup->show(screen());
    wait(0.6f);  // past the bounce
    const std::string path = outDir_ + "/" + shot.name + "_" + language + ".png";
    EXPECT_TRUE(fw::Director::getInstance()->saveScreenshot(path)) << path;
    EXPECT_TRUE(fs::exists(path));
    popup->hide();
    step();
  }

  // Each character of each label is in the game font: a missing glyph would draw as nothing.
  void expectEveryGlyph(const fw::Node* popup, const char* name) {
    if (!font_) {
      if (TTF_WasInit() == 0) TTF_Init();
      font_ = TTF_OpenFont(fw::FileUtils::getInstance()->fullPathForFilename("fonts/GodoB.ttf").c_str(), 30);
      ASSERT_NE(font_, nullptr) << "the game font";
    }
    std::vector<std::string> texts;
    collectTexts(popup, texts);
    for (const std::string& text : texts) {
      for (char32_t cp : codePoints(text)) {
        if (cp == '\n' || cp == ' ') continue;
        EXPECT_TRUE(TTF_GlyphIsProvided32(font_, cp))
            << name << ": U+" << std::hex << static_cast<unsigned>(cp) << " of \"" << text << "\"";
      }
    }
  }

  TTF_Font* font_ = nullptr;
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
