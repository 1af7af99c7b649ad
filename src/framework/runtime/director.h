// The director: owns the running scene and drives one frame at a time. A frame delivers input
// and main-thread work, runs scheduled callbacks and actions, applies a pending scene change,
// draws into the render target (when one is set) and drains the autorelease pool.
#pragma once

#include <functional>
#include <string>

#include "framework/core/geometry.h"
#include "framework/core/ref.h"
#include "framework/core/scene.h"

namespace fw {

class ActionManager;
class EventDispatcher;
class RenderTarget;
class Scheduler;
class TransitionScene;

class Director {
 public:
  // Design height; the width follows the frame's aspect ratio down to 720 (9:16).
  static constexpr int kDesignHeight = 1280;
  static constexpr int kMinDesignWidth = 720;

  static Director* getInstance();

  // Both take effect when the next frame runs. A transition scene wrapping the new scene plays
  // its animation first; input is suspended while it runs.
  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  // The running scene (a transition while one plays); null before the first frame.
  Scene* getRunningScene() const { return running_.get(); }
  bool isTransitionRunning() const;

  // One frame of dt seconds, drawn: updateFrame(), drawFrame(), finishFrame().
  void mainLoop(float dt);
  // The three parts of a frame, for loops that draw only frames that show something new:
  // input, main-thread work, scheduled callbacks, actions and a pending scene change; the
  // running scene drawn into the render target (when one is set), which lowers the redraw
  // signal; the autorelease pool drained and the frame-end hook called.
  void updateFrame(float dt);
  void drawFrame();
  void finishFrame();
  // Seconds until a frame has something to do: 0 while anything moves or waits to be handled
  // (actions, per-frame callbacks, queued input or main-thread work, a scene change, a
  // transition, a picture not yet drawn), the next timer's due time otherwise (infinity when
  // none is scheduled). A loop driven by real time may sleep that long, waking for input.
  double secondsUntilWork() const;
  void setRenderTarget(RenderTarget* target) { renderTarget_ = target; }
  RenderTarget* getRenderTarget() const { return renderTarget_; }
  unsigned long long getTotalFrames() const { return totalFrames_; }

  // Fixes the design size for a frame of frameWidth x frameHeight pixels: height 1280, width
  // 1280 x frameWidth / frameHeight rounded half away from zero, but never under 720 (a frame
  // narrower than 9:16 shows the 720 x 1280 design whole, with margins above and below).
  // Non-positive sizes are ignored.
  void setDesignResolution(int frameWidth, int frameHeight);
  Size getWinSize() const;
  // The whole output in design points: the design area and the margins a frame or window of
  // another shape leaves around it (its origin is negative where there are margins).
  Rect getVisibleRect() const;
  Size getVisibleSize() const { return getVisibleRect().size; }
  Vec2 getVisibleOrigin() const { return getVisibleRect().origin; }
  Size getFrameSize() const { return frameSize_; }

  // While stopped the application loop runs no frames (going to the background).
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  void setAnimationInterval(double seconds);
  double getAnimationInterval() const { return animationInterval_; }

  // Asks the application loop to finish; it calls purge() and exits.
  void end() { ended_ = true; }
  bool isEnded() const { return ended_; }

  Scheduler* getScheduler() const;
  ActionManager* getActionManager() const;
  EventDispatcher* getEventDispatcher() const;

  // The `shot` command and the share picture go through this hook; the backend installs it.
  void setScreenshotHandler(std::function<bool(const std::string&)> handler) {
    screenshot_ = std::move(handler);
  }
  bool hasScreenshotHandler() const { return static_cast<bool>(screenshot_); }
  // False when no handler is installed or the handler failed.
  bool saveScreenshot(const std::string& pngPath) const;

  // Called each time a scene replacement starts (a quiet moment for housekeeping such as folding
  // a store's log back into its file). One hook; a new one replaces the old.
  void setSceneChangeHook(std::function<void()> hook) { sceneChange_ = std::move(hook); }
  // Called at the end of every mainLoop(), once the frame's input, updates and drawing are done
  // (a quiet moment until the next frame: a store's worker may use the disk then). One hook.
  void setFrameEndHook(std::function<void()> hook) { frameEnd_ = std::move(hook); }
  // Called at the end of a frame in which a scene left the stage (replaced, or uncovered when
  // its transition ended), after the pool was drained: what only the old scene used (decoded
  // images, rendered text) can be let go. The backend installs it. One hook.
  void setSceneLeftHook(std::function<void()> hook) { sceneLeft_ = std::move(hook); }

  // Exits and cleans up the running and pending scenes, forgets queued input, drains the pool
  // and returns to the start state (animation on, not ended, 60 frames a second).
  void purge();

  // Called by a transition when its animation has ended: its inner scene becomes the running one.
  void transitionFinished(TransitionScene* transition, Scene* inScene);

 private:
  Director() = default;
  void applyPendingScene();
  void startScene(Scene* scene);

  RefPtr<Scene> running_;
  RefPtr<Scene> next_;
  RenderTarget* renderTarget_ = nullptr;
  Size frameSize_{720, 1280};
  bool animating_ = true;
  bool ended_ = false;
  double animationInterval_ = 1.0 / 60;
  unsigned long long totalFrames_ = 0;
  std::function<bool(const std::string&)> screenshot_;
  std::function<void()> sceneChange_;
  std::function<void()> frameEnd_;
  std::function<void()> sceneLeft_;
  bool sceneLeftThisFrame_ = false;
};

}  // namespace fw
