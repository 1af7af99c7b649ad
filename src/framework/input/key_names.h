// Names of keys and game-controller buttons, as scripts and logs write them: "left", "w",
// "space", "return", "escape" (the back key), "back"; "a", "start", "dpad_left", ...
#pragma once

#include <string>
#include <string_view>

#include "framework/input/event.h"

namespace fw {

// KEY_NONE for an unknown name. "escape" and "back" both name the back key; "enter" is "return".
EventKeyboard::KeyCode keyCodeFromName(std::string_view name);
// The name keyCodeFromName accepts for the key ("back" for the back key, "" for KEY_NONE).
const char* keyName(EventKeyboard::KeyCode key);
// The accepted key names, comma separated, for error messages.
std::string keyNameList();

// False for an unknown name.
bool controllerButtonFromName(std::string_view name, EventController::Button* button);
const char* controllerButtonName(EventController::Button button);
std::string controllerButtonNameList();

}  // namespace fw
