// The window backend: an SDL window with a hardware renderer where there is one (software
// otherwise), design area shown whole at one uniform scale, centred
// in a window of any shape, SDL events mapped to framework input.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "framework/core/geometry.h"
#include "framework/render/backend.h"
#include "framework/render/sdl_event_mapper.h"
#include "framework/render/sdl_render_target.h"

namespace fw {

class WindowBackend : public Backend {
 public:
  static std::unique_ptr<WindowBackend> create(const BackendOptions& options, std::string* error);
  ~WindowBackend() override;

  RenderTarget* target() override { return target_.get(); }
  bool pumpEvents() override;
  void waitForEvents(double seconds) override;
  void beginFrame() override;
  void endFrame() override;
  bool saveScreenshot(const std::string& pngPath) override;

  SDL_Window* window() const { return window_; }

 private:
  WindowBackend(SDL_Window* window, SDL_Renderer* renderer);
  void updateViewport();
  // Raises the redraw signal for window events that change what must be on screen.
  static void noteWindowEvent(const SDL_Event& event);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  int windowW_ = 0, windowH_ = 0;
  Size designSize_;
  std::unique_ptr<SdlRenderTarget> target_;
  FrameworkInputSink sink_;
  SdlEventMapper mapper_{&sink_};
};

// The largest window of the frame's aspect ratio that fits the usable desktop area (leaving
// room for the title bar), never larger than the frame itself.
SDL_Rect fitWindowToDesktop(int frameWidth, int frameHeight, const SDL_Rect& usable);

}  // namespace fw
