// Play screen benchmarks on the 20 x 20 stage of the build's catalogue (world order 3, stage
// order 18), over a store of its own in a temporary folder:
//   open    GameScene::scene() with a full play record to restore (every cell marked), textures
//           cached: board, clue labels, 400 marks
//   stroke  one 20-cell stroke applied when the finger lifts, saves included (a row crossed,
//           then the same row's crosses removed by a fill stroke)
//   frame   update + draw of that screen with 400 marks against a plain SDL loop drawing the
//           same quads, at 720 x 1280 (software rasterising) and clipped to one pixel (none),
//           and the same frames into a target that keeps nothing (the screen's own share)
//   flushes every store flush of two plays of 200 strokes, frames paced in real time (16.7 ms;
//           "bench_play flushes MS" for other frames), the store wired as the game wires it (a
//           checkpoint asked at each screen change, a quiet moment at each frame's end): a
//           20-cell stroke takes 8 frames from touch to lift, then 4 frames pass, and the clock
//           saves every second; each flush is timed by the store's flush observer
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/manager/tool_manager.h"
#include "framework/audio/audio_setup.h"
#include "framework/core/design_size.h"
#include "framework/core/ref.h"
#include "framework/render/offscreen_target.h"
#include "framework/render/sdl_texture.h"
#include "framework/runtime/director.h"
#include "framework/runtime/file_utils.h"
#include "framework/store/settings_store.h"
#include "framework/store/settings_store_sqlite.h"
#include "play/game_scene.h"
#include "quad_recorder.h"
#include "records/game_data.h"
#include "worker_trace.h"

namespace {

constexpr unsigned kWorldOrder = 3;
constexpr unsigned kStageOrder = 18;

double nowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Samples {
  std::vector<double> ms;
  double at(double q) const {
    std::vector<double> v = ms;
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[static_cast<std::size_t>(q * (v.size() - 1))];
  }
  void print(const char* name) const {
    std::printf("  %-34s median %7.3f ms   p90 %7.3f ms   p99 %7.3f ms   (%zu runs)\n", name, at(0.5),
                at(0.9), at(0.99), ms.size());
  }
};

void setUp(const std::string& dir) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  fw::selectAudioBackend(fw::AudioBackend::Silent);
  fw::FileUtils* files = fw::FileUtils::getInstance();
  files->setAssetRoot(QUILTOPIA_ASSET_DIR);
  files->setSearchPaths({"images/720x1280", "images/"});
  files->setWritablePath(dir);
  fw::SettingsStore::getInstance()->open(files->getWritablePath());
  fw::Director::getInstance()->setDesignResolution(720, 1280);
  CToolManager::getInstance()->loadData();
  GameData::getInstance()->loadDataFile();
  QuiltData* data = CToolManager::getInstance()->getQuiltData();
  data->selectWorld(SELECT_TYPE_WORLD, kWorldOrder);
  data->getSelectedWorld()->selectStageForOrder(true, kStageOrder);
}

// Every cell marked: picture cells filled except the first row's (so the play is not solved),
// the others crossed, a few wrong.
void recordFullPlay() {
  GameData* data = GameData::getInstance();
  QuiltStage* stage = data->getSelectedStage();
  _s_quiltPlayDataUser* play = data->getCurrentPlayUserData();
  *play = {};
  const int n = stage->getCellType();
  int wrong = 0;
  for (int i = 0; i < n * n; ++i) {
    const bool picture = stage->getCellEnabled(i / n, i % n);
    if (picture) {
      play->cellStatus[i] = i < n ? CELL_STATUS_CROSSED : CELL_STATUS_FILLED;
    } else {
      play->cellStatus[i] = wrong < 3 && i > n ? CELL_STATUS_WRONG : CELL_STATUS_CROSSED;
      wrong += play->cellStatus[i] == CELL_STATUS_WRONG ? 1 : 0;
    }
  }
  play->inProgress = true;
  play->stage.time = 300;
  data->saveCurrentPlayUserData();
}

int countMarks(fw::Node* scene) {
  for (fw::Node* child : scene->getChildren()) {
    auto* game = dynamic_cast<GameScene*>(child);
    if (!game || !game->getBoard()) continue;
    int marks = 0;
    for (int i = 0; i < 400; ++i)
      marks += game->getBoard()->getChildByTag(GameScene::kMarkTagBase + i) ? 1 : 0;
    return marks;
  }
  return 0;
}

