// What the render library lets go of: labels showing the same text share one rendered texture;
// an image drawn by a renderer keeps no decoded copy beside the renderer's, yet another renderer
// still draws it (read from its file again); a scene leaving the stage takes with it the images
// and texts only it used, while those the next scene shows stay loaded.
#include "framework/core/layer.h"
#include "framework/core/scene.h"
#include "framework/render/backend.h"
#include "framework/render/label.h"
#include "framework/render/sprite.h"
#include "framework/render/text_texture_cache.h"
#include "framework/render/texture_cache.h"
#include "framework/runtime/director.h"
#include "render_fixture.h"

using fw::Color4B;
using rendertest::near;

namespace {

class TextureRelease : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    fw::TextTextureCache::getInstance()->clear();
  }
  void TearDown() override {
    backend_.reset();
    fw::Director::getInstance()->purge();
    fw::TextTextureCache::getInstance()->clear();
    RenderTest::TearDown();
  }
  fw::Label* label(const std::string& text) {
    return fw::Label::createWithSystemFont(text, rendertest::cjkFontPath(), 20);
  }
  void frame() {
    backend_->beginFrame();
    fw::Director::getInstance()->mainLoop(1.0f / 60);
    backend_->endFrame();
  }
  std::unique_ptr<fw::Backend> backend_;
};

TEST_F(TextureRelease, LabelsOfTheSameTextShareOneTexture) {
  if (rendertest::cjkFontPath().empty()) GTEST_SKIP() << "no font";
  fw::RefPtr<fw::Label> a(label("Gold")), b(label("Gold")), other(label("Silver"));
  ASSERT_NE(a->getTexture(), nullptr);
  EXPECT_EQ(a->getTexture(), b->getTexture());
  EXPECT_NE(a->getTexture(), other->getTexture());
  fw::RefPtr<fw::Label> wrapped(label("Gold"));
  wrapped->setDimensions(200, 0);  // another layout: its own texture
  EXPECT_NE(wrapped->getTexture(), a->getTexture());
  a->setColor(fw::Color3B(255, 0, 0));  // tinted when drawn: the texture stays shared
  EXPECT_EQ(a->getTexture(), b->getTexture());

  b = nullptr;
  fw::TextTextureCache::getInstance()->removeUnused();
  EXPECT_EQ(fw::TextTextureCache::getInstance()->size(), 3u);  // "Gold" (a), "Silver", wrapped
  a = other = wrapped = nullptr;
  fw::AutoreleasePool::getInstance()->drain();
  fw::TextTextureCache::getInstance()->removeUnused();
  EXPECT_EQ(fw::TextTextureCache::getInstance()->size(), 0u);
}

TEST_F(TextureRelease, ADrawnImageKeepsNoDecodedCopyAndStillDrawsElsewhere) {
  rendertest::writePng(asset("red.png"), 8, 8, {{0, 0, 8, 8, Color4B(255, 0, 0, 255)}});
  fw::RefPtr<fw::Sprite> sprite(fw::Sprite::create("red.png"));
  ASSERT_NE(sprite, nullptr);
  sprite->setPosition(4, 4);
  auto* texture = static_cast<fw::SdlTexture*>(fw::TextureCache::getInstance()->getTextureForKey("red.png"));
  EXPECT_TRUE(texture->holdsPixels());
  makeFrame(8, 8);
  drawFrame(sprite.get());
  EXPECT_TRUE(near(pixel(4, 4), Color4B(255, 0, 0, 255)));
  EXPECT_FALSE(texture->holdsPixels());
  EXPECT_EQ(texture->getPixelsWide(), 8);
  // Another renderer: the pixels are read from the file again.
  makeFrame(8, 8);
  drawFrame(sprite.get());
  EXPECT_TRUE(near(pixel(4, 4), Color4B(255, 0, 0, 255)));
}

TEST_F(TextureRelease, AnImageReplacedOnDiskByAnotherSizeIsNotDrawnInItsPlace) {
  rendertest::writePng(asset("pic.png"), 8, 8, {{0, 0, 8, 8, Color4B(255, 0, 0, 255)}});
  fw::RefPtr<fw::Sprite> sprite(fw::Sprite::create("pic.png"));
  sprite->setPosition(4, 4);
  makeFrame(8, 8);
  drawFrame(sprite.get());
  rendertest::writePng(asset("pic.png"), 16, 16, {{0, 0, 16, 16, Color4B(0, 0, 255, 255)}});
  makeFrame(8, 8);
  drawFrame(sprite.get(), Color4B(0, 0, 0, 255));
  EXPECT_TRUE(near(pixel(4, 4), Color4B(0, 0, 0, 255)));
}

TEST_F(TextureRelease, ALeavingSceneTakesWhatOnlyItUsed) {
  rendertest::writePng(asset("shared.png"), 4, 4, {});
  rendertest::writePng(asset("first.png"), 4, 4, {});
  rendertest::writePng(asset("second.png"), 4, 4, {});
  fw::BackendOptions options;
  options.headless = true;
  backend_ = fw::Backend::create(options);
  ASSERT_NE(backend_, nullptr);
  auto sceneWith = [](const char* own) {
    fw::Scene* scene = fw::Scene::create();
    scene->addChild(fw::Sprite::create("shared.png"));
    scene->addChild(fw::Sprite::create(own));
    return scene;
  };
  fw::TextureCache* cache = fw::TextureCache::getInstance();
  fw::Director::getInstance()->runWithScene(sceneWith("first.png"));
  frame();
  fw::Texture* shared = cache->getTextureForKey("shared.png");
  ASSERT_NE(shared, nullptr);
  fw::Director::getInstance()->replaceScene(sceneWith("second.png"));
  frame();
  EXPECT_EQ(cache->getTextureForKey("first.png"), nullptr);
  EXPECT_EQ(cache->getTextureForKey("shared.png"), shared);  // not decoded again
  EXPECT_NE(cache->getTextureForKey("second.png"), nullptr);
}

}  // namespace
