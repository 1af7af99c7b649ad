// Actions: timed changes of a node run by the action manager. Interval actions map a normalised
// time t in [0, 1] to the node's state; composite actions (sequence, spawn, repeat) derive their
// children's times from their own, so a long sequence of short steps never drifts: each step
// starts exactly where the previous one ended, and every action ends exactly at its target.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "framework/core/geometry.h"
#include "framework/core/ref.h"

namespace fw {

class Node;

class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  virtual void startWithTarget(Node* target) { target_ = target; }
  // Ends the action where it is; the target is forgotten.
  virtual void stop() { target_ = nullptr; }
  // Advances by dt seconds of frame time.
  virtual void step(float dt) = 0;
  virtual bool isDone() const = 0;
  Node* getTarget() const { return target_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Node* target_ = nullptr;

 private:
  int tag_ = INVALID_TAG;
};

// An action with a known duration whose state at normalised time t is update(t).
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  // Sets the state at normalised time t (0 start, 1 end). Called with 1 exactly once at the end.
  virtual void update(float t) {}

 protected:
  explicit FiniteTimeAction(float duration) : duration_(duration > 0 ? duration : 0) {}
  float duration_;
};

// Happens at once: the first step runs it.
class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }
  void update(float t) override;

 protected:
  ActionInstant() : FiniteTimeAction(0) {}
  virtual void execute() = 0;

 private:
  bool executed_ = false;
  bool done_ = false;
};

// Runs over its duration. The first step after starting shows the start state; each later step
// adds the frame time.
class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  double getElapsed() const { return elapsed_; }

 protected:
  explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

 private:
  double elapsed_ = 0;
  bool firstTick_ = true;
};

class DelayTime : public ActionInterval {
  friend struct fw::CreateAccess;

 public:
  static DelayTime* create(float duration);

 private:
  explicit DelayTime(float d) : ActionInterval(d) {}
};

class MoveTo : public ActionInterval {
  friend struct fw::CreateAccess;

 public:
  static MoveTo* create(float duration, const Vec2& position);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  MoveTo(float d, const Vec2& end) : ActionInterval(d), end_(end) {}
  Vec2 start_, end_;
};

class MoveBy : public MoveTo {
  friend struct fw::CreateAccess;

 public:
  static MoveBy* create(float duration, const Vec2& delta);
  void startWithTarget(Node* target) override;

 private:
  MoveBy(float d, const Vec2& delta) : MoveTo(d, Vec2()), delta_(delta) {}
  Vec2 delta_;
};

class ScaleTo : public ActionInterval {
  friend struct fw::CreateAccess;

 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  ScaleTo(float d, float sx, float sy) : ActionInterval(d), endX_(sx), endY_(sy) {}
  float startX_ = 1, startY_ = 1, endX_, endY_;
};

class ScaleBy : public ScaleTo {
  friend struct fw::CreateAccess;

 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;

 private:
  ScaleBy(float d, float sx, float sy) : ScaleTo(d, sx, sy), byX_(sx), byY_(sy) {}
  float byX_, byY_;
};

class RotateBy : public ActionInterval {
  friend struct fw::CreateAccess;

 public:
  static RotateBy* create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  RotateBy(float d, float degrees) : ActionInterval(d), by_(degrees) {}
  float by_, start_ = 0;
};

// Turns the shorter way round to an absolute angle.
class RotateTo : public ActionInterval {
  friend struct fw::CreateAccess;

 public:
  static RotateTo* create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  RotateTo(float d, float degrees) : ActionInterval(d), end_(degrees) {}
  float end_, start_ = 0, delta_ = 0;
};

class FadeTo : public ActionInterval {
  friend struct fw::CreateAccess;

 public:
  static FadeTo* create(float duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  FadeTo(float d, uint8_t opacity) : ActionInterval(d), end_(opacity) {}
  uint8_t start_ = 255, end_;
};

class FadeIn : public FadeTo {
  friend struct fw::CreateAccess;

 public:
  static FadeIn* create(float duration);

