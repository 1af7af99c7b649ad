// The base layer and scene classes of every screen, popup and widget layer: they tear down their
// children when they leave the stage. Also the mix-in pxlFunc and pxl::exitApp.
#pragma once

#include "framework/core/layer.h"
#include "framework/core/scene.h"

namespace pxl {

// A layer that removes all its children (with cleanup) when it leaves the stage, so a screen or
// popup that is gone holds no actions, schedules or nodes any more.
class GLayer : public fw::Layer {
 public:
  static GLayer* create();
  void onEnter() override;
  void onExit() override;
  bool init() override;
  const char* typeName() const override { return "GLayer"; }
};

// A scene with the same tear-down on leaving the stage.
class GScene : public fw::Scene {
 public:
  static GScene* create();
  void onEnter() override;
  void onExit() override;
  const char* typeName() const override { return "GScene"; }
};

// Base of every screen layer: adds the scene switch.
class GSceneLayer : public GLayer {
 public:
  void onEnter() override;
  void onExit() override;
  bool init() override;
  // Makes `scene` (a GScene or a transition wrapping one) the running scene; the director switches
  // at its next frame.
  virtual void replaceScene(fw::Scene* scene);
  const char* typeName() const override { return "GSceneLayer"; }
};

// Asks the director to end the application.
void exitApp();

}  // namespace pxl

// The layer class of the start-up screen; behaves exactly as pxl::GSceneLayer.
class CommonSceneLayer : public pxl::GSceneLayer {
 public:
  bool init() override;
  void onEnter() override;
  void onExit() override;
  const char* typeName() const override { return "CommonSceneLayer"; }
};

// Mix-in listed as a second base by popups and the start-up layer; nothing calls into it.
class pxlFunc {
 public:
  virtual ~pxlFunc() = default;
};
