// The moment after a clear: the grid lines, the crosses and the stroke's feedback fade and the
// picture stands alone for a moment, with its own sound, before the colour question or the
// result. A tap (or the back key) skips to what follows.
#include <functional>
#include <utility>

#include "framework/core/actions.h"
#include "play/game_scene.h"
#include "records/pxl_sound.h"
#include "ui/cover_layer.h"

namespace {
constexpr const char* kRevealSound = "sounds/FX/Reveal.mp3";
constexpr float kFadeSeconds = 0.5f;
constexpr float kRevealSeconds = 1.3f;  // the whole reveal, fade included
constexpr const char* kRevealKey = "GameScene.reveal";

// The cover under the reveal: swallows every touch and takes the first as "skip".
class RevealCover : public CoverLayer {
 public:
  static RevealCover* create(std::function<void()> onTap) {
    RevealCover* cover = fw::createAutoreleased<RevealCover>();
    if (cover) cover->onTap_ = std::move(onTap);
    return cover;
  }
  bool onTouchBegan(fw::Touch*, fw::Event*) override {
    if (onTap_) {
      // Cleared first: what the tap leads to may remove this cover.
      std::function<void()> tap = std::move(onTap_);
      onTap_ = nullptr;
      tap();
    }
    return true;
  }
  const char* typeName() const override { return "RevealCover"; }

 private:
  std::function<void()> onTap_;
};

void fadeOut(fw::Node* node) {
  if (!node) return;
  node->stopAllActions();
  node->runAction(fw::FadeOut::create(kFadeSeconds));
}

void hideNow(fw::Node* node) {
  if (!node) return;
  node->stopAllActions();
  node->setOpacity(0);
}
}  // namespace

void GameScene::startClearReveal() {
  _revealing = true;
  hideStrokeFeedback();
  setMenuEnabled(false);
  forEachRevealFading(fadeOut);
  if (RevealCover* cover = RevealCover::create([this] { finishClearReveal(); }))
    addChild(cover, kCoverLayerZOrder, kRevealCoverTag);
  pxlSound::getInstance()->playEffect(kRevealSound, 0);
  scheduleOnce([this](float) { finishClearReveal(); }, kRevealSeconds, kRevealKey);
}

void GameScene::finishClearReveal() {
  if (!_revealing) return;
  _revealing = false;
  if (isScheduled(kRevealKey)) unschedule(kRevealKey);
  forEachRevealFading(hideNow);
  removeChildByTag(kRevealCoverTag, true);
  setMenuEnabled(true);
  onStageCleared();
}

void GameScene::forEachRevealFading(void (*action)(fw::Node*)) {
  action(_gridLines.get());
  for (fw::RefPtr<fw::Node>& mark : _markNodes) {
    if (!mark || mark->getParent() != _board.get()) continue;
    if (mark->getName() == kCrossName || mark->getName() == kWrongName) action(mark.get());
  }
}
