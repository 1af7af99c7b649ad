// Launch, background and foreground of the game's application object.
#include "app/app_delegate.h"

#include <cstdlib>
#include <ctime>

#include "framework/audio/audio_engine.h"
#include "framework/render/backend.h"
#include "framework/runtime/director.h"
#include "framework/runtime/file_utils.h"
#include "lifecycle/cross_promotion.h"
#include "records/first_start_gift.h"
#include "records/pxl_sound.h"
#include "records/setting_data.h"
#include "screens/logic/app_start_rules.h"
#include "screens/splash_scene.h"
#include "services/hxgame_center.h"
#include "ui/game_services_views.h"

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationDidFinishLaunching() {
  startGameServices();
  preloadSounds();
  ensureView();
  fixDesignResolution();
  setGameLanguage();
  // The pictures are drawn for 720 x 1280 design points, so the content scale stays 1, the only
  // scale the framework draws at.
  fw::FileUtils::getInstance()->setSearchPaths(screens::launchSearchPaths());
  fw::Director::getInstance()->setAnimationInterval(screens::kFrameInterval);
  runFirstScene();
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  fw::Director::getInstance()->stopAnimation();
  fw::AudioEngine::getInstance()->pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
  fw::Director::getInstance()->startAnimation();
  fw::AudioEngine::getInstance()->resumeBackgroundMusic();
  checkCrossPromotionRewards();
}

void AppDelegate::checkCrossPromotionRewards() {
  lifecycle::checkCrossPromotionRewards();
}

void AppDelegate::startGameServices() {
  // Creating the bridge requests a sign-in when the player is not signed in.
  hxengine::hxgame_center::get_instance();
  // On this machine the game services are the game's own: their screens are in-game views.
  ui::installLocalGameServicesViews();
  lifecycle::connectCrossPromotionWallet();
}

void AppDelegate::preloadSounds() {
  pxlSound* sound = pxlSound::getInstance();
  for (const char* music : screens::kPreloadedMusic) sound->preloadBackground(music);
  for (const char* effect : screens::kPreloadedEffects) sound->preloadEffect(effect);
}

void AppDelegate::ensureView() {
  fw::Director* director = fw::Director::getInstance();
  if (director->getRenderTarget()) return;
  fw::BackendOptions options;
  options.headless = isHeadless();
  options.frameWidth = static_cast<int>(director->getFrameSize().width);
  options.frameHeight = static_cast<int>(director->getFrameSize().height);
  // The window is titled with the application identity's name.
  // Without a view the game still runs; it only draws nothing.
  ownView_ = fw::Backend::create(options);
}

void AppDelegate::fixDesignResolution() {
  fw::Director* director = fw::Director::getInstance();
  const fw::Size frame = director->getFrameSize();
  // Exact fit: height 1280, the width from the frame's aspect ratio, rounded half away from zero.
  director->setDesignResolution(static_cast<int>(frame.width), static_cast<int>(frame.height));
}

void AppDelegate::setGameLanguage() {
  SettingData::getInstance()->setLanguageType(screens::gameLanguageFor(getCurrentLanguage()));
  records::giveFirstStartGift();
}

void AppDelegate::runFirstScene() {
  fw::Scene* splash = SplashScene::scene();
  std::srand(seed_ ? *seed_ : static_cast<unsigned>(std::time(nullptr)));
  fw::Director::getInstance()->runWithScene(splash);
}
