// Selection screens benchmark. A generated catalogue at full capacity (200 worlds of 200 stages,
// 200 big worlds of 25 stages of 20 x 20, every cell pattern different) with progress that makes
// every card as costly as it can be (every big world cleared, so every big card draws its 5 x 5
// mosaic), written with the catalogue's own writer and read back by the game's reader.
//   open:   CPU time from creating the screen's scene to the end of its first drawn frame
//   scroll: CPU time of a frame while the page view moves from one page to the next, against a
//           frame resting on one page (update + node visits + software rasterising)
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/grd_writer.h"
#include "catalogue/manager/tool_manager.h"
#include "catalogue/quilt_data.h"
#include "framework/audio/audio_setup.h"
#include "framework/core/design_size.h"
#include "framework/render/offscreen_target.h"
#include "framework/runtime/director.h"
#include "framework/runtime/file_utils.h"
#include "framework/store/settings_store.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "screens/stage_scene.h"
#include "screens/world_scene.h"

namespace {

namespace fs = std::filesystem;

constexpr int kOpenRuns = 25;
constexpr float kFrame = 1.0f / 60;

double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Samples {
  std::vector<double> ms;
  double at(double q) const {
    std::vector<double> v = ms;
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
  }
  double median() const { return at(0.5); }
  double max() const { return at(1.0); }
};

// A picture of n x n cells that differs from stage to stage (a few diagonals and a block).
void fillStage(QuiltStage* stage, int n, unsigned seed) {
  stage->setCellType(static_cast<_e_cellType>(n));
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const unsigned v = (static_cast<unsigned>(r * 7 + c * 13) + seed * 31) % 5;
      stage->setCellEnabled(r, c, v < 2 || (r > n / 3 && r < n / 2 && c > n / 4));
    }
  stage->setName(LANG_TYPE_ENGLISH, L"A stage with quite a long name");
  stage->setName(LANG_TYPE_KOREAN, L"꽤 긴 이름의 스테이지");
  stage->setName(LANG_TYPE_JAPANESE, L"とても長い名前のステージ");
}

std::vector<unsigned char> fullCatalogue() {
  QuiltData data;
  data.setWorldCount(catalogue::kMaxWorlds);
  const int sides[4] = {5, 10, 15, 20};
  for (unsigned w = 0; w < catalogue::kMaxWorlds; ++w) {
    data.setWorldOrder(w, static_cast<unsigned short>(w));
    data.setWorldNew(w, w % 7 == 0);
    QuiltWorld* world = data.getWorld(w);
    const std::wstring name = L"World number " + std::to_wstring(w);
    for (int l = 0; l < 3; ++l) world->setName(static_cast<_e_langType>(l), name.c_str());
    world->setStageCount(catalogue::kMaxWorldStages);
    for (unsigned s = 0; s < catalogue::kMaxWorldStages; ++s) {
      world->setStageOrder(s, static_cast<unsigned short>(s));
      fillStage(world->getStage(s), sides[(w + s) % 4], w * 1000 + s);
    }
  }
  data.setBigWorldCount(catalogue::kMaxBigWorlds);
  for (unsigned b = 0; b < catalogue::kMaxBigWorlds; ++b) {
    data.setBigWorldOrder(b, static_cast<unsigned short>(b));
    QuiltBigWorld* big = data.getBigWorld(b);
    const std::wstring name = L"Big picture " + std::to_wstring(b);
    for (int l = 0; l < 3; ++l) big->setName(static_cast<_e_langType>(l), name.c_str());
    for (unsigned s = 0; s < catalogue::kBigWorldStages; ++s) fillStage(big->getStage(s), 20, b * 100 + s);
  }
  std::vector<unsigned char> bytes;
  std::string error;
  if (!grd::writeCatalogue(data, &bytes, &error)) std::fprintf(stderr, "writer: %s\n", error.c_str());
  return bytes;
}

// Every big world cleared (mosaics everywhere), every stage of world 0 cleared (pictures on every
// page of its stage selection), the first twelve stages of the other worlds cleared.
void addProgress() {
  StageRecords* records = GameData::getInstance()->getUserData();
  auto clear = [](_s_quiltStageUser* record) {
    record->clearCount = record->playCount = 1;
    record->score = record->bestScore = 3000;
    record->bestTime = 400;
    record->bestRank = 3;
  };
  for (int b = 0; b < 200; ++b)
    for (int s = 0; s < 25; ++s) clear(records->bigWorld(b, s));
  for (int w = 0; w < 200; ++w)
    for (int s = 0; s < (w == 0 ? 200 : 12); ++s) clear(records->world(w, s));
}

void frame(fw::OffscreenTarget& target) {
  target.begin(fw::Color4B(0, 0, 0, 255));
  fw::Director::getInstance()->mainLoop(kFrame);
  target.finish();
}

// Opens the screen `runs` times: scene creation, the switch and the first drawn frame.
template <class Make>
Samples measureOpen(fw::OffscreenTarget& target, Make make) {
  Samples s;
  for (int i = 0; i < kOpenRuns; ++i) {
    const double t0 = cpuMs();
    fw::Director::getInstance()->replaceScene(make());
    frame(target);
    s.ms.push_back(cpuMs() - t0);
    frame(target);  // the autorelease pool and the old scene go outside the measurement
  }
  return s;
}

QzPageView* runningPageView() {
  fw::Scene* scene = fw::Director::getInstance()->getRunningScene();
  if (!scene || scene->getChildren().empty()) return nullptr;
  fw::Node* screen = scene->getChildren().front();
  if (auto* worlds = dynamic_cast<WorldScene*>(screen)) return worlds->getPageView();
  if (auto* stages = dynamic_cast<StageScene*>(screen)) return stages->getPageView();
  return nullptr;
}

