// A real window for desktop runs.
#include "framework/render/window_backend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "framework/core/redraw_signal.h"

#include "framework/core/design_size.h"
#include "framework/render/offscreen_target.h"
#include "framework/runtime/application.h"
#include "framework/runtime/director.h"

namespace fw {

namespace {

constexpr int kTitleBarAllowance = 64;
// How often a wait for events looks at the event queue.
constexpr std::chrono::milliseconds kEventLookInterval{4};

void setVideoHints() {
  // SDL_Quit clears hints, so they are set again before every initialisation.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
}

SDL_Renderer* createRenderer(SDL_Window* window, bool vsync) {
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

SDL_Rect fitWindowToDesktop(int frameWidth, int frameHeight, const SDL_Rect& usable) {
  double aspect = static_cast<double>(frameWidth) / frameHeight;
  double height = std::min<double>(frameHeight, usable.h - kTitleBarAllowance);
  double width = height * aspect;
  if (width > usable.w) {
    width = usable.w;
    height = width / aspect;
  }
  int w = std::max(1, static_cast<int>(std::lround(width))),
      h = std::max(1, static_cast<int>(std::lround(height)));
  return SDL_Rect{usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h};
}

std::unique_ptr<WindowBackend> WindowBackend::create(const BackendOptions& options, std::string* error) {
  setVideoHints();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  // Controllers are a bonus: without the subsystem the game still runs on mouse and keyboard.
  // SDL reports controllers already plugged in as added, right after this.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_Rect usable{0, 0, options.frameWidth, options.frameHeight + kTitleBarAllowance};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
    usable = {0, 0, options.frameWidth, options.frameHeight + kTitleBarAllowance};
  SDL_Rect place = fitWindowToDesktop(options.frameWidth, options.frameHeight, usable);
  const std::string title = options.title.empty() ? Application::identity().name : options.title;
  SDL_Window* window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? createRenderer(window, options.vsync) : nullptr;
  if (!renderer) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    return nullptr;
  }
  return std::unique_ptr<WindowBackend>(new WindowBackend(window, renderer));
}

WindowBackend::WindowBackend(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer), target_(std::make_unique<SdlRenderTarget>(renderer)) {
  updateViewport();
}

WindowBackend::~WindowBackend() {
  target_.reset();  // drops texture uploads while the renderer exists
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  mapper_.closeControllers();
  // Only the subsystems opened here: audio keeps running on its own.
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

void WindowBackend::updateViewport() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w != windowW_ || h != windowH_ || !(getDesignSize() == designSize_)) RedrawSignal::raise();
  windowW_ = w;
  windowH_ = h;
  designSize_ = getDesignSize();
  mapper_.setViewport(w, h, getDesignSize());
  target_->setDesignSize(getDesignSize());
  // Screens read the visible area (the margins they fill) from the output as it is now.
  int pixelsW = 0, pixelsH = 0;
  if (SDL_GetRendererOutputSize(renderer_, &pixelsW, &pixelsH) == 0)
    setOutputSize(Size(static_cast<float>(pixelsW), static_cast<float>(pixelsH)));
}

bool WindowBackend::pumpEvents() {
  updateViewport();
  SDL_Event event;
  bool open = true;
  while (SDL_PollEvent(&event)) {
    noteWindowEvent(event);
    if (!mapper_.handle(event)) open = false;
  }
  return open;
}

void WindowBackend::noteWindowEvent(const SDL_Event& event) {
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) RedrawSignal::raise();
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      RedrawSignal::raise();
      break;
    default:
      break;
  }
}

void WindowBackend::waitForEvents(double seconds) {
  // Short sleeps with a look at the event queue between them, not SDL_WaitEventTimeout: while
  // that waits, an event pushed from any other thread (SDL's own included) makes the X11 backend
  // send a wake-up message to the window, and one sent as the window closes fails and ends the
  // process. Input is seen within a slice; a slice of sleep costs next to nothing.
  using Clock = std::chrono::steady_clock;
  const auto due =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  while (Clock::now() < due) {
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    std::this_thread::sleep_for(std::min<Clock::duration>(kEventLookInterval, due - Clock::now()));
  }
}

void WindowBackend::beginFrame() {
  updateViewport();
  target_->beginFrame(Color4B(0, 0, 0, 255));
}

void WindowBackend::endFrame() {
  target_->flush();
  SDL_RenderPresent(renderer_);
}

bool WindowBackend::saveScreenshot(const std::string& pngPath) {
  Scene* scene = Director::getInstance()->getRunningScene();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  auto offscreen = OffscreenTarget::create(w, h);
  if (!offscreen) return false;
  offscreen->target()->setDesignSize(getDesignSize());
  offscreen->begin(Color4B(0, 0, 0, 255));
  if (scene) scene->visit(offscreen->target(), AffineTransform::identity());
  offscreen->finish();
  return offscreen->savePng(pngPath);
}

}  // namespace fw
