// AppDelegate: the game's application object. At launch it sets up the services every screen
// needs, fixes the design resolution and the search paths, sets the game language from the device
// language and runs the splash screen; it pauses and resumes the game around the background.
#pragma once

#include <memory>
#include <optional>

#include "framework/runtime/application.h"

namespace fw {
class Backend;
}

class AppDelegate : public fw::Application {
 public:
  AppDelegate();
  ~AppDelegate() override;

  // Seeds the C random generator with `seed` at launch instead of the current time (--seed).
  void setRandomSeed(unsigned seed) { seed_ = seed; }

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // The view made at launch when the director had none (the host usually installs its own).
  fw::Backend* getOwnView() const { return ownView_.get(); }

 protected:
  // Asks the cross-promotion client for rewards waiting after a return to the foreground.
  virtual void checkCrossPromotionRewards();

 private:
  void startGameServices();
  void preloadSounds();
  void ensureView();
  void fixDesignResolution();
  void setGameLanguage();
  void runFirstScene();

  std::optional<unsigned> seed_;
  std::unique_ptr<fw::Backend> ownView_;
};
