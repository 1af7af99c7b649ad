// The generated asset folder: the list and the manifest agree, every listed file is there, images
// decode at their manifest sizes, nine-slice pictures stretch cleanly, and generation is repeatable.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "asset_files.h"
#include "generate.h"
#include "image_out.h"
#include "manifest.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "text.h"

namespace fs = std::filesystem;
using assetgen::AssetEntry;
using assetgen::AssetKind;

namespace {

const std::string kAssetDir = QUILTOPIA_ASSET_DIR;
const std::string kListFile = ASSETGEN_LIST_FILE;

std::string builtPath(const AssetEntry& s) {
  return kAssetDir + "/" + assetgen::outputPath(s);
}

class ImageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }
  static void TearDownTestSuite() { IMG_Quit(); }
};

SDL_Surface* loadRgba(const std::string& path) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return rgba;
}

// Largest per-channel difference between neighbouring pixels along the stretched band.
int roughness(SDL_Surface* s, bool alongX) {
  const Uint8* px = static_cast<const Uint8*>(s->pixels);
  int w = s->w, h = s->h, worst = 0;
  auto at = [&](int x, int y, int c) { return int(px[y * s->pitch + x * 4 + c]); };
  if (alongX) {
    for (int y = 0; y < h; ++y)
      for (int x = w / 3; x + 1 < w - w / 3; ++x)
        for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(at(x + 1, y, c) - at(x, y, c)));
  } else {
    for (int x = 0; x < w; ++x)
      for (int y = h / 3; y + 1 < h - h / 3; ++y)
        for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(at(x, y + 1, c) - at(x, y, c)));
  }
  return worst;
}

}  // namespace

TEST(AssetManifest, ListsExactlyTheNamesOfTheAssetList) {
  std::vector<std::string> list = assetgen_test::readAssetList(kListFile);
  ASSERT_FALSE(list.empty()) << kListFile;
  std::set<std::string> fromList(list.begin(), list.end()), fromManifest;
  EXPECT_EQ(fromList.size(), list.size()) << "the asset list repeats a name";
  for (const AssetEntry& s : assetgen::manifest()) {
    EXPECT_TRUE(fromManifest.insert(std::string(s.name)).second) << "manifest repeats " << s.name;
    if (assetgen::isImage(s)) {
      EXPECT_TRUE(s.width > 0 && s.height > 0) << s.name;
    }
  }
  for (const std::string& n : fromList)
    EXPECT_TRUE(fromManifest.count(n)) << "missing from the manifest: " << n;
  for (const std::string& n : fromManifest) EXPECT_TRUE(fromList.count(n)) << "not in the asset list: " << n;
}

TEST(AssetManifest, FileKindsAndFoldersFollowTheNames) {
  struct Case {
    const char* name;
    AssetKind kind;
    const char* path;
  };
  const Case cases[] = {
      {"Puzzle/10_size.png", AssetKind::Png, "images/Puzzle/10_size.png"},
      {"bg_01.jpg", AssetKind::Jpeg, "images/bg_01.jpg"},
      {"tutorial/tuto_01_3.png", AssetKind::Png, "tutorial/tuto_01_3.png"},
      {"sounds/FX/go_02.mp3", AssetKind::Mp3, "sounds/FX/go_02.mp3"},
      {"fonts/GodoB.ttf", AssetKind::Font, "fonts/GodoB.ttf"},
  };
  for (const Case& c : cases) {
    const AssetEntry* s = assetgen::findAsset(c.name);
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_EQ(s->kind, c.kind) << c.name;
    EXPECT_EQ(assetgen::outputPath(*s), c.path);
  }
  EXPECT_EQ(assetgen::findAsset("no_such.png"), nullptr);
}

// Sizes the screens' geometry fixes; a change here breaks a placement.
TEST(AssetManifest, SizesFixedByTheScreensGeometry) {
  struct Case {
    const char* name;
    int w, h;
  };
  const Case cases[] = {{"Puzzle/5_size.png", 720, 843},
                        {"Puzzle/20_size.png", 720, 843},
                        {"number/number_5_size_a.png", 260, 34},
                        {"number/number_10_size_red.png", 200, 26},
                        {"number/number_15_size_b.png", 150, 18},
                        {"number/number_20_size_a.png", 130, 16},
                        {"ingame_X.png", 105, 105},
                        {"ingame_red_X.png", 105, 105},
                        {"pad_a.png", 308, 308},
                        {"top_info_bg.png", 720, 118},
                        {"clear_bg.png", 540, 690},
                        {"bg_04.jpg", 960, 1280}};
  for (const Case& c : cases) {
    const AssetEntry* s = assetgen::findAsset(c.name);
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_EQ(s->width, c.w) << c.name;
    EXPECT_EQ(s->height, c.h) << c.name;
  }
  // The eye pictures sit on the body's centre and must not be larger than it.
  const AssetEntry* body = assetgen::findAsset("cat_body.png");
  for (int k = 1; k <= 6; ++k) {
    const AssetEntry* eye = assetgen::findAsset("cat_eye_0" + std::to_string(k) + ".png");
    ASSERT_NE(eye, nullptr);
    EXPECT_LE(eye->width, body->width);
    EXPECT_LE(eye->height, body->height);
  }
}

