// Frame benchmark: CPU time per frame of the busiest play screen through the framework (update,
// node visit and batching, then SDL's software rasterising) against a plain SDL loop drawing
// the same quads with SDL_RenderCopy / SDL_RenderFillRect, offscreen at 720 x 1280, with and
// without SDL's pixel work.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

#include "bench_images.h"
#include "framework/core/design_size.h"
#include "framework/render/offscreen_target.h"
#include "framework/render/sdl_texture.h"
#include "framework/render/texture_cache.h"
#include "framework/runtime/director.h"
#include "framework/runtime/file_utils.h"
#include "play_screen_scene.h"
#include "quad_recorder.h"

namespace {

// The program builds one scene, records its quads once, and then compares two ways of drawing them
// into the same offscreen target: the framework's main loop and a bare SDL loop over the recorded
// list. The pair runs first with pixel work and then clipped to one pixel, and a last run sends
// the framework's output to a target that draws nothing. Every loop runs 630 frames and keeps the
// last 600, so first-use costs stay out of the samples. The scene must have been started by one
// main loop step before it is recorded.
constexpr int kFrames = 600, kWarmup = 30;

// This clock counts only CPU time of the calling thread, so sleeping, being scheduled out and work
// on other threads don't show in the samples.
double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Samples {
  std::vector<double> ms;
  // The vector is taken by value, so sorting leaves the samples in frame order. The index is cut
  // down to a whole number: with 600 samples the median is element 299 and p99 element 593. There
  // must be at least one sample, as size() - 1 would wrap around.
  static double at(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * (v.size() - 1))];
  }
  double median() const { return at(ms, 0.5); }
  double p99() const { return at(ms, 0.99); }
  void print(const char* name) const {
    std::printf("  %-11s median %6.3f ms   p99 %6.3f ms\n", name, median(), p99());
  }
};

void printComparison(const Samples& framework, const Samples& plain) {
  framework.print("framework");
  plain.print("plain SDL");
  // Values above 1 mean the framework costs more: 3 ms against 2 ms prints 1.50. The p99 ratio
  // divides two separately sorted runs, not the same frame of each.
  std::printf("  ratio       median %6.2f      p99 %6.2f\n", framework.median() / plain.median(),
              framework.p99() / plain.p99());
}

// Without rasterising: the renderer's clip is one pixel, so every draw call is made and queued in
// full and SDL skips only the pixel work (a one-pixel output would instead shrink every rectangle
// to nothing before it reaches SDL).
const SDL_Rect kOnePixel{0, 0, 1, 1};

Samples runFramework(fw::OffscreenTarget& frame, bool rasterise) {
  fw::Director* director = fw::Director::getInstance();
  director->setRenderTarget(frame.target());
  Samples s;
  for (int i = 0; i < kFrames + kWarmup; ++i) {
    double t0 = cpuMs();
    frame.begin(fw::Color4B(0, 0, 0, 255));
    // Set after begin() and inside the timed span, as the plain loop does after its clear, so both
    // sides pay for the call.
    if (!rasterise) SDL_RenderSetClipRect(frame.target()->renderer(), &kOnePixel);
    // The step is fixed whatever the frame really took. 630 steps make 10.5 s of scene time, so
    // the scene's one-second clock rewrites its labels about ten times. That is more than 1% of
    // the 600 samples, so p99 can land on such a frame.
    director->mainLoop(1.0f / 60);
    frame.finish();
    double t1 = cpuMs();
    if (i >= kWarmup) s.ms.push_back(t1 - t0);
  }
  director->setRenderTarget(nullptr);
  return s;
}

// The framework's own share: the same frames into a target that keeps nothing.
class NullTarget : public fw::RenderTarget {
 public:
  void drawTriangles(const fw::Texture*, const fw::Vertex*, int, const int*, int indexCount) override {
    // Three indices make one triangle.
    triangles += indexCount / 3;
  }
  void pushClip(const fw::Rect&) override {}
  void popClip() override {}
  long long triangles = 0;
};

Samples runFrameworkOnly() {
  fw::Director* director = fw::Director::getInstance();
  NullTarget target;
  director->setRenderTarget(&target);
  Samples s;
  for (int i = 0; i < kFrames + kWarmup; ++i) {
    double t0 = cpuMs();
    director->mainLoop(1.0f / 60);
    double t1 = cpuMs();
    if (i >= kWarmup) s.ms.push_back(t1 - t0);
  }
  // The target is a local object, so the director must let go of it before this function returns.
  director->setRenderTarget(nullptr);
  return s;
}