 private:
  explicit FadeIn(float d) : FadeTo(d, 255) {}
};

class FadeOut : public FadeTo {
  friend struct fw::CreateAccess;

 public:
  static FadeOut* create(float duration);

 private:
  explicit FadeOut(float d) : FadeTo(d, 0) {}
};

// Runs its actions one after another.
class Sequence : public ActionInterval {
  friend struct fw::CreateAccess;

 public:
  template <class... Actions>
  static Sequence* create(Actions*... actions) {
    return createWithArray({static_cast<FiniteTimeAction*>(actions)...});
  }
  // Null entries are skipped.
  static Sequence* createWithArray(const std::vector<FiniteTimeAction*>& actions);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  explicit Sequence(const std::vector<FiniteTimeAction*>& actions);
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<double> ends_;  // end time of each action in seconds from the start
  std::size_t current_ = 0;
  bool currentStarted_ = false;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
  friend struct fw::CreateAccess;

 public:
  template <class... Actions>
  static Spawn* create(Actions*... actions) {
    return createWithArray({static_cast<FiniteTimeAction*>(actions)...});
  }
  static Spawn* createWithArray(const std::vector<FiniteTimeAction*>& actions);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  explicit Spawn(const std::vector<FiniteTimeAction*>& actions);
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<bool> finished_;
};

// Runs an action `times` times in a row.
class Repeat : public ActionInterval {
  friend struct fw::CreateAccess;

 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  Repeat(FiniteTimeAction* action, unsigned times);
  RefPtr<FiniteTimeAction> inner_;
  unsigned times_;
  unsigned completed_ = 0;
};

// Runs an action again and again until stopped; the time left over at the end of one run starts
// the next.
class RepeatForever : public Action {
  friend struct fw::CreateAccess;

 public:
  static RepeatForever* create(ActionInterval* action);
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override { return false; }

 private:
  explicit RepeatForever(ActionInterval* action) : inner_(action) {}
  RefPtr<ActionInterval> inner_;
};

class CallFunc : public ActionInstant {
  friend struct fw::CreateAccess;

 public:
  static CallFunc* create(std::function<void()> fn);

 private:
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
  void execute() override;
  std::function<void()> fn_;
};

// Calls back with the node running the action.
class CallFuncN : public ActionInstant {
  friend struct fw::CreateAccess;

 public:
  static CallFuncN* create(std::function<void(Node*)> fn);

 private:
  explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
  void execute() override;
  std::function<void(Node*)> fn_;
};

// Removes the node from its parent (with cleanup unless told otherwise).
class RemoveSelf : public ActionInstant {
  friend struct fw::CreateAccess;

 public:
  static RemoveSelf* create(bool cleanup = true);

 private:
  explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
  void execute() override;
  bool cleanup_;
};

class Show : public ActionInstant {
  friend struct fw::CreateAccess;

 public:
  static Show* create();

 private:
  void execute() override;
};

class Hide : public ActionInstant {
  friend struct fw::CreateAccess;

 public:
  static Hide* create();

 private:
  void execute() override;
};

// The time curves an eased action can run on. Each maps 0 to 0 and 1 to exactly 1.
enum class EaseCurve {
  ExponentialIn,
  ExponentialOut,
  SineIn,
  SineOut,
  SineInOut,
  ElasticOut,  // overshoots and settles like a spring
};

// Runs an interval action on a warped time curve, so it finishes exactly at its target however
// the float arithmetic rounds in between.
class Ease : public ActionInterval {
  friend struct fw::CreateAccess;

 public:
  // For ElasticOut, `period` is the length of one swing in normalised time (0.3 when not above
  // zero); the other curves ignore it. None when there is no action.
  static Ease* create(EaseCurve curve, ActionInterval* action, float period = 0.3f);
  // The curve's value at t in 0..1.
  static float at(EaseCurve curve, float t, float period = 0.3f);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  ActionInterval* getInnerAction() const { return inner_; }

 private:
  Ease(EaseCurve curve, ActionInterval* action, float period);

  RefPtr<ActionInterval> inner_;
  EaseCurve curve_;
  float period_;
};

}  // namespace fw
