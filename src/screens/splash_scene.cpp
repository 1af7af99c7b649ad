// The splash screen's cover, logo, data update and departure to the home screen.
#include "screens/splash_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/manager/tool_manager.h"
#include "framework/core/actions.h"
#include "framework/core/design_size.h"
#include "framework/runtime/director.h"
#include "framework/runtime/file_utils.h"
#include "framework/runtime/transition.h"
#include "lifecycle/cross_promotion.h"
#include "lifecycle/update_source.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "screens/home_scene.h"
#include "ui/pxl_sprite.h"

namespace {
constexpr const char* kLogoKey = "splash.logo";
constexpr const char* kLeaveKey = "splash.leave";
}  // namespace

fw::Scene* SplashScene::scene() {
  pxl::GScene* scene = pxl::GScene::create();
  if (SplashScene* layer = SplashScene::create()) scene->addChild(layer);
  return scene;
}

namespace {
// A plain colour over the design area and the margins a frame of another shape leaves around it.
fw::LayerColor* makeFullCover(const fw::Color4B& color) {
  const fw::Rect bleed = fw::designBleedRect();
  fw::LayerColor* cover = fw::LayerColor::create(color, bleed.size.width, bleed.size.height);
  cover->setPosition(bleed.origin);
  return cover;
}
}  // namespace

SplashScene* SplashScene::create() {
  return fw::createAutoreleased<SplashScene>();
}

SplashScene::~SplashScene() {
  detachFromUpdater();
}

bool SplashScene::init() {
  if (!CommonSceneLayer::init()) return false;
  blackCover_ = makeFullCover(fw::Color4B(0, 0, 0, 255));
  addChild(blackCover_.get(), kCoverZOrder);
  scheduleOnce([this](float) { addCompanyLogo(); }, kLogoDelay, kLogoKey);
  return true;
}

void SplashScene::addCompanyLogo() {
  const fw::Size win = fw::Director::getInstance()->getWinSize();
  addChild(makeFullCover(fw::Color4B(255, 255, 255, 255)));
  if (pxl::GSprite* logo = pxl::GSprite::create(kLogoImage, 1, 1, 0)) {
    logo->setPosition(fw::Vec2(win.width * 0.5f, win.height * 0.5f));
    addChild(logo);
  }
  blackCover_->runAction(fw::FadeOut::create(kCoverFadeSeconds));
  downloadUpdate();
  scheduleUpdate();
}

void SplashScene::downloadUpdate() {
  fw::FileUtils* files = fw::FileUtils::getInstance();
  const std::string storage = lifecycle::updateStorageDir();
  files->createDirectory(storage);

  std::vector<std::string> paths = files->getSearchPaths();
  paths.erase(std::remove(paths.begin(), paths.end(), storage), paths.end());
  paths.insert(paths.begin(), storage);
  files->setSearchPaths(paths);

  fw::AssetsUpdater* updater =
      lifecycle::sharedAssetsUpdater(lifecycle::updateArchiveUrl(), lifecycle::updateVersionUrl(), storage);
  updater->setDelegate(this);
  updater->setConnectionTimeout(kConnectionTimeoutSeconds);
  updater->setShadowedFolder(files->getAssetRoot());
  updater->checkUpdate();
}

void SplashScene::update(float dt) {
  elapsed_ += dt;
  if (!finished_ && elapsed_ >= kUpdateGiveUpSeconds) {
    // The updater never reported: go on with the data already here, as after an error.
    detachFromUpdater();
    finished_ = true;
  }
  if (elapsed_ > kLogoMinimumSeconds && finished_) {
    unscheduleUpdate();
    scheduleOnce([this](float) { changeScene(); }, kLeaveDelay, kLeaveKey);
  }
}

void SplashScene::onError(int) {
  finished_ = true;
}

void SplashScene::onProgress(int) {}

void SplashScene::onSuccess() {
  finished_ = true;
}

void SplashScene::notifyCrossPromotionStart() {
  lifecycle::announceCrossPromotionStart();
}

void SplashScene::changeScene() {
  unscheduleAllCallbacks();
  detachFromUpdater();
  // A catalogue that fails to load leaves the home screen with whatever it holds.
  CToolManager::getInstance()->loadData();
  GameData::getInstance()->loadDataFile();
  if (SettingData::getInstance()->getLanguageType() == GAME_LANGUAGE_TYPE_KOREAN) notifyCrossPromotionStart();
  replaceScene(fw::TransitionFade::create(kHomeFadeSeconds, HomeScene::scene()));
}

void SplashScene::detachFromUpdater() {
  fw::AssetsUpdater* updater = lifecycle::existingAssetsUpdater();
  if (updater && updater->getDelegate() == this) updater->setDelegate(nullptr);
}
