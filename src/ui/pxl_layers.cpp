// Tear-down on exit for the base layer and scene, the scene switch and application end.
#include "ui/pxl_layers.h"

#include <new>

#include "framework/runtime/director.h"

namespace pxl {

GLayer* GLayer::create() {
  auto* layer = new (std::nothrow) GLayer();
  if (layer && layer->init()) return static_cast<GLayer*>(layer->autorelease());
  delete layer;
  return nullptr;
}

void GLayer::onEnter() {
  fw::Layer::onEnter();
}

void GLayer::onExit() {
  removeAllChildrenWithCleanup(true);
  fw::Layer::onExit();
}

bool GLayer::init() {
  return fw::Layer::init();
}

GScene* GScene::create() {
  auto* scene = new (std::nothrow) GScene();
  if (scene && scene->init()) return static_cast<GScene*>(scene->autorelease());
  delete scene;
  return nullptr;
}

void GScene::onEnter() {
  fw::Scene::onEnter();
}

void GScene::onExit() {
  removeAllChildrenWithCleanup(true);
  fw::Scene::onExit();
}

void GSceneLayer::onEnter() {
  GLayer::onEnter();
}
void GSceneLayer::onExit() {
  GLayer::onExit();
}
bool GSceneLayer::init() {
  return GLayer::init();
}

void GSceneLayer::replaceScene(fw::Scene* scene) {
  if (scene) fw::Director::getInstance()->replaceScene(scene);
}

void exitApp() {
  fw::Director::getInstance()->end();
}

}  // namespace pxl

bool CommonSceneLayer::init() {
  return pxl::GSceneLayer::init();
}
void CommonSceneLayer::onEnter() {
  pxl::GSceneLayer::onEnter();
}
void CommonSceneLayer::onExit() {
  pxl::GSceneLayer::onExit();
}