TEST(AssetFolder, HoldsEveryGeneratedFile) {
  for (const AssetEntry& s : assetgen::manifest()) {
    if (s.kind == AssetKind::Catalogue) continue;  // compiled by quiltc, checked by its own tests
    std::error_code ec;
    EXPECT_TRUE(fs::is_regular_file(builtPath(s), ec)) << builtPath(s);
    EXPECT_GT(fs::file_size(builtPath(s), ec), 0u) << builtPath(s);
  }
}

TEST_F(ImageTest, EveryImageDecodesAtItsManifestSize) {
  for (const AssetEntry& s : assetgen::manifest()) {
    if (!assetgen::isImage(s)) continue;
    SDL_Surface* img = IMG_Load(builtPath(s).c_str());
    ASSERT_NE(img, nullptr) << s.name << ": " << IMG_GetError();
    EXPECT_EQ(img->w, s.width) << s.name;
    EXPECT_EQ(img->h, s.height) << s.name;
    SDL_FreeSurface(img);
  }
}

TEST_F(ImageTest, PicturesAreNotBlank) {
  for (const AssetEntry& s : assetgen::manifest()) {
    if (s.kind != AssetKind::Png) continue;
    SDL_Surface* img = loadRgba(builtPath(s));
    ASSERT_NE(img, nullptr) << s.name;
    long opaque = 0;
    const Uint8* px = static_cast<const Uint8*>(img->pixels);
    for (int y = 0; y < img->h; ++y)
      for (int x = 0; x < img->w; ++x) opaque += px[y * img->pitch + x * 4 + 3] > 128;
    EXPECT_GT(opaque, long(img->w) * img->h / 50) << s.name << " is almost empty";
    SDL_FreeSurface(img);
  }
}

TEST_F(ImageTest, NineSliceMiddleBandsStretchCleanly) {
  int checked = 0;
  for (const AssetEntry& s : assetgen::manifest()) {
    if (s.stretch == assetgen::Stretch::None) continue;
    SDL_Surface* img = loadRgba(builtPath(s));
    ASSERT_NE(img, nullptr) << s.name;
    EXPECT_LE(roughness(img, true), 6) << s.name << ": detail in the horizontally stretched band";
    if (s.stretch == assetgen::Stretch::Both) {
      EXPECT_LE(roughness(img, false), 6) << s.name << ": detail in the vertically stretched band";
    }
    SDL_FreeSurface(img);
    ++checked;
  }
  EXPECT_GE(checked, 9);
}

TEST_F(ImageTest, DigitAtlasesHoldTenSeparateGlyphs) {
  // Each glyph cell has ink, and no ink crosses from one cell into the next.
  for (const char* name : {"number/number_5_size_a.png", "number/number_10_size_red.png",
                           "number/number_15_size_b.png", "number/number_20_size_a.png"}) {
    const AssetEntry* s = assetgen::findAsset(name);
    SDL_Surface* img = loadRgba(builtPath(*s));
    ASSERT_NE(img, nullptr) << name;
    int cell = img->w / 10;
    const Uint8* px = static_cast<const Uint8*>(img->pixels);
    auto alphaAt = [&](int x, int y) { return px[y * img->pitch + x * 4 + 3]; };
    for (int d = 0; d < 10; ++d) {
      int ink = 0;
      for (int y = 0; y < img->h; ++y) {
        for (int x = d * cell + 1; x < (d + 1) * cell - 1; ++x) ink += alphaAt(x, y) > 100;
        if (d > 0) {
          EXPECT_LT(alphaAt(d * cell, y), 40) << name << " digit " << d << " touches its neighbour";
        }
      }
      EXPECT_GT(ink, cell) << name << " digit " << d;
    }
    SDL_FreeSurface(img);
  }
}

// The build's files equal what a fresh process draws and encodes now: no time, host or order
// dependence creeps into the bytes.
TEST(AssetGeneration, IsRepeatableAcrossProcesses) {
  std::string log;
  ASSERT_TRUE(assetgen::initText(ASSETGEN_FONT_SOURCE, ASSETGEN_FONT_FACE, &log)) << log;
  fwtest::TempDir folder("assetgen");
  fs::path tmp = folder.path();
  assetgen::GenerateOptions o;
  o.outDir = (tmp / "out").string();
  o.workDir = (tmp / "work").string();
  o.lame = ASSETGEN_LAME;
  o.only = {"Puzzle/15_size.png", "tutorial/tuto_08.png", "bg_02.jpg", "title_j.png",
            "sounds/FX/Logic_Clear.mp3"};
  std::stringstream errors;
  ASSERT_TRUE(assetgen::generateAssets(o, errors)) << errors.str();
  for (const std::string& name : o.only) {
    const AssetEntry* s = assetgen::findAsset(name);
    std::string fresh = fwtest::readFile((tmp / "out" / assetgen::outputPath(*s)).string());
    EXPECT_FALSE(fresh.empty()) << name;
    EXPECT_TRUE(fresh == fwtest::readFile(builtPath(*s))) << name << " differs from the build's file";
  }
  fs::remove_all(tmp);
}
