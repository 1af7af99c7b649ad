// The page's frames and its calls into the game. Frames come from the browser's main loop, one
// per display frame while the tab is visible; the store's folder is copied to IndexedDB after
// every frame whose flushes wrote something, and when the page is hidden or closed.
#include "app/page_web.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>

#include "app/opened_command.h"
#include "framework/core/design_size.h"
#include "framework/input/input_feed.h"
#include "framework/runtime/application.h"
#include "framework/runtime/director.h"
#include "framework/runtime/main_loop_web.h"
#include "framework/store/settings_store.h"
#include "framework/store/store_sync_web.h"
#include "framework/headless/headless_driver.h"
#include "framework/headless/script_runner.h"
#include "services/desktop_host.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// Frames longer than this (a tab that was hidden, a debugger stop) count as this long.
constexpr double kMaxFrameSeconds = 0.25;
// Frame work is averaged over this many frames for frameStats().
constexpr int kStatsFrames = 120;

struct Page {
  std::unique_ptr<fw::Backend> backend;
  std::shared_ptr<DesktopHost> host;
  fw::HeadlessDriver driver;  // runs the frames of script lines from the page's tests
  Clock::time_point last = Clock::now();
  double workSeconds[kStatsFrames] = {};
  long long framesDrawn = 0;
};

Page* g_page = nullptr;

void recordFrameWork(Page& page, double seconds) {
  page.workSeconds[page.framesDrawn % kStatsFrames] = seconds;
  ++page.framesDrawn;
}

void frame() {
  Page& page = *g_page;
  fw::Director* director = fw::Director::getInstance();
  // A page cannot close: the window's close request (the tab closing) is handled by
  // quiltopia_page_hidden, and pumpEvents' answer to it is ignored.
  page.backend->pumpEvents();
  if (director->isEnded()) {
    fw::stopBrowserMainLoop();
    return;
  }
  Clock::time_point now = Clock::now();
  double elapsed = std::chrono::duration<double>(now - page.last).count();
  page.last = now;
  if (!director->isAnimating()) return;
  page.backend->beginFrame();
  director->mainLoop(static_cast<float>(std::min(elapsed, kMaxFrameSeconds)));
  page.backend->endFrame();
  recordFrameWork(page, std::chrono::duration<double>(Clock::now() - now).count());
  fw::syncStoreFolderAfterFlushes();
}

std::string& lastAnswer() {
  static std::string answer;
  return answer;
}

}  // namespace

void runPage(std::unique_ptr<fw::Backend> backend, std::shared_ptr<DesktopHost> host) {
  g_page = new Page();
  g_page->backend = std::move(backend);
  g_page->host = std::move(host);
  fw::Backend* b = g_page->backend.get();
  g_page->driver.setFrameHooks(
      [b] {
        b->pumpEvents();
        b->beginFrame();
      },
      [b] {
        b->endFrame();
        fw::syncStoreFolderAfterFlushes();
      });
  EM_ASM({
    if (Module.quiltopiaStarted) Module.quiltopiaStarted();
  });
  fw::runBrowserMainLoop(frame);
}

}  // namespace app

extern "C" {

// One line of the script language; its output, or "error: reason".
EMSCRIPTEN_KEEPALIVE const char* quiltopia_run_line(const char* line) {
  std::string& answer = app::lastAnswer();
  if (!app::g_page) return (answer = "error: the game is not running").c_str();
  std::ostringstream out;
  fw::ScriptRunner runner(app::g_page->driver, out);
  const DesktopHost* host = app::g_page->host.get();
  runner.addJsonCommand("opened", [host] { return app::openedJson(fw::Application::getInstance(), host); });
  std::string reason;
  answer = runner.runLine(line, &reason) ? out.str() : "error: " + reason;
  return answer.c_str();
}

// A design point (y up) in page (CSS) pixels, as "[x, y]": the canvas fills the page.
EMSCRIPTEN_KEEPALIVE const char* quiltopia_to_page(float x, float y) {
  double w = 0, h = 0;
  emscripten_get_element_css_size("#canvas", &w, &h);
  fw::DesignViewport viewport =
      fw::fitDesign(fw::getDesignSize(), fw::Size(static_cast<float>(w), static_cast<float>(h)));
  fw::Vec2 page = viewport.toOutput(fw::Vec2(x, y));
  char text[64];
  std::snprintf(text, sizeof text, "[%.2f, %.2f]", page.x, page.y);
  return (app::lastAnswer() = text).c_str();
}

// The browser's back (history): the game's back key.
EMSCRIPTEN_KEEPALIVE void quiltopia_back() {
  fw::InputFeed::keyBack();
}

// The page is hidden or closing: everything changed goes to the store file and to IndexedDB.
EMSCRIPTEN_KEEPALIVE void quiltopia_page_hidden() {
  fw::SettingsStore* store = fw::SettingsStore::getInstance();
  store->flush();
  store->checkpoint();
  fw::syncStoreFolder();
}

// 1 when everything the store wrote is in IndexedDB (what a closed tab keeps), else 0.
EMSCRIPTEN_KEEPALIVE int quiltopia_store_synced() {
  return fw::storeFolderSynced() ? 1 : 0;
}

// The mean and the longest frame work (input, update, drawing, handing the frame to WebGL) of
// the last frames, in milliseconds, as JSON.
EMSCRIPTEN_KEEPALIVE const char* quiltopia_frame_stats() {
  if (!app::g_page) return "{}";
  const app::Page& page = *app::g_page;
  int n = static_cast<int>(std::min<long long>(page.framesDrawn, app::kStatsFrames));
  double sum = 0, longest = 0;
  for (int i = 0; i < n; ++i) {
    sum += page.workSeconds[i];
    longest = std::max(longest, page.workSeconds[i]);
  }
  char text[128];
  std::snprintf(text, sizeof text, "{\"frames\": %d, \"mean_ms\": %.3f, \"max_ms\": %.3f}", n,
                n ? sum * 1000 / n : 0.0, longest * 1000);
  return (app::lastAnswer() = text).c_str();
}

}  // extern "C"
