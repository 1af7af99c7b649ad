// Transition timing and the slide and fade transitions.
#include "framework/runtime/transition.h"

#include <algorithm>
#include <cmath>

#include "framework/core/design_size.h"
#include "framework/runtime/director.h"

namespace fw {
namespace {

constexpr double kEpsilon = 1e-6;

}  // namespace

bool TransitionScene::initWithDuration(float duration, Scene* inScene) {
  if (!inScene || !Scene::init()) return false;
  duration_ = std::max(0.0f, duration);
  inScene_ = inScene;
  return true;
}

void TransitionScene::begin(Scene* outScene) {
  outScene_ = outScene;
  enterTree();
  // A transition onto the scene that already runs (a fade to hide a rebuild) keeps it running.
  if (outScene_ && outScene_ != inScene_) outScene_->exitTransitionDidStartTree();
  inScene_->enterTree();
  apply(0);
  scheduleUpdate();
}

void TransitionScene::update(float dt) {
  if (finished_) return;
  elapsed_ += dt;
  if (elapsed_ + kEpsilon >= duration_) {
    finish();
    return;
  }
  apply(static_cast<float>(elapsed_ / duration_));
}

void TransitionScene::finish() {
  if (finished_) return;
  finished_ = true;
  RefPtr<TransitionScene> keep(this);
  apply(1);
  inScene_->setPosition(Vec2());
  inScene_->setVisible(true);
  if (RefPtr<Scene> old = std::move(outScene_); old && old != inScene_) {
    old->exitTree();
    old->cleanup();
    old->setPosition(Vec2());
  }
  Director::getInstance()->transitionFinished(this, inScene_);
}

void TransitionScene::onExit() {
  // Torn down before the end (the director purged): both scenes leave with it.
  if (finished_) return;
  finished_ = true;
  for (Scene* scene : {outScene_.get(), inScene_.get()}) {
    if (!scene) continue;
    scene->exitTree();
    scene->cleanup();
  }
}

void TransitionScene::visit(RenderTarget* target, const AffineTransform& parentToWorld) {
  if (!finished_) drawScenes(target, parentToWorld);
  Scene::visit(target, parentToWorld);
}

void TransitionScene::drawScenes(RenderTarget* target, const AffineTransform& parentToWorld) {
  if (outScene_) outScene_->visit(target, parentToWorld);
  inScene_->visit(target, parentToWorld);
}

// --- slides ------------------------------------------------------------------------------

TransitionSlideInL* TransitionSlideInL::create(float duration, Scene* scene) {
  return createAutoreleased<TransitionSlideInL>(&TransitionSlideInL::initWithDuration, duration, scene);
}

TransitionSlideInR* TransitionSlideInR::create(float duration, Scene* scene) {
  return createAutoreleased<TransitionSlideInR>(&TransitionSlideInR::initWithDuration, duration, scene);
}

void TransitionSlideInL::apply(float progress) {
  float width = getDesignSize().width;
  float offset = side() * width * progress;
  inScene_->setPosition(Vec2(-side() * width + offset, 0));
  if (outScene_) outScene_->setPosition(Vec2(offset, 0));
}

// --- fade --------------------------------------------------------------------------------

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
  return createAutoreleased<TransitionFade>(&TransitionFade::initWithColor, duration, scene, color);
}

bool TransitionFade::initWithColor(float duration, Scene* scene, const Color3B& color) {
  if (!initWithDuration(duration, scene)) return false;
  curtain_ = LayerColor::create(Color4B(color, 0));
  addChild(curtain_);
  return true;
}

void TransitionFade::apply(float progress) {
  // Up to the midpoint the curtain closes over the old scene; after it, it opens on the new one.
  showingNew_ = progress >= 0.5f;
  float cover = showingNew_ ? (1.0f - progress) * 2.0f : progress * 2.0f;
  curtain_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(cover, 0.0f, 1.0f) * 255.0f)));
}

void TransitionFade::drawScenes(RenderTarget* target, const AffineTransform& parentToWorld) {
  Scene* shown = showingNew_ ? inScene_.get() : outScene_.get();
  if (shown) shown->visit(target, parentToWorld);
}

}  // namespace fw
