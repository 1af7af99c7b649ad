// The name tables of keys and controller buttons.
#include "framework/input/key_names.h"

namespace fw {
namespace {

using Key = EventKeyboard::KeyCode;
using Button = EventController::Button;

struct KeyEntry {
  const char* name;
  Key key;
};

// The first entry of a key is its own name; later entries are aliases.
constexpr KeyEntry kKeys[] = {
    {"back", Key::KEY_BACK},         {"escape", Key::KEY_BACK},         {"menu", Key::KEY_MENU},
    {"return", Key::KEY_ENTER},      {"enter", Key::KEY_ENTER},         {"space", Key::KEY_SPACE},
    {"tab", Key::KEY_TAB},           {"backspace", Key::KEY_BACKSPACE}, {"left", Key::KEY_LEFT_ARROW},
    {"right", Key::KEY_RIGHT_ARROW}, {"up", Key::KEY_UP_ARROW},         {"down", Key::KEY_DOWN_ARROW},
    {"pageup", Key::KEY_PAGE_UP},    {"pagedown", Key::KEY_PAGE_DOWN},  {"home", Key::KEY_HOME},
    {"end", Key::KEY_END},           {"ctrl", Key::KEY_CTRL},
};

constexpr const char* kButtonNames[EventController::kButtonCount] = {
    "a",       "b",         "x",         "y",         "back", "start", "left_shoulder", "right_shoulder",
    "dpad_up", "dpad_down", "dpad_left", "dpad_right"};

// Letters and digits are named by their character.
Key characterKey(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::KEY_A) + (c - 'a'));
  if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::KEY_0) + (c - '0'));
  return Key::KEY_NONE;
}

}  // namespace

EventKeyboard::KeyCode keyCodeFromName(std::string_view name) {
  if (name.size() == 1) return characterKey(name[0]);
  for (const KeyEntry& entry : kKeys)
    if (name == entry.name) return entry.key;
  return Key::KEY_NONE;
}

const char* keyName(EventKeyboard::KeyCode key) {
  static constexpr const char* kCharacters[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "b",
                                                "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n",
                                                "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
  const int code = static_cast<int>(key);
  if (code >= static_cast<int>(Key::KEY_0) && code <= static_cast<int>(Key::KEY_Z))
    return kCharacters[code - static_cast<int>(Key::KEY_0)];
  for (const KeyEntry& entry : kKeys)
    if (entry.key == key) return entry.name;
  return "";
}

std::string keyNameList() {
  std::string list = "left, right, up, down, a to z, 0 to 9";
  for (const KeyEntry& entry : kKeys) {
    const Key key = entry.key;
    if (key == Key::KEY_LEFT_ARROW || key == Key::KEY_RIGHT_ARROW || key == Key::KEY_UP_ARROW ||
        key == Key::KEY_DOWN_ARROW)
      continue;
    list += ", ";
    list += entry.name;
  }
  return list;
}

bool controllerButtonFromName(std::string_view name, EventController::Button* button) {
  for (int i = 0; i < EventController::kButtonCount; ++i) {
    if (name == kButtonNames[i]) {
      *button = static_cast<Button>(i);
      return true;
    }
  }
  return false;
}

const char* controllerButtonName(EventController::Button button) {
  const int i = static_cast<int>(button);
  return i >= 0 && i < EventController::kButtonCount ? kButtonNames[i] : "";
}

std::string controllerButtonNameList() {
  std::string list;
  for (const char* name : kButtonNames) {
    if (!list.empty()) list += ", ";
    list += name;
  }
  return list;
}

}  // namespace fw