Samples benchOpen(int runs) {
  Samples s;
  for (int i = 0; i < runs + 3; ++i) {
    recordFullPlay();
    const double t0 = nowMs();
    fw::Scene* scene = GameScene::scene();
    const double t1 = nowMs();
    if (i >= 3) s.ms.push_back(t1 - t0);
    if (i == 0) std::printf("  (%d marks restored)\n", countMarks(scene));
    fw::AutoreleasePool::getInstance()->drain();
  }
  return s;
}

GameScene* runPlayScreen() {
  fw::Director* director = fw::Director::getInstance();
  director->runWithScene(GameScene::scene());
  for (int i = 0; i < 120; ++i) director->mainLoop(1.0f / 60);  // past GO
  fw::Scene* running = director->getRunningScene();
  for (fw::Node* child : running->getChildren()) {
    if (auto* game = dynamic_cast<GameScene*>(child)) return game;
  }
  return nullptr;
}

fw::Vec2 cellPoint(GameScene* game, int index) {
  const int n = game->getStage()->getCellType();
  const float c = 592.0f / n;
  return game->getBoard()->convertToWorldSpace(
      fw::Vec2(128 + c * (index % n) + (c - 2) / 2, 592 - c * (index / n) - (c - 2) / 2));
}

// Down, 19 moves and the lift; only the lift (where the stroke is applied and saved) is timed.
double timedStroke(GameScene* game, int row, int n) {
  fw::RefPtr<fw::Touch> touch(new fw::Touch(0, cellPoint(game, row * n)));
  touch->release();
  std::vector<fw::Touch*> touches{touch.get()};
  game->onTouchesBegan(touches, nullptr);
  for (int k = 1; k < n; ++k) {
    touch->moveTo(cellPoint(game, row * n + k));
    game->onTouchesMoved(touches, nullptr);
  }
  const double t0 = nowMs();
  game->onTouchesEnded(touches, nullptr);
  return nowMs() - t0;
}

void benchStroke(int runs) {
  GameData::getInstance()->clearCurrentPlayUserData();
  GameScene* game = runPlayScreen();
  const int n = game->getStage()->getCellType();
  Samples crossing, removing;
  for (int i = 0; i < runs; ++i) {
    const int row = i % n;
    game->menuCallbackEraseMode(game);
    crossing.ms.push_back(timedStroke(game, row, n));
    game->menuCallbackDrawMode(game);
    removing.ms.push_back(timedStroke(game, row, n));
  }
  crossing.print("20 crosses made");
  removing.print("20 crosses removed by a fill stroke");
}

// Without rasterising, the renderer is clipped to one pixel: every call is made and queued as in
// a real frame and SDL skips only the pixel work (a one-pixel output would shrink every
// rectangle to nothing before it reaches SDL, sending it down another path).
const SDL_Rect kOnePixel{0, 0, 1, 1};

Samples runFrames(fw::OffscreenTarget& frame, int frames, bool rasterise) {
  fw::Director* director = fw::Director::getInstance();
  director->setRenderTarget(frame.target());
  Samples s;
  for (int i = 0; i < frames; ++i) {
    const double t0 = nowMs();
    frame.begin(fw::Color4B(0, 0, 0, 255));
    if (!rasterise) SDL_RenderSetClipRect(frame.target()->renderer(), &kOnePixel);
    director->mainLoop(1.0f / 60);
    frame.finish();
    s.ms.push_back(nowMs() - t0);
  }
  director->setRenderTarget(nullptr);
  return s;
}

Samples runPlain(fw::OffscreenTarget& frame, const std::vector<bench::PlainQuad>& quads, int frames,
                 bool rasterise) {
  SDL_Renderer* renderer = frame.target()->renderer();
  std::map<fw::SdlTexture*, SDL_Texture*> textures;
  for (const auto& q : quads) {
    if (q.texture && !textures.count(q.texture)) {
      SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, q.texture->surface());
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      textures[q.texture] = t;
    }
  }
  Samples s;
  for (int i = 0; i < frames; ++i) {
    const double t0 = nowMs();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (!rasterise) SDL_RenderSetClipRect(renderer, &kOnePixel);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const auto& q : quads) {
      if (q.texture) {
        SDL_Texture* t = textures[q.texture];
        SDL_SetTextureColorMod(t, q.color.r, q.color.g, q.color.b);
        SDL_SetTextureAlphaMod(t, q.color.a);
        const SDL_Rect source{static_cast<int>(q.source.x + 0.5f), static_cast<int>(q.source.y + 0.5f),
                              static_cast<int>(q.source.w + 0.5f), static_cast<int>(q.source.h + 0.5f)};
        SDL_RenderCopyF(renderer, t, &source, &q.target);
      } else {
        SDL_SetRenderDrawColor(renderer, q.color.r, q.color.g, q.color.b, q.color.a);
        SDL_RenderFillRectF(renderer, &q.target);
      }
    }
    SDL_RenderFlush(renderer);
    SDL_RenderSetClipRect(renderer, nullptr);
    s.ms.push_back(nowMs() - t0);
  }
  for (auto& [owner, t] : textures) SDL_DestroyTexture(t);
  return s;
}

