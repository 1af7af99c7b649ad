/*
 * Builds the scene to go back to by trying screens in order, each only while the earlier ones gave
 * null, and wraps the first one found in a slide.
 */
#include "play/play_navigation.h"

#include "framework/runtime/transition.h"
#include "ui/screen_router.h"

namespace play {
namespace {
constexpr float kSlideSeconds = 0.2f;
}  // namespace

fw::Scene* backToSelectionScene(bool home) {
  fw::Scene* next = nullptr;
  if (!home) next = ui::createScreen(ScreenId::StageSelect);
  if (!next && !home) next = ui::createScreen(ScreenId::WorldSelect);
  if (!next) next = ui::createScreen(ScreenId::Home);
  return next ? fw::TransitionSlideInL::create(kSlideSeconds, next) : nullptr;
}

}  // namespace play
