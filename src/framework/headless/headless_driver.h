// HeadlessDriver: runs the director without a window in fixed frames of 1/60 s, injects touches
// at design points, keys, the right and middle mouse buttons, the wheel and game-controller
// buttons, sends the application to the background and back, finds nodes of
// the running scene by tag or type, and dumps the running scene as JSON; during a transition both
// scenes it shows count as part of the running scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/geometry.h"
#include "framework/core/json.h"
#include "framework/input/event.h"

namespace fw {

class Node;
class Scene;

class HeadlessDriver {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  // Called around every frame (a backend's begin/end of frame, for instance).
  void setFrameHooks(std::function<void()> before, std::function<void()> after);

  // Runs frames; none run while in the background or while the director's animation is stopped
  // (the time simply passes, as on a phone).
  void step(int frames = 1);
  // Runs seconds x 60 frames, rounded to the nearest frame.
  void advance(double seconds);
  unsigned long long framesRun() const { return framesRun_; }

  // Queued; delivered at the start of the next frame.
  void touchDown(const Vec2& design, int id = 0);
  void touchMove(const Vec2& design, int id = 0);
  void touchUp(const Vec2& design, int id = 0);
  void touchCancel(const Vec2& design, int id = 0);
  void keyBack();
  void keyDown(EventKeyboard::KeyCode key);
  void keyUp(EventKeyboard::KeyCode key);
  void mouseDown(EventMouse::Button button, const Vec2& design);
  void mouseMove(EventMouse::Button button, const Vec2& design);
  void mouseUp(EventMouse::Button button, const Vec2& design);
  // Wheel notches (up positive) with the pointer at `design`.
  void wheel(float notches, const Vec2& design);
  void controllerButton(EventController::Button button, bool pressed, int controller = 0);
  // Down, one frame, up, one frame: the release has been handled when it returns.
  void tap(const Vec2& design, int id = 0);
  // The back key is pressed and released in one frame; any other key as a tap.
  void keyPress(EventKeyboard::KeyCode key);
  // Down, one frame, up, one frame.
  void controllerPress(EventController::Button button, int controller = 0);

  // The application object's background and foreground hooks (when there is one).
  void background();
  void foreground();
  bool isInBackground() const { return background_; }

  Scene* runningScene() const;
  // Depth first, in draw order, the running scene itself included; while a transition runs, its
  // old and then its new scene come before its own children. Null / empty when none.
  Node* findByTag(int tag) const;
  std::vector<Node*> findAllByTag(int tag) const;
  Node* findByType(const std::string& typeName) const;
  std::vector<Node*> findAllByType(const std::string& typeName) const;

  // The running scene's tree (null when no scene runs yet). A transition's children are its old
  // scene, its new scene, then its own children (a fade's curtain).
  JsonValue tree() const;
  std::string treeJson(int indent = 2) const;

 private:
  std::vector<Node*> collect(const std::function<bool(const Node*)>& match, bool firstOnly) const;

  std::function<void()> beforeFrame_, afterFrame_;
  unsigned long long framesRun_ = 0;
  bool background_ = false;
};

}  // namespace fw
