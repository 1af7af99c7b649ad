// Fixed-step frames, synthetic input and node lookup for the headless driver.
#include "framework/headless/headless_driver.h"

#include <cmath>

#include "framework/core/node.h"
#include "framework/core/scene.h"
#include "framework/input/input_feed.h"
#include "framework/runtime/application.h"
#include "framework/runtime/director.h"
#include "framework/runtime/transition.h"

namespace fw {
namespace {

// The scenes a running transition shows, which are not its children: the old one, then the new
// one (the order they are drawn in).
std::vector<Node*> transitionScenes(const Node* node) {
  std::vector<Node*> scenes;
  if (const auto* transition = dynamic_cast<const TransitionScene*>(node)) {
    if (Scene* out = transition->getOutScene()) scenes.push_back(out);
    if (Scene* in = transition->getInScene()) scenes.push_back(in);
  }
  return scenes;
}

// A node's tree; a transition lists its old and new scene before its own children.
JsonValue treeOf(const Node* node) {
  JsonValue tree = node->toJson();
  const std::vector<Node*> scenes = transitionScenes(node);
  if (scenes.empty()) return tree;
  JsonValue children = JsonValue::array();
  for (const Node* scene : scenes) children.push(treeOf(scene));
  const JsonValue& own = *tree.find("children");
  for (std::size_t i = 0; i < own.size(); ++i) children.push(own.at(i));
  tree.set("children", std::move(children));
  return tree;
}

}  // namespace

void HeadlessDriver::setFrameHooks(std::function<void()> before, std::function<void()> after) {
  beforeFrame_ = std::move(before);
  afterFrame_ = std::move(after);
}

void HeadlessDriver::step(int frames) {
  Director* director = Director::getInstance();
  for (int i = 0; i < frames; ++i) {
    if (background_ || !director->isAnimating() || director->isEnded()) continue;
    if (beforeFrame_) beforeFrame_();
    director->mainLoop(kFrameTime);
    if (afterFrame_) afterFrame_();
    ++framesRun_;
  }
}

void HeadlessDriver::advance(double seconds) {
  if (seconds <= 0) return;
  step(static_cast<int>(std::llround(seconds / kFrameTime)));
}

void HeadlessDriver::touchDown(const Vec2& design, int id) {
  InputFeed::touchDown(id, design);
}
void HeadlessDriver::touchMove(const Vec2& design, int id) {
  InputFeed::touchMove(id, design);
}
void HeadlessDriver::touchUp(const Vec2& design, int id) {
  InputFeed::touchUp(id, design);
}
void HeadlessDriver::touchCancel(const Vec2& design, int id) {
  InputFeed::touchCancel(id, design);
}
void HeadlessDriver::keyBack() {
  InputFeed::keyBack();
}

void HeadlessDriver::keyDown(EventKeyboard::KeyCode key) {
  InputFeed::keyDown(key);
}
void HeadlessDriver::keyUp(EventKeyboard::KeyCode key) {
  InputFeed::keyUp(key);
}
void HeadlessDriver::mouseDown(EventMouse::Button button, const Vec2& design) {
  InputFeed::mouseDown(button, design);
}
void HeadlessDriver::mouseMove(EventMouse::Button button, const Vec2& design) {
  InputFeed::mouseMove(button, design);
}
void HeadlessDriver::mouseUp(EventMouse::Button button, const Vec2& design) {
  InputFeed::mouseUp(button, design);
}
void HeadlessDriver::wheel(float notches, const Vec2& design) {
  InputFeed::mouseScroll(notches, design);
}
void HeadlessDriver::controllerButton(EventController::Button button, bool pressed, int controller) {
  InputFeed::controllerButton(controller, button, pressed);
}

void HeadlessDriver::tap(const Vec2& design, int id) {
  touchDown(design, id);
  step(1);
  touchUp(design, id);
  step(1);
}

void HeadlessDriver::keyPress(EventKeyboard::KeyCode key) {
  if (key == EventKeyboard::Back) {
    keyBack();
    step(1);
    return;
  }
  keyDown(key);
  step(1);
  keyUp(key);
  step(1);
}

void HeadlessDriver::controllerPress(EventController::Button button, int controller) {
  controllerButton(button, true, controller);
  step(1);
  controllerButton(button, false, controller);
  step(1);
}

void HeadlessDriver::background() {
  if (background_) return;
  background_ = true;
  Application::notifyDidEnterBackground();
}

void HeadlessDriver::foreground() {
  if (!background_) return;
  background_ = false;
  Application::notifyWillEnterForeground();
}

Scene* HeadlessDriver::runningScene() const {
  return Director::getInstance()->getRunningScene();
}

std::vector<Node*> HeadlessDriver::collect(const std::function<bool(const Node*)>& match,
                                           bool firstOnly) const {
  std::vector<Node*> found;
  std::function<bool(Node*)> walk = [&](Node* node) {
    if (match(node)) {
      found.push_back(node);
      if (firstOnly) return true;
    }
    for (Node* scene : transitionScenes(node))
      if (walk(scene)) return true;
    for (Node* child : node->getChildren())
      if (walk(child)) return true;
    return false;
  };
  if (Scene* scene = runningScene()) walk(scene);
  return found;
}

Node* HeadlessDriver::findByTag(int tag) const {
  auto found = collect([tag](const Node* n) { return n->getTag() == tag; }, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Node*> HeadlessDriver::findAllByTag(int tag) const {
  return collect([tag](const Node* n) { return n->getTag() == tag; }, false);
}

Node* HeadlessDriver::findByType(const std::string& typeName) const {
  auto found = collect([&](const Node* n) { return typeName == n->typeName(); }, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Node*> HeadlessDriver::findAllByType(const std::string& typeName) const {
  return collect([&](const Node* n) { return typeName == n->typeName(); }, false);
}

JsonValue HeadlessDriver::tree() const {
  Scene* scene = runningScene();
  return scene ? treeOf(scene) : JsonValue();
}

std::string HeadlessDriver::treeJson(int indent) const {
  return tree().dump(indent);
}

}  // namespace fw
