// Fresh framework state around a test.
#include "support/scene_test_fixture.h"

#include "framework/core/scene.h"
#include "framework/render/texture_cache.h"
#include "framework/runtime/director.h"

namespace fwtest {

void SceneTestFixture::setUpFramework(fw::RenderTarget* target) {
  fw::Director* director = fw::Director::getInstance();
  director->purge();
  director->setRenderTarget(target);
  director->setDesignResolution(kDesignWidth, kDesignHeight);
}

fw::Scene* SceneTestFixture::runScene(fw::Scene* scene) {
  scene_ = scene ? scene : fw::Scene::create();
  fw::Director::getInstance()->runWithScene(scene_);
  driver_.step(1);
  return scene_;
}

void SceneTestFixture::tearDownFramework() {
  fw::Director* director = fw::Director::getInstance();
  director->purge();
  director->setRenderTarget(nullptr);
  scene_ = nullptr;
  fw::TextureCache::getInstance()->removeAllTextures();
}

}  // namespace fwtest
