// The framework's own demo, shown until the game's screens exist: a few coloured patches and
// sprites, a title label, and a menu button that moves a patch across the screen. The back key
// ends the application. createApplication() is the one place the executable asks for its
// application object, so the game's entry hook can replace it.
#pragma once

#include <memory>

#include "framework/core/layer.h"
#include "framework/core/scene.h"
#include "framework/platform/application.h"

namespace app {

class DemoLayer : public fw::Layer {
 public:
  // Tags the headless tests look for.
  static constexpr int kMoverTag = 100;
  static constexpr int kButtonTag = 1;
  static constexpr int kTitleTag = 50;
  static constexpr int kFirstPatchTag = 200;

  FW_CREATE_FUNC(DemoLayer)
  bool init() override;
  FW_TYPE_NAME(DemoLayer)

  static fw::Scene* scene();

 private:
  void addPatches();
  void addSprites();
  void addTitle();
  void addButton();
  void addBackKey();
  void moveMover(fw::Ref* sender);

  fw::Node* mover_ = nullptr;  // a child: the tree keeps it
  bool moverOnRight_ = false;
};

class DemoApplication : public fw::Application {
 public:
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};

// The application object the executable launches. It belongs to this file and lives until the
// next call or the end of the process (the same contract as the game's entry hook).
fw::Application* createApplication();

}  // namespace app
