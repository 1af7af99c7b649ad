// SDL scancodes to framework keys: a key is named by its place on a US keyboard, so WASD and
// Z / X stay where the hand expects them whatever the layout prints on the keys.
#include "framework/render/sdl_event_mapper.h"

namespace fw {

EventKeyboard::KeyCode keyCodeForScancode(SDL_Scancode scancode) {
  using Key = EventKeyboard::KeyCode;
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::KEY_A) + (scancode - SDL_SCANCODE_A));
  // SDL orders the digit row 1 to 9, then 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::KEY_1) + (scancode - SDL_SCANCODE_1));
  switch (scancode) {
    case SDL_SCANCODE_0:
      return Key::KEY_0;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return Key::KEY_BACK;
    case SDL_SCANCODE_MENU:
    case SDL_SCANCODE_APPLICATION:
      return Key::KEY_MENU;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::KEY_ENTER;
    case SDL_SCANCODE_SPACE:
      return Key::KEY_SPACE;
    case SDL_SCANCODE_TAB:
      return Key::KEY_TAB;
    case SDL_SCANCODE_BACKSPACE:
      return Key::KEY_BACKSPACE;
    case SDL_SCANCODE_LEFT:
      return Key::KEY_LEFT_ARROW;
    case SDL_SCANCODE_RIGHT:
      return Key::KEY_RIGHT_ARROW;
    case SDL_SCANCODE_UP:
      return Key::KEY_UP_ARROW;
    case SDL_SCANCODE_DOWN:
      return Key::KEY_DOWN_ARROW;
    case SDL_SCANCODE_PAGEUP:
      return Key::KEY_PAGE_UP;
    case SDL_SCANCODE_PAGEDOWN:
      return Key::KEY_PAGE_DOWN;
    case SDL_SCANCODE_HOME:
      return Key::KEY_HOME;
    case SDL_SCANCODE_END:
      return Key::KEY_END;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
      return Key::KEY_CTRL;
    default:
      return Key::KEY_NONE;
  }
}

}  // namespace fw
