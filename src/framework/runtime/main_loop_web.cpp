#include "framework/runtime/main_loop_web.h"

#include <emscripten/emscripten.h>

#include <utility>

namespace fw {
namespace {

std::function<void()>& frameFunction() {
  static std::function<void()> frame;
  return frame;
}

void callFrame() {
  if (frameFunction()) frameFunction()();
}

}  // namespace

void runBrowserMainLoop(std::function<void()> frame) {
  frameFunction() = std::move(frame);
  // 0 frames a second: in step with the display. The last argument makes the call leave
  // through the browser's event loop instead of returning.
  emscripten_set_main_loop(callFrame, 0, 1);
  __builtin_unreachable();
}

void stopBrowserMainLoop() {
  emscripten_cancel_main_loop();
  frameFunction() = nullptr;
}

}  // namespace fw
