// The texture cache: loading along the search paths, sharing, and bad or missing files.
#include <fstream>

#include <SDL_image.h>
#include "framework/runtime/file_utils.h"

#include "framework/render/image_io.h"
#include "framework/render/texture_cache.h"
#include "render_fixture.h"

namespace {

class TextureCacheTest : public rendertest::RenderTest {
 protected:
  fw::TextureCache* cache = fw::TextureCache::getInstance();
};

TEST_F(TextureCacheTest, ImagesAreFoundAlongTheSearchPathsInOrder) {
  rendertest::writePng(asset("images/720x1280/btn.png"), 12, 8, {});
  rendertest::writePng(asset("images/btn.png"), 30, 30, {});
  rendertest::writePng(asset("images/only_here.png"), 5, 6, {});
  fw::FileUtils::getInstance()->setSearchPaths({"images/720x1280", "images/"});
  fw::Texture* first = cache->addImage("btn.png");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getPixelsWide(), 12);  // the first search path wins
  fw::Texture* fallback = cache->addImage("only_here.png");
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->getPixelsHigh(), 6);
  EXPECT_EQ(fallback->getPath(), "only_here.png");
}

TEST_F(TextureCacheTest, AnImageIsLoadedOnceAndShared) {
  rendertest::writePng(asset("images/a.png"), 4, 4, {});
  fw::FileUtils::getInstance()->setSearchPaths({"images/"});
  fw::Texture* a = cache->addImage("a.png");
  EXPECT_EQ(cache->addImage("a.png"), a);
  EXPECT_EQ(cache->addImage("images/a.png"), a);  // another name of the same file
  EXPECT_EQ(cache->size(), 1u);
  EXPECT_EQ(cache->getTextureForKey("a.png"), a);
}

TEST_F(TextureCacheTest, MissingDamagedAndNonImageFilesGiveNoTexture) {
  std::ofstream(asset("damaged.png"), std::ios::binary) << "\x89PNG\r\n\x1a\n this is not the rest of a PNG";
  std::ofstream(asset("empty.png"), std::ios::binary);
  std::ofstream(asset("text.jpg")) << "plain text";
  for (const char* name : {"nowhere.png", "damaged.png", "empty.png", "text.jpg", ""}) {
    EXPECT_EQ(cache->addImage(name), nullptr) << name;
  }
  EXPECT_EQ(cache->size(), 0u);
}

TEST_F(TextureCacheTest, JpegImagesLoadToo) {
  SDL_Surface* surface = fw::createImageSurface(16, 16);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 10, 10, 255));
  ASSERT_EQ(IMG_SaveJPG(surface, asset("photo.jpg").c_str(), 90), 0);
  SDL_FreeSurface(surface);
  fw::Texture* photo = cache->addImage("photo.jpg");
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->getPixelsWide(), 16);
}

TEST_F(TextureCacheTest, UnusedTexturesCanBeDroppedWhileUsedOnesStay) {
  rendertest::writePng(asset("kept.png"), 2, 2, {});
  rendertest::writePng(asset("dropped.png"), 2, 2, {});
  fw::RefPtr<fw::Texture> kept = cache->addImage("kept.png");
  cache->addImage("dropped.png");
  fw::AutoreleasePool::getInstance()->drain();
  cache->removeUnusedTextures();
  EXPECT_EQ(cache->size(), 1u);
  EXPECT_EQ(cache->getTextureForKey("kept.png"), kept.get());
}

}  // namespace
