// Which game pad button a key or a controller button stands for on the play screen, and the ids
// the pad knows them by. Fingers hold pad buttons under their touch ids (0 and up); every key and
// every button of every controller has an id of its own below those, so releasing one never lets
// go of a button another one holds.
#pragma once

#include "framework/input/event.h"
#include "play/pad/pad_rules.h"

namespace play {

enum class PadInput { None, Top, Bottom, Left, Right, Fill, Cross };

// Arrows and W A S D move, Z and Space fill, X crosses.
PadInput padInputForKey(fw::EventKeyboard::KeyCode key);
// The D-pad (and the left stick, which arrives as the D-pad) moves, A fills, B crosses.
PadInput padInputForControllerButton(fw::EventController::Button button);

bool isDirection(PadInput input);
pad::Direction directionOf(PadInput input);
pad::MarkButton markOf(PadInput input);

int keySource(fw::EventKeyboard::KeyCode key);
int controllerSource(int controller, fw::EventController::Button button);

}  // namespace play
