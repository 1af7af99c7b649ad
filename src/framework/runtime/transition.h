// Scene transitions: a transition scene runs in place of the new scene for its duration, draws
// the old and the new scene as it animates them, then hands the new scene to the director.
// The old scene keeps running (its actions and callbacks go on) until the end; then it exits and
// is cleaned up. The new scene enters when the transition begins and is told that the transition
// finished at the end.
#pragma once

#include "framework/core/layer.h"
#include "framework/core/ref.h"
#include "framework/core/scene.h"

namespace fw {

class TransitionScene : public Scene {
 public:
  const char* typeName() const override { return "TransitionScene"; }
  Scene* getInScene() const { return inScene_.get(); }
  Scene* getOutScene() const { return outScene_.get(); }
  float getDuration() const { return duration_; }
  bool isFinished() const { return finished_; }

  // Director: the transition becomes the running scene, in place of outScene (may be null).
  void begin(Scene* outScene);
  // Ends the animation now: the old scene exits, the new one runs.
  void finish();

  void update(float dt) override;
  void visit(RenderTarget* target, const AffineTransform& parentToWorld) override;
  void onExit() override;

 protected:
  // Scene::init(), then the duration and the new scene; false without a new scene.
  bool initWithDuration(float duration, Scene* inScene);
  // Places the scenes for progress 0..1 (1 is the end state).
  virtual void apply(float progress) = 0;
  // Draws the scenes; by default the old one under the new one.
  virtual void drawScenes(RenderTarget* target, const AffineTransform& parentToWorld);

  RefPtr<Scene> inScene_, outScene_;
  float duration_ = 0;
  double elapsed_ = 0;
  bool finished_ = false;
};

// The new scene slides in from the left edge, pushing the old one out to the right.
class TransitionSlideInL : public TransitionScene {
 public:
  static TransitionSlideInL* create(float duration, Scene* scene);
  const char* typeName() const override { return "TransitionSlideInL"; }

 protected:
  void apply(float progress) override;
  // +1 when the new scene comes from the left, -1 from the right.
  virtual float side() const { return 1; }
};

// The new scene slides in from the right edge, pushing the old one out to the left.
class TransitionSlideInR : public TransitionSlideInL {
 public:
  static TransitionSlideInR* create(float duration, Scene* scene);
  const char* typeName() const override { return "TransitionSlideInR"; }

 protected:
  float side() const override { return -1; }
};

// Fades the old scene out to a colour (black by default) and the new one in from it, each in
// half the duration.
class TransitionFade : public TransitionScene {
 public:
  static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
  const char* typeName() const override { return "TransitionFade"; }

 protected:
  void apply(float progress) override;
  void drawScenes(RenderTarget* target, const AffineTransform& parentToWorld) override;

 private:
  bool initWithColor(float duration, Scene* scene, const Color3B& color);
  RefPtr<LayerColor> curtain_;
  bool showingNew_ = false;
};

}  // namespace fw
