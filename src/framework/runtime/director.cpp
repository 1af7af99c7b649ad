// Frame driving and scene replacement.
#include "framework/runtime/director.h"

#include <algorithm>
#include <cmath>

#include "framework/core/action_manager.h"
#include "framework/core/design_size.h"
#include "framework/core/redraw_signal.h"
#include "framework/core/render_target.h"
#include "framework/core/scheduler.h"
#include "framework/input/event_dispatcher.h"
#include "framework/input/input_feed.h"
#include "framework/runtime/main_thread_queue.h"
#include "framework/runtime/transition.h"

namespace fw {

Director* Director::getInstance() {
  static Director* director = new Director();  // never destroyed, like the services it drives
  return director;
}

Scheduler* Director::getScheduler() const {
  return Scheduler::getInstance();
}
ActionManager* Director::getActionManager() const {
  return ActionManager::getInstance();
}
EventDispatcher* Director::getEventDispatcher() const {
  return EventDispatcher::getInstance();
}

void Director::runWithScene(Scene* scene) {
  replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  // The last call wins: asking for the scene that already runs drops a change still pending.
  next_ = scene == running_.get() ? nullptr : scene;
}

bool Director::isTransitionRunning() const {
  auto* transition = dynamic_cast<TransitionScene*>(running_.get());
  return transition && !transition->isFinished();
}

void Director::mainLoop(float dt) {
  updateFrame(dt);
  drawFrame();
  finishFrame();
}

void Director::updateFrame(float dt) {
  ++totalFrames_;
  EventDispatcher* dispatcher = getEventDispatcher();
  dispatcher->setInputSuspended(isTransitionRunning());
  // Input and posted work may change anything a listener or closure reaches.
  if (InputFeed::pendingCount() > 0) RedrawSignal::raise();
  InputFeed::deliver(dispatcher);
  if (MainThreadQueue::getInstance()->drain() > 0) RedrawSignal::raise();
  getScheduler()->update(dt);
  getActionManager()->update(dt);
  applyPendingScene();
}

void Director::drawFrame() {
  if (renderTarget_ && running_) running_->visit(renderTarget_, AffineTransform::identity());
  RedrawSignal::lower();
}

void Director::finishFrame() {
  AutoreleasePool::getInstance()->drain();
  if (sceneLeftThisFrame_ && sceneLeft_) sceneLeft_();
  sceneLeftThisFrame_ = false;
  if (frameEnd_) frameEnd_();
}

double Director::secondsUntilWork() const {
  const bool busy = RedrawSignal::isRaised() || next_ || isTransitionRunning() ||
                    InputFeed::pendingCount() > 0 || MainThreadQueue::getInstance()->pending() > 0 ||
                    getActionManager()->hasActiveActions();
  return busy ? 0.0 : getScheduler()->secondsUntilNextFiring();
}

void Director::applyPendingScene() {
  if (!next_) return;
  RefPtr<Scene> next = std::move(next_);
  // A transition still playing is finished at once; its inner scene is then the old one.
  if (auto* playing = dynamic_cast<TransitionScene*>(running_.get()); playing && !playing->isFinished())
    playing->finish();
  if (next == running_) return;
  RedrawSignal::raise();
  if (sceneChange_) sceneChange_();
  RefPtr<Scene> old = running_;
  if (auto* transition = dynamic_cast<TransitionScene*>(next.get())) {
    running_ = next;
    getEventDispatcher()->setInputSuspended(true);
    transition->begin(old);
    return;
  }
  if (old) {
    old->exitTransitionDidStartTree();
    old->exitTree();
    old->cleanup();
    sceneLeftThisFrame_ = true;
  }
  startScene(next);
}

void Director::startScene(Scene* scene) {
  running_ = scene;
  scene->enterTree();
  scene->enterTransitionDidFinishTree();
}

void Director::transitionFinished(TransitionScene* transition, Scene* inScene) {
  RefPtr<Scene> keep(transition);
  RedrawSignal::raise();
  running_ = inScene;
  transition->exitTree();
  transition->cleanup();
  sceneLeftThisFrame_ = true;
  getEventDispatcher()->setInputSuspended(false);
  if (inScene) inScene->enterTransitionDidFinishTree();
}

void Director::setDesignResolution(int frameWidth, int frameHeight) {
  if (frameWidth <= 0 || frameHeight <= 0) return;
  frameSize_ = Size(static_cast<float>(frameWidth), static_cast<float>(frameHeight));
  setOutputSize(frameSize_);
  // Frames narrower than 9:16 keep the 720-wide design every screen is laid out for; it is shown
  // whole, centred, with the screen's background extended above and below.
  const long width = std::lround(static_cast<double>(kDesignHeight) * frameWidth / frameHeight);
  setDesignSize(
      Size(static_cast<float>(std::max(width, long{kMinDesignWidth})), static_cast<float>(kDesignHeight)));
}

Size Director::getWinSize() const {
  return getDesignSize();
}

Rect Director::getVisibleRect() const {
  return currentViewport().visibleRect(getOutputSize());
}

void Director::setAnimationInterval(double seconds) {
  if (seconds > 0 && std::isfinite(seconds)) animationInterval_ = seconds;
}

bool Director::saveScreenshot(const std::string& pngPath) const {
  return screenshot_ && screenshot_(pngPath);
}

void Director::purge() {
  next_ = nullptr;
  if (RefPtr<Scene> old = std::move(running_)) {
    old->exitTree();
    old->cleanup();
  }
  InputFeed::reset();
  getEventDispatcher()->setInputSuspended(false);
  AutoreleasePool::getInstance()->drain();
  if (sceneLeft_) sceneLeft_();
  sceneLeftThisFrame_ = false;
  animating_ = true;
  ended_ = false;
  animationInterval_ = 1.0 / 60;
}

}  // namespace fw
