// Opens screens by name. The selection screens, the shop, the tutorial and the play screen live in
// libraries that cannot link each other in both directions (stage selection opens the play
// screen; the play screen's result goes back to stage selection), so each library registers
// the screens it owns and callers ask for them here.
#pragma once

#include "framework/core/scene.h"

enum class ScreenId {
  Home,
  WorldSelect,
  StageSelect,
  Play,
  Shop,
  Tutorial,
  TutorialPlay,
};

namespace ui {

// Makes a new scene holding one screen; the scene is autoreleased like any other create().
using ScreenFactory = fw::Scene* (*)();

// Registers (or replaces) the factory of one screen.
void registerScreen(ScreenId id, ScreenFactory factory);

// True when a factory is registered for `id`.
bool hasScreen(ScreenId id);

// A new scene for `id`, or none when no factory is registered or it failed.
fw::Scene* createScreen(ScreenId id);

}  // namespace ui
