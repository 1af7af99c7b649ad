// Where the play screen and its result lead back to.
#pragma once

#include "framework/core/scene.h"

namespace play {

// A new scene of the stage selection when it is part of the game, else of the world selection,
// else of the home screen (the home screen alone when `home`); wrapped in the 0.2 s slide from
// the left. None only when no screen at all is registered.
fw::Scene* backToSelectionScene(bool home);

}  // namespace play