// Frames per side of a comparison; "bench_play frame" runs more for a profiler.
int gFrames = 300;

void compare(const char* title, fw::OffscreenTarget& frame, const std::vector<bench::PlainQuad>& quads,
             bool rasterise) {
  const Samples screen = runFrames(frame, gFrames, rasterise);
  const Samples plain = runPlain(frame, quads, gFrames, rasterise);
  const fw::SdlRenderTarget::Stats stats = frame.target()->stats();
  std::printf("%s (%d batches, %d triangles a frame)\n", title, stats.batches, stats.triangles);
  screen.print("play screen (update + draw)");
  plain.print("plain SDL loop, same quads");
  std::printf("  ratio of medians %.2f (aim: at most 1.5)\n", screen.at(0.5) / plain.at(0.5));
}

// The play screen's own share of a frame: update and node visits into a target that keeps
// nothing, so the rest of a frame is the framework's SDL target and SDL itself.
class NullTarget : public fw::RenderTarget {
 public:
  void drawTriangles(const fw::Texture*, const fw::Vertex*, int, const int*, int) override {}
  void pushClip(const fw::Rect&) override {}
  void popClip() override {}
};

void benchNodesOnly() {
  fw::Director* director = fw::Director::getInstance();
  NullTarget target;
  director->setRenderTarget(&target);
  Samples s;
  for (int i = 0; i < gFrames; ++i) {
    const double t0 = nowMs();
    director->mainLoop(1.0f / 60);
    s.ms.push_back(nowMs() - t0);
  }
  director->setRenderTarget(nullptr);
  std::printf("update + node visits into a target that keeps nothing:\n");
  s.print("play screen, nodes only");
}

void benchFrame() {
  recordFullPlay();
  GameScene* game = runPlayScreen();
  int marks = 0;
  for (int i = 0; i < 400; ++i) marks += game->getBoard()->getChildByTag(GameScene::kMarkTagBase + i) ? 1 : 0;
  bench::QuadRecorder recorder(fw::getDesignSize());
  fw::Director::getInstance()->getRunningScene()->visit(&recorder, fw::AffineTransform::identity());
  std::printf("frame: %d marks, %zu quads a frame (%d triangles not in quads)\n", marks,
              recorder.quads().size(), recorder.strayTriangles());
  auto full = fw::OffscreenTarget::create(720, 1280);
  full->target()->setDesignSize(fw::getDesignSize());
  if (!std::getenv("BENCH_PLAY_NO_RASTER"))
    compare("720 x 1280, with software rasterising", *full, recorder.quads(), true);
  compare("720 x 1280 clipped to one pixel, without rasterising", *full, recorder.quads(), false);
  benchNodesOnly();
}

// Frames at a steady real-time cadence, as the game's window loop runs them.
class PacedFrames {
 public:
  explicit PacedFrames(double frameMs) : frameMs_(frameMs), next_(nowMs() + frameMs) {}
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      fw::Director::getInstance()->mainLoop(static_cast<float>(frameMs_ / 1000));
      const double wait = next_ - nowMs();
      if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
      next_ += frameMs_;
    }
  }

 private:
  double frameMs_;
  double next_;
};

// One stroke across a row as a finger makes it: down, the 20 cells over 7 frames, the lift.
void pacedStroke(GameScene* game, PacedFrames& frames, int row, int n) {
  fw::RefPtr<fw::Touch> touch(new fw::Touch(0, cellPoint(game, row * n)));
  touch->release();
  std::vector<fw::Touch*> touches{touch.get()};
  game->onTouchesBegan(touches, nullptr);
  frames.run(1);
  for (int k = 1; k < n; ++k) {
    touch->moveTo(cellPoint(game, row * n + k));
    game->onTouchesMoved(touches, nullptr);
    if (k % 3 == 0) frames.run(1);
  }
  game->onTouchesEnded(touches, nullptr);
  frames.run(1);
}

