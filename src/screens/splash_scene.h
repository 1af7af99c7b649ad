// SplashScene: the first screen. Behind a black cover, then the maker's logo, it lets the asset
// updater look for newer puzzle data; once the update has ended (either way) and the logo has
// been up long enough, it loads the catalogue and the progress and fades to the home screen.
#pragma once

#include <string>

#include "framework/core/layer.h"
#include "framework/core/ref.h"
#include "framework/core/scene.h"
#include "framework/net/asset_updater.h"
#include "ui/pxl_layers.h"

class SplashScene : public CommonSceneLayer, public pxlFunc, public fw::AssetsUpdaterDelegate {
 public:
  static constexpr float kLogoDelay = 0.5f;           // black cover alone
  static constexpr float kCoverFadeSeconds = 0.4f;    // the cover fades off the logo
  static constexpr float kLogoMinimumSeconds = 1.5f;  // the logo stays at least this long
  static constexpr float kLeaveDelay = 0.1f;          // after both the logo time and the update
  static constexpr float kHomeFadeSeconds = 0.8f;
  // An updater that has not reported by then is given up, as after an error.
  static constexpr float kUpdateGiveUpSeconds = 10.0f;
  static constexpr unsigned kConnectionTimeoutSeconds = 3;
  static constexpr int kCoverZOrder = 100;
  static constexpr const char* kLogoImage = "brightmoor_logo.jpg";

  // A new scene holding one splash layer.
  static fw::Scene* scene();
  static SplashScene* create();
  ~SplashScene() override;

  bool init() override;
  void update(float dt) override;

  void onError(int code) override;
  void onProgress(int percent) override;
  void onSuccess() override;

  bool isUpdateFinished() const { return finished_; }
  float getElapsed() const { return elapsed_; }
  const char* typeName() const override { return "SplashScene"; }

 protected:
  // Tells the cross-promotion service that a Korean game started and asks for its rewards.
  virtual void notifyCrossPromotionStart();

 private:
  void addCompanyLogo();
  void downloadUpdate();
  void changeScene();
  // Stops hearing from the updater (it outlives this screen).
  void detachFromUpdater();

  fw::RefPtr<fw::LayerColor> blackCover_;
  bool finished_ = false;
  float elapsed_ = 0;
};
