// The SDL2 backend the application runs on: a real window (portrait, fitted to the desktop,
// resizable, the design area shown whole and centred at one uniform scale) or, headless, an offscreen surface
// with SDL's software renderer. Either way the director draws into target() and the `shot`
// command saves the frame through saveScreenshot().
#pragma once

#include <memory>
#include <string>

#include "framework/core/render_target.h"

namespace fw {

struct BackendOptions {
  bool headless = false;
  int frameWidth = 720, frameHeight = 1280;  // the device frame in pixels (--frame)
  std::string title;                         // empty: the application identity's name
  bool vsync = true;                         // window only: present in step with the display
  // Headless only. False (the default): frames run every node's draw but nothing is
  // rasterised until a screenshot is asked for, which then draws the running scene; this keeps
  // scripted runs fast (software rasterising costs about 7 ms a frame). True: every frame is
  // rasterised into the offscreen surface.
  bool rasteriseEveryFrame = false;
};

class Backend {
 public:
  // The backend for the options, already installed as the director's render target and
  // screenshot handler (the destructor removes both). Null when no window can be opened; the
  // reason is in creationError().
  static std::unique_ptr<Backend> create(const BackendOptions& options);
  static const std::string& creationError();
  virtual ~Backend();

  virtual RenderTarget* target() = 0;
  // SDL events to InputFeed and the application's background/foreground handlers. False when
  // the window was closed (or the app asked to quit). Headless: nothing to read, always true.
  virtual bool pumpEvents() = 0;
  // Sleeps up to `seconds`, returning early when an event arrives (window; the base simply
  // sleeps).
  virtual void waitForEvents(double seconds);
  // Clears the frame and takes the director's current design size.
  virtual void beginFrame() = 0;
  // Shows the frame (window) or leaves it in the surface (headless).
  virtual void endFrame() = 0;
  // Writes the frame as PNG with alpha. Headless: the last frame drawn. Window: the running
  // scene drawn anew offscreen at the window's pixel size (a presented frame cannot be read).
  virtual bool saveScreenshot(const std::string& pngPath) = 0;

 protected:
  Backend() = default;
  // Sets the director's render target and screenshot handler to this backend.
  void installInDirector();

 private:
  RenderTarget* installedTarget_ = nullptr;
};

}  // namespace fw
