// Tear-down on exit for the base layer and scene, the scene switch and application end.
#include "ui/pxl_layers.h"

#include "framework/runtime/director.h"

namespace pxl {

GLayer* GLayer::create() {
  return fw::createAutoreleased<GLayer>();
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
  return fw::createAutoreleased<GScene>();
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
