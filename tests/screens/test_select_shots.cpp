// Screenshots of the world selection (worlds and big worlds) and the stage selection (a world and
// a big world, the stage box filled, and the resume question) in English, Korean and Japanese,
// over the game's own catalogue and pictures with some progress, saved under <build>/shots/select/
// for review. Every label fits the room it was given and every character is in the game font.
#include <filesystem>
#include <memory>

#include "catalogue/manager/tool_manager.h"
#include "framework/render/backend.h"
#include "framework/render/label.h"
#include "framework/runtime/director.h"
#include "records/color_table.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "screens/stage_scene.h"
#include "screens/world_scene.h"
#include "select_fixture.h"
#include "support/game_font_glyphs.h"
#include "ui/question_popup_box.h"

namespace {

namespace fs = std::filesystem;
using screenstest::SelectTest;

class SelectShotTest : public SelectTest {
 protected:
  void SetUp() override {
    SelectTest::SetUp();
    const std::string dir = QUILTOPIA_ASSET_DIR;
    if (!fs::exists(dir + "/quilt2.grd") || !fs::exists(dir + "/images/theme_bg_a.png") ||
        !fs::exists(dir + "/fonts/GodoB.ttf"))
      GTEST_SKIP() << "the build's generated assets are missing";
    fwtest::useAssetFolder(dir);
    ASSERT_TRUE(CToolManager::getInstance()->loadData());
    reloadRecords();
    fw::BackendOptions options;
    options.headless = true;
    backend_ = fw::Backend::create(options);
    if (!backend_) GTEST_SKIP() << "no renderer: " << fw::Backend::creationError();
    outDir_ = std::string(QUILTOPIA_BINARY_DIR) + "/shots/select";
    fs::create_directories(outDir_);
    addProgress();
  }
  void TearDown() override {
    fw::Director::getInstance()->purge();
    backend_.reset();
    SelectTest::TearDown();
  }

  // World order 0: six stages cleared, the second painted; big world order 0 finished, order 1
  // a third done.
  void addProgress() {
    QuiltData* data = CToolManager::getInstance()->getQuiltData();
    const int worldSlot = data->getWorldIndexFromOrder(0);
    QuiltWorld* world = data->getWorld(static_cast<unsigned>(worldSlot));
    for (int order = 0; order < 6; ++order) {
      const int slot = world->getStageIndexFromOrder(static_cast<unsigned>(order));
      clear(worldRecord(worldSlot, slot), 900 + 350 * order, 95 + 37 * order, 1 + order % 4);
    }
    paint(world->getStageForOrder(1), worldRecord(worldSlot, world->getStageIndexFromOrder(1)));
    const int finished = data->getBigWorldIndexFromOrder(0);
    const int started = data->getBigWorldIndexFromOrder(1);
    for (int s = 0; s < 25; ++s) clear(bigRecord(finished, s), 3000 + 10 * s, 600 + s, 4);
    for (int s = 0; s < 8; ++s) clear(bigRecord(started, s), 2500, 700, 2);
  }
  static void paint(const QuiltStage* stage, _s_quiltStageUser* record) {
    const int n = stage->getCellType();
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        const fw::Color3B colour = records::colorTableEntry((r / 2 + c / 3) % records::kColorCount);
        unsigned char* rgb = record->colorList[r * records::kColorStride + c];
        rgb[0] = colour.r, rgb[1] = colour.g, rgb[2] = colour.b;
      }
    record->colorUsed = true;
  }

  void shoot(const std::string& name) {
    step(2);
    expectTextsFit(fw::Director::getInstance()->getRunningScene(), name);
    const std::string path = outDir_ + "/" + name + ".png";
    EXPECT_TRUE(fw::Director::getInstance()->saveScreenshot(path)) << path;
  }

  // Every label that is drawn has its characters in the game font and stays inside the screen,
  // and a label on a card or stage button stays inside the button.
  void expectTextsFit(const fw::Node* node, const std::string& name) {
    if (!node->isVisible()) return;
    if (auto* label = dynamic_cast<const fw::Label*>(node)) {
      const std::string& text = label->getString();
      glyphs_.expectDrawable(text, name);
      const fw::Rect box = label->getBoundingBox();
      const fw::Vec2 left = label->getParent()->convertToWorldSpace(fw::Vec2(box.getMinX(), box.getMidY()));
      const fw::Vec2 right = label->getParent()->convertToWorldSpace(fw::Vec2(box.getMaxX(), box.getMidY()));
      EXPECT_GE(left.x, -1) << name << ": " << text;
      EXPECT_LE(right.x, 721) << name << ": " << text;
      if (dynamic_cast<const QzMenuItemSpriteZoom*>(label->getParent())) {
        EXPECT_GE(box.getMinX(), 0) << name << ": " << text;
        EXPECT_LE(box.getMaxX(), label->getParent()->getContentSize().width) << name << ": " << text;
      }
    }
    for (const fw::Node* child : node->getChildren()) expectTextsFit(child, name);
  }

  std::unique_ptr<fw::Backend> backend_;
  std::string outDir_;
  fwtest::GameFontGlyphs glyphs_;
};

TEST_F(SelectShotTest, SelectionScreensInEveryLanguage) {
  const struct {
    _e_gameLanguageType type;
    const char* code;
  } languages[] = {{GAME_LANGUAGE_TYPE_ENGLISH, "en"},
                   {GAME_LANGUAGE_TYPE_KOREAN, "ko"},
                   {GAME_LANGUAGE_TYPE_JAPANESE, "ja"}};
  QuiltData* data = CToolManager::getInstance()->getQuiltData();
  for (const auto& language : languages) {
    SettingData::getInstance()->setLanguageType(language.type);
    const std::string code = language.code;

    data->selectWorld(SELECT_TYPE_NONE, 0);
    WorldScene* worlds = open<WorldScene>("WorldScene");
    ASSERT_NE(worlds, nullptr);
    shoot("world_" + code);
    worlds->menuCallbackBigMode(nullptr);
    shoot("big_" + code);

    data->selectWorld(SELECT_TYPE_WORLD, 0);
    StageScene* stages = open<StageScene>("StageScene");
    ASSERT_NE(stages, nullptr);
    stages->menuCallbackGoGame(stages->getStageButton(1));
    shoot("stage_" + code);
    stages->menuCallbackGoGame(stages->getStageButton(7));
    shoot("stage_uncleared_" + code);
    GameData* progress = GameData::getInstance();
    *progress->getCurrentPlayUserData() = {};
    progress->getCurrentPlayUserData()->inProgress = true;
    progress->getCurrentPlayUserData()->selectType = SELECT_TYPE_WORLD;
    progress->getCurrentPlayUserData()->worldIndex = data->getSelectedWorldIndex();
    progress->getCurrentPlayUserData()->stageIndex = data->getSelectedWorld()->getSelectedStageIndex();
    stages->menuCallbackGoGame(stages->getStageButton(7));
    wait(0.6);
    ASSERT_NE(find<QuestionPopupBox>("QuestionPopupBox"), nullptr);
    shoot("stage_resume_" + code);
    *progress->getCurrentPlayUserData() = {};

    data->selectWorld(SELECT_TYPE_BIG_WORLD, 1);
    StageScene* pieces = open<StageScene>("StageScene");
    ASSERT_NE(pieces, nullptr);
    pieces->menuCallbackGoGame(pieces->getStageButton(6));
    shoot("bigstage_" + code);
  }
}

}  // namespace