Samples runPlainLoop(fw::OffscreenTarget& frame, const std::vector<bench::PlainQuad>& quads, bool rasterise) {
  SDL_Renderer* renderer = frame.target()->renderer();
  std::map<fw::SdlTexture*, SDL_Texture*> textures;
  for (const auto& q : quads) {
    // One SDL texture is made per distinct framework texture, before timing starts, so the loop
    // measures drawing and no uploads.
    if (q.texture && !textures.count(q.texture)) {
      SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, q.texture->surface());
      // The mode is settled by the first quad that uses the texture: opaque pixels at full alpha
      // are copied without blending, anything else is blended.
      SDL_SetTextureBlendMode(
          t, q.texture->isOpaque() && q.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      textures[q.texture] = t;
    }
  }
  Samples s;
  for (int i = 0; i < kFrames + kWarmup; ++i) {
    double t0 = cpuMs();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (!rasterise) SDL_RenderSetClipRect(renderer, &kOnePixel);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const auto& q : quads) {
      if (q.texture) {
        SDL_Texture* t = textures[q.texture];
        // Colour and alpha belong to the SDL texture, not to the copy call, so they are set again
        // for each quad in case two quads share a texture.
        SDL_SetTextureColorMod(t, q.color.r, q.color.g, q.color.b);
        SDL_SetTextureAlphaMod(t, q.color.a);
        // The source came from texture coordinates multiplied by the size, so it can be slightly
        // off a whole pixel. Adding 0.5 before the cut rounds it: 12.9996 becomes 13.
        SDL_Rect source{static_cast<int>(q.source.x + 0.5f), static_cast<int>(q.source.y + 0.5f),
                        static_cast<int>(q.source.w + 0.5f), static_cast<int>(q.source.h + 0.5f)};
        SDL_RenderCopyF(renderer, t, &source, &q.target);
      } else {
        SDL_SetRenderDrawColor(renderer, q.color.r, q.color.g, q.color.b, q.color.a);
        SDL_RenderFillRectF(renderer, &q.target);
      }
    }
    // SDL queues draw calls, and the flush makes the queued work run before the clock is read.
    SDL_RenderFlush(renderer);
    double t1 = cpuMs();
    if (i >= kWarmup) s.ms.push_back(t1 - t0);
  }
  for (auto& [owner, t] : textures) SDL_DestroyTexture(t);
  return s;
}

}  // namespace

int main() {
  std::string dir = (std::filesystem::temp_directory_path() / "quiltopia_bench_frame").string();
  bench::writeBenchImages(dir);
  std::string font = bench::benchFont();
  if (font.empty()) std::printf("no font found: outlined labels draw nothing\n");
  fw::FileUtils::getInstance()->setAssetRoot(dir);
  fw::Director* director = fw::Director::getInstance();
  director->setDesignResolution(720, 1280);
  director->runWithScene(bench::makePlayScreenScene(font));
  director->mainLoop(0);  // starts the scene
  bench::QuadRecorder recorder(fw::getDesignSize());
  // Visiting the scene with the recorder captures a single frame. The plain loop replays that list
  // unchanged, so later clock texts appear only on the framework's side.
  director->getRunningScene()->visit(&recorder, fw::AffineTransform::identity());
  std::printf("scene: %zu quads per frame, %d other triangles; %d frames measured, CPU time per frame\n",
              recorder.quads().size(), recorder.strayTriangles(), kFrames);

  auto frame = fw::OffscreenTarget::create(720, 1280);
  // The target gets the same design size that the recorder used for its y flip, so both sides
  // place quads alike.
  frame->target()->setDesignSize(fw::getDesignSize());
  Samples framework = runFramework(*frame, true);
  const fw::SdlRenderTarget::Stats stats = frame->target()->stats();
  std::printf("720 x 1280 offscreen, update + draw + software rasterising (%d batches, %d triangles):\n",
              stats.batches, stats.triangles);
  printComparison(framework, runPlainLoop(*frame, recorder.quads(), true));

  Samples frameworkNoPixels = runFramework(*frame, false);
  std::printf("the same without rasterising (every call made, the renderer clipped to one pixel):\n");
  printComparison(frameworkNoPixels, runPlainLoop(*frame, recorder.quads(), false));

  std::printf("update + node visits into a target that keeps nothing:\n");
  runFrameworkOnly().print("nodes only");
  director->purge();
  std::filesystem::remove_all(dir);
  return 0;
}