void benchFlushes(double frameMs) {
  auto* store = dynamic_cast<fw::SqliteSettingsStore*>(fw::SettingsStore::getInstance());
  fw::Director* director = fw::Director::getInstance();
  director->setSceneChangeHook([] { fw::SettingsStore::getInstance()->requestCheckpoint(); });
  director->setFrameEndHook([] { fw::SettingsStore::getInstance()->quietMoment(); });
  Samples flushes;
  std::vector<bench::WorkerTrace::Span> slow;
  store->setFlushObserver([&flushes, &slow](double ms) {
    flushes.ms.push_back(ms);
    const auto end = bench::WorkerTrace::Clock::now();
    if (ms > 1)
      slow.push_back({end - std::chrono::duration_cast<bench::WorkerTrace::Clock::duration>(
                                std::chrono::duration<double, std::milli>(ms)),
                      end});
  });
  bench::WorkerTrace trace(store->checkpointWorker());
  const long long restartsBefore = store->checkpointWorker().restarts();
  PacedFrames frames(frameMs);
  for (int play = 0; play < 2; ++play) {
    GameData::getInstance()->clearCurrentPlayUserData();
    GameScene* game = runPlayScreen();
    const int n = game->getStage()->getCellType();
    for (int i = 0; i < 100; ++i) {
      game->menuCallbackEraseMode(game);
      pacedStroke(game, frames, i % n, n);
      frames.run(4);
      game->menuCallbackDrawMode(game);
      pacedStroke(game, frames, i % n, n);
      frames.run(4);
    }
  }
  store->setFlushObserver(nullptr);
  director->setSceneChangeHook(nullptr);
  director->setFrameEndHook(nullptr);
  fw::Director::getInstance()->purge();
  store->close();  // the worker stops before the trace goes
  const bench::SlowFlushes met = trace.classify(slow);
  fw::WalCheckpointer& worker = store->checkpointWorker();
  std::printf("  %-34s median %7.3f ms   p99 %7.3f ms   max %7.3f ms   (%zu flushes)\n",
              "every flush of the plays", flushes.at(0.5), flushes.at(0.99), flushes.at(1.0),
              flushes.ms.size());
  std::printf("  over 1 ms: %zu (during the worker's checkpoint %d, its row %d, neither %d)\n", slow.size(),
              met.inCheckpoint, met.inRow, met.alone);
  std::printf("  worker: %lld logs started over, %lld gave way, %lld flushes waited for its row\n",
              worker.restarts() - restartsBefore, worker.gaveWay(), worker.writesThatWaited());
}

}  // namespace

// "bench_play open" or "bench_play frame" runs one benchmark alone (for a profiler);
// "bench_play flushes [MS]" times every flush of two paced plays.
int main(int argc, char** argv) {
  const bool openOnly = argc > 1 && std::string(argv[1]) == "open";
  const bool frameOnly = argc > 1 && std::string(argv[1]) == "frame";
  const bool flushesOnly = argc > 1 && std::string(argv[1]) == "flushes";
  const std::string dir = (std::filesystem::temp_directory_path() / "quiltopia_bench_play").string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  setUp(dir);
  auto warm = fw::OffscreenTarget::create(1, 1);  // an SDL renderer for the textures
  fw::Director::getInstance()->setRenderTarget(warm->target());
  if (flushesOnly) {
    const double frameMs = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 1000.0 / 60;
    fw::Director::getInstance()->setRenderTarget(nullptr);
    std::printf("every store flush of two plays of 200 strokes, frames of %.1f ms:\n", frameMs);
    benchFlushes(frameMs);
    fw::Director::getInstance()->purge();
    fw::SettingsStore::getInstance()->close();
    std::filesystem::remove_all(dir);
    return 0;
  }
  if (frameOnly) {
    gFrames = 5000;
    fw::Director::getInstance()->setRenderTarget(nullptr);
    benchFrame();
    return 0;
  }
  std::printf("open a 20 x 20 stage with a full play record (every cell marked; aim: median under 5 ms):\n");
  benchOpen(openOnly ? 2000 : 200).print("GameScene::scene()");
  if (openOnly) return 0;
  std::printf("one 20-cell stroke applied on lift, with its save (aim: median under 2 ms):\n");
  benchStroke(200);
  fw::Director::getInstance()->setRenderTarget(nullptr);
  benchFrame();
  fw::Director::getInstance()->purge();
  fw::SettingsStore::getInstance()->close();
  std::filesystem::remove_all(dir);
  return 0;
}
