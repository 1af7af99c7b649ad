// UI-kit test support.
#include "ui_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "framework/audio/audio_engine.h"
#include "framework/audio/audio_setup.h"
#include "framework/runtime/file_utils.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "support/stand_in_assets.h"
#include "support/stand_in_images.h"

namespace uitest {

namespace fs = std::filesystem;

namespace {
// The images the kit loads (sized by the asset manifest), in distinct colours so a
// screenshot shows each picture against the box behind it.
constexpr fwtest::StandIn kKitImages[] = {
    {"btn_bg.png", {97, 143, 191}},        {"pop-up_bg.png", {134, 196, 142}},
    {"pop-up_bg_r.png", {171, 109, 213}},  {"item_shop_bg.png", {208, 162, 164}},
    {"opt_btn_a.png", {85, 215, 235}},     {"opt_btn_b.png", {122, 128, 186}},
    {"page_a.png", {159, 181, 137}},       {"page_b.png", {196, 94, 208}},
    {"pad_option.png", {73, 147, 159}},    {"opt_star.png", {110, 200, 230}},
    {"opt_face.png", {147, 113, 181}},     {"google_achievement.png", {184, 166, 132}},
    {"google_leader.png", {61, 219, 203}}, {"item_time_01.png", {135, 185, 225}},
};
constexpr const char* kCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
}  // namespace

void writeImage(const std::string& path, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  ASSERT_TRUE(fwtest::writeStandInImage(path, w, h, fw::Color3B(r, g, b))) << path;
}

void UiTest::SetUp() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Headless runs use the silent engine; its log is what the sound checks read.
  fw::selectAudioBackend(fw::AudioBackend::Silent);
  assets_ = std::make_unique<fwtest::TempDir>("ui");
  assetDir_ = assets_->path();
  fw::FileUtils::getInstance()->setAssetRoot(assetDir_);
  fw::FileUtils::getInstance()->setSearchPaths({"images/"});
  writeKitImages();

  resetRecords();
  setUpFramework();
  screen_ = pxl::GScene::create();
  runScene(screen_.get());
  fw::AudioEngine::getInstance()->clearLog();
}

void UiTest::TearDown() {
  screen_ = nullptr;
  tearDownFramework();
  resetRecords();
  assets_.reset();
}

void UiTest::writeKitImages() {
  std::string failed;
  ASSERT_TRUE(fwtest::writeStandIns(assetDir_ + "/images", kKitImages, &failed)) << failed;
  // A test icon of the shop popup, not one of the game's pictures.
  writeImage(assetDir_ + "/images/icon_test.png", 60, 60, 98, 132, 154);
  fwtest::linkFirstExisting({kCjkFont}, assetDir_ + "/fonts/GodoB.ttf");
}

void UiTest::resetRecords() {
  SettingData* settings = SettingData::getInstance();
  settings->setLanguageType(GAME_LANGUAGE_TYPE_ENGLISH);
  settings->setEffectEnabled(true);
  settings->setBgmEnabled(true);
  settings->setGamepadEnabled(false);
  GameData::getInstance()->setGameScene(nullptr);
}

void UiTest::step(int frames) {
  driver_.step(frames);
}

void UiTest::wait(float seconds) {
  driver_.advance(seconds);
}

void UiTest::tap(const fw::Vec2& design) {
  driver_.tap(design);
}

fw::Vec2 UiTest::worldCentre(const fw::Node* node) {
  const fw::Size size = node->getContentSize();
  return node->convertToWorldSpace(fw::Vec2(size.width / 2, size.height / 2));
}

void UiTest::tapNode(const fw::Node* node) {
  tap(worldCentre(node));
}

void UiTest::drag(const std::vector<fw::Vec2>& points) {
  if (points.empty()) return;
  driver_.touchDown(points.front());
  step();
  for (std::size_t i = 1; i < points.size(); ++i) {
    driver_.touchMove(points[i]);
    step();
  }
  driver_.touchUp(points.back());
  step();
}

const std::vector<std::string>& UiTest::audioLog() const {
  return fw::AudioEngine::getInstance()->log();
}

bool UiTest::audioLogHas(const std::string& line) const {
  const auto& log = audioLog();
  return std::find(log.begin(), log.end(), line) != log.end();
}

}  // namespace uitest