struct ScrollFigures {
  Samples rest, scroll;
};

// Frames resting on page 0, then frames gliding page by page across `pages` pages at the page
// view's own glide speed (1000 points a second: about 43 frames a page).
ScrollFigures measureScroll(fw::OffscreenTarget& target, int pages) {
  ScrollFigures f;
  QzPageView* view = runningPageView();
  if (!view) return f;
  for (int i = 0; i < 30; ++i) frame(target);
  for (int i = 0; i < 120; ++i) {
    const double t0 = cpuMs();
    frame(target);
    f.rest.ms.push_back(cpuMs() - t0);
  }
  const float step = 1000.0f * kFrame;
  float x = 0;
  const float end = -720.0f * static_cast<float>(std::min(pages, view->getPageCount() - 1));
  while (x > end) {
    x = std::max(end, x - step);
    const double t0 = cpuMs();
    view->setContentOffset(fw::Vec2(x, 0));
    frame(target);
    f.scroll.ms.push_back(cpuMs() - t0);
  }
  return f;
}

void printOpen(const char* name, const Samples& s) {
  std::printf("  open %-34s median %7.2f ms   max %7.2f ms\n", name, s.median(), s.max());
}

void printScroll(const char* name, const ScrollFigures& f) {
  std::printf("  %-39s rest median %6.2f ms | scrolling median %6.2f ms, max %6.2f ms | ratio %.2f\n", name,
              f.rest.median(), f.scroll.median(), f.scroll.max(), f.scroll.median() / f.rest.median());
}

}  // namespace

int main() {
  fw::selectAudioBackend(fw::AudioBackend::Silent);
  const fs::path data = fs::temp_directory_path() / "quiltopia_bench_select";
  fs::remove_all(data);
  fs::create_directories(data);
  fw::FileUtils* files = fw::FileUtils::getInstance();
  files->setAssetRoot(QUILTOPIA_ASSET_DIR);
  files->setSearchPaths({"images/720x1280", "images/"});
  files->setWritablePath(data.string());
  fw::SettingsStore::getInstance()->open(data.string());
  if (!fs::exists(fs::path(QUILTOPIA_ASSET_DIR) / "images/theme_bg_a.png"))
    std::printf("the build's generated pictures are missing: cards draw without them\n");

  const std::vector<unsigned char> bytes = fullCatalogue();
  const double load0 = cpuMs();
  if (!CToolManager::getInstance()->loadData(bytes.data(), bytes.size())) {
    std::fprintf(stderr, "the generated catalogue did not load\n");
    return 1;
  }
  GameData::getInstance()->loadDataFile();
  std::printf("catalogue: %zu bytes, 200 worlds x 200 stages, 200 big worlds x 25; read in %.1f ms\n",
              bytes.size(), cpuMs() - load0);
  addProgress();
  SettingData::getInstance()->setLanguageType(GAME_LANGUAGE_TYPE_ENGLISH);

  fw::Director* director = fw::Director::getInstance();
  director->setDesignResolution(720, 1280);
  auto target = fw::OffscreenTarget::create(720, 1280);
  target->target()->setDesignSize(fw::getDesignSize());
  director->setRenderTarget(target->target());
  QuiltData* catalogue = CToolManager::getInstance()->getQuiltData();
  director->runWithScene(WorldScene::scene());
  frame(*target);

  std::printf("CPU time, %d openings each, 720 x 1280 offscreen with software rasterising:\n", kOpenRuns);
  printOpen("world selection, worlds (34 pages)", measureOpen(*target, [&] {
              catalogue->selectWorld(SELECT_TYPE_NONE, 0);
              return WorldScene::scene();
            }));
  printOpen("world selection, big worlds (34 pages)", measureOpen(*target, [&] {
              catalogue->selectWorld(SELECT_TYPE_BIG_WORLD, 0);
              return WorldScene::scene();
            }));
  printOpen("  the same, every page built at once", measureOpen(*target, [&] {
              catalogue->selectWorld(SELECT_TYPE_BIG_WORLD, 0);
              fw::Scene* scene = WorldScene::scene();
              if (auto* screen = dynamic_cast<WorldScene*>(scene->getChildren().front()))
                screen->getPages().buildAll();
              return scene;
            }));
  printOpen("world selection, big worlds on page 34", measureOpen(*target, [&] {
              catalogue->selectWorld(SELECT_TYPE_BIG_WORLD, 199);
              return WorldScene::scene();
            }));
  printOpen("stage selection, 200-stage world", measureOpen(*target, [&] {
              catalogue->selectWorld(SELECT_TYPE_WORLD, 0);
              return StageScene::scene();
            }));
  printOpen("stage selection, big world", measureOpen(*target, [&] {
              catalogue->selectWorld(SELECT_TYPE_BIG_WORLD, 0);
              return StageScene::scene();
            }));

  std::printf("frames while the pages glide over 6 pages against frames at rest:\n");
  catalogue->selectWorld(SELECT_TYPE_NONE, 0);
  director->replaceScene(WorldScene::scene());
  frame(*target);
  printScroll("world selection, worlds", measureScroll(*target, 6));
  catalogue->selectWorld(SELECT_TYPE_BIG_WORLD, 0);
  director->replaceScene(WorldScene::scene());
  frame(*target);
  printScroll("world selection, big worlds (mosaics)", measureScroll(*target, 6));
  catalogue->selectWorld(SELECT_TYPE_WORLD, 0);
  director->replaceScene(StageScene::scene());
  frame(*target);
  printScroll("stage selection, 200-stage world", measureScroll(*target, 6));

  director->setRenderTarget(nullptr);
  director->purge();
  fw::SettingsStore::getInstance()->close();
  fs::remove_all(data);
  return 0;
}
