// UI-kit test support.
#include "ui_fixture.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "framework/input/input_feed.h"
#include "framework/platform/audio_engine.h"
#include "framework/platform/audio_setup.h"
#include "framework/platform/director.h"
#include "framework/platform/file_utils.h"
#include "framework/render/image_io.h"
#include "framework/render/texture_cache.h"
#include "records/game_data.h"
#include "records/setting_data.h"

namespace uitest {

namespace fs = std::filesystem;

namespace {
struct KitImage {
  const char* name;
  int w, h;
};
// The images the kit loads, at the sizes the asset generator draws them.
constexpr KitImage kKitImages[] = {
    {"btn_bg.png", 200, 84},       {"pop-up_bg.png", 120, 120}, {"pop-up_bg_r.png", 120, 120},
    {"item_shop_bg.png", 86, 86},  {"opt_btn_a.png", 220, 74},  {"opt_btn_b.png", 220, 74},
    {"page_a.png", 20, 20},        {"page_b.png", 20, 20},      {"pad_option.png", 72, 72},
    {"opt_star.png", 80, 80},      {"opt_face.png", 80, 80},    {"google_achievement.png", 80, 80},
    {"google_leader.png", 80, 80}, {"icon_test.png", 60, 60},   {"item_time_01.png", 72, 72},
};
constexpr const char* kCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
}  // namespace

void writeImage(const std::string& path, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  SDL_Surface* surface = fw::createImageSurface(w, h);
  ASSERT_NE(surface, nullptr);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
  fs::create_directories(fs::path(path).parent_path());
  ASSERT_TRUE(fw::saveSurfacePng(surface, path)) << path;
  SDL_FreeSurface(surface);
}

void UiTest::SetUp() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Headless runs use the silent engine; its log is what the sound checks read.
  fw::selectAudioBackend(fw::AudioBackend::Silent);
  static int counter = 0;
  assetDir_ = (fs::temp_directory_path() /
               ("quiltopia_ui_" + std::to_string(getpid()) + "_" + std::to_string(++counter)))
                  .string();
  fs::create_directories(assetDir_);
  fw::FileUtils::getInstance()->setAssetRoot(assetDir_);
  fw::FileUtils::getInstance()->setSearchPaths({"images/"});
  writeKitImages();

  resetRecords();
  fw::Director::getInstance()->setDesignResolution(720, 1280);
  screen_ = pxl::GScene::create();
  fw::Director::getInstance()->runWithScene(screen_.get());
  step();
  fw::AudioEngine::getInstance()->clearLog();
}

void UiTest::TearDown() {
  fw::InputFeed::reset();
  fw::Director::getInstance()->purge();
  screen_ = nullptr;
  fw::AutoreleasePool::getInstance()->drain();
  fw::TextureCache::getInstance()->removeAllTextures();
  resetRecords();
  fs::remove_all(assetDir_);
}

void UiTest::writeKitImages() {
  // Distinct colours, so a screenshot shows each picture against the box behind it.
  int index = 0;
  for (const KitImage& image : kKitImages) {
    ++index;
    writeImage(assetDir_ + "/images/" + image.name, image.w, image.h,
               static_cast<uint8_t>(60 + 37 * index % 160), static_cast<uint8_t>(90 + 53 * index % 140),
               static_cast<uint8_t>(120 + 71 * index % 120));
  }
  if (fs::exists(kCjkFont)) {
    fs::create_directories(assetDir_ + "/fonts");
    fs::create_symlink(kCjkFont, assetDir_ + "/fonts/GodoB.ttf");
  }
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
