// Fresh framework state around a test.
#include "framework/testing/scene_test_fixture.h"

#include "framework/core/scene.h"
#include "framework/render/texture_cache.h"
#include "framework/runtime/director.h"

namespace fw {

void SceneTestFixture::setUpFramework(RenderTarget* target) {
  Director* director = Director::getInstance();
  director->purge();
  director->setRenderTarget(target);
  director->setDesignResolution(kDesignWidth, kDesignHeight);
}

Scene* SceneTestFixture::runScene(Scene* scene) {
  scene_ = scene ? scene : Scene::create();
  Director::getInstance()->runWithScene(scene_);
  driver_.step(1);
  return scene_;
}

void SceneTestFixture::tearDownFramework() {
  Director* director = Director::getInstance();
  director->purge();
  director->setRenderTarget(nullptr);
  scene_ = nullptr;
  TextureCache::getInstance()->removeAllTextures();
}

}  // namespace fw
