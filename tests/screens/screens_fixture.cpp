// Screens test support.
#include "screens_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "catalogue/grd_writer.h"
#include "catalogue/quilt_data.h"
#include "framework/audio/audio_engine.h"
#include "framework/audio/audio_setup.h"
#include "framework/runtime/application.h"
#include "framework/runtime/file_utils.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "support/stand_in_assets.h"
#include "support/stand_in_images.h"

namespace screenstest {

namespace fs = std::filesystem;

namespace {
// The pictures the screens and the UI kit load, sized by the asset manifest.
constexpr fwtest::StandIn kPictures[] = {
    {"bg_01.jpg", {120, 170, 220}},        {"bg_02.jpg", {150, 200, 140}},
    {"bg_03.jpg", {240, 200, 150}},        {"bg_04.jpg", {200, 160, 200}},
    {"top_info_bg.png", {90, 60, 110}},    {"top_info.png", {250, 240, 230}},
    {"btn_back.png", {60, 140, 220}},      {"btn_option.png", {60, 200, 140}},
    {"btn_google.png", {220, 90, 80}},     {"btn_bg.png", {80, 90, 220}},
    {"title_k_e.png", {250, 120, 160}},    {"title_j.png", {160, 120, 250}},
    {"brightmoor_logo.jpg", {30, 60, 90}}, {"pop-up_bg.png", {245, 235, 250}},
    {"pop-up_bg_r.png", {245, 235, 250}},  {"item_shop_bg.png", {200, 200, 200}},
    {"opt_btn_a.png", {180, 180, 200}},    {"opt_btn_b.png", {120, 200, 120}},
    {"page_a.png", {200, 200, 200}},       {"page_b.png", {90, 90, 90}},
    {"pad_option.png", {150, 150, 150}},   {"opt_star.png", {250, 220, 60}},
    {"opt_face.png", {60, 90, 200}},       {"google_achievement.png", {90, 200, 90}},
    {"google_leader.png", {200, 90, 90}},
};
// The item info box and the shop.
constexpr fwtest::StandIn kShopPictures[] = {
    {"shop_info_bg.png", {240, 220, 190}},      {"gold_bg.png", {250, 230, 150}},
    {"gold_icon.png", {240, 190, 40}},          {"item_bg.png", {230, 230, 230}},
    {"item_bg_select.png", {250, 120, 60}},     {"btn_shop_logo.png", {140, 90, 60}},
    {"item_info_bg.png", {120, 110, 170}},      {"stage_select.png", {250, 90, 90}},
    {"item_add_gold_free.png", {250, 210, 60}}, {"item_time_01.png", {90, 160, 230}},
    {"item_time_02.png", {90, 150, 220}},       {"item_time_03.png", {90, 140, 210}},
    {"item_random_01.png", {200, 90, 160}},     {"item_random_02.png", {190, 90, 150}},
    {"item_random_03.png", {180, 90, 140}},     {"item_3color_01.png", {150, 120, 100}},
    {"item_3color_02.png", {240, 120, 40}},     {"item_3color_03.png", {60, 180, 90}},
    {"item_3color_04.png", {90, 60, 200}},      {"item_12color.png", {230, 80, 160}},
};
// The game font of the build first, else a font of the machine with the same scripts.
const std::vector<std::string> kFontCandidates = {
    std::string(QUILTOPIA_ASSET_DIR) + "/fonts/GodoB.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
};
}  // namespace

void writeScreenAssets(const std::string& root) {
  std::string failed;
  ASSERT_TRUE(fwtest::writeStandIns(root + "/images", kPictures, &failed)) << failed;
  ASSERT_TRUE(fwtest::writeStandIns(root + "/images", kShopPictures, &failed)) << failed;
  fwtest::linkFirstExisting(kFontCandidates, root + "/fonts/GodoB.ttf");
}

std::string catalogueBytes(unsigned worlds) {
  QuiltData data;
  data.setWorldCount(worlds);
  for (unsigned w = 0; w < worlds; ++w) {
    data.setWorldOrder(w, static_cast<unsigned short>(w));
    QuiltWorld* world = data.getWorld(w);
    world->setName(LANG_TYPE_ENGLISH, L"World");
    world->setName(LANG_TYPE_KOREAN, L"World");
    world->setName(LANG_TYPE_JAPANESE, L"World");
    world->setStageCount(1);
    world->setStageOrder(0, 0);
    QuiltStage* stage = world->getStage(0);
    stage->setCellType(CELL_TYPE_5);
    stage->setCellEnabled(2, 2, true);
  }
  std::vector<unsigned char> bytes;
  std::string error;
  EXPECT_TRUE(grd::writeCatalogue(data, &bytes, &error)) << error;
  return std::string(bytes.begin(), bytes.end());
}

void ScreensTest::SetUp() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  fw::selectAudioBackend(fw::AudioBackend::Silent);
  sandbox_ = std::make_unique<StoreSandbox>();
  assetDir_ = sandbox_->dir() + "-assets";
  writeScreenAssets(assetDir_);
  fw::FileUtils* files = fw::FileUtils::getInstance();
  files->setAssetRoot(assetDir_);
  files->setSearchPaths({"images/"});

  setUpFramework(&target_);

  // The process-wide records start every test as on a fresh installation.
  SettingData* settings = SettingData::getInstance();
  settings->setLanguageType(GAME_LANGUAGE_TYPE_ENGLISH);
  settings->setBgmEnabled(true);
  settings->setEffectEnabled(true);
  settings->setShowFirstTutorialQuestion(true);
  GameData::getInstance()->loadDataFile();
  fw::AudioEngine::getInstance()->stopBackgroundMusic();
  clearAudioLog();
}

void ScreensTest::TearDown() {
  tearDownFramework();
  sandbox_.reset();
  std::error_code ec;
  fs::remove_all(assetDir_, ec);
}

bool ScreensTest::stepUntil(const std::function<bool()>& pred, double seconds, bool paced) {
  using Clock = std::chrono::steady_clock;
  const int frames = static_cast<int>(seconds / fw::HeadlessDriver::kFrameTime + 0.5);
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < frames; ++i) {
    if (pred()) return true;
    step();
    if (paced) std::this_thread::sleep_until(start + std::chrono::duration<double>((i + 1) / 60.0));
  }
  return pred();
}

void ScreensTest::tapNode(const fw::Node* node) {
  tap(worldCentre(node));
}

fw::Vec2 ScreensTest::worldCentre(const fw::Node* node) {
  const fw::Size size = node->getContentSize();
  return node->convertToWorldSpace(fw::Vec2(size.width / 2, size.height / 2));
}

const std::vector<std::string>& ScreensTest::audioLog() const {
  return fw::AudioEngine::getInstance()->log();
}

int ScreensTest::audioLogCount(const std::string& line) const {
  const auto& log = audioLog();
  return static_cast<int>(std::count(log.begin(), log.end(), line));
}

void ScreensTest::clearAudioLog() {
  fw::AudioEngine::getInstance()->clearLog();
}

}  // namespace screenstest
