// The key and controller bindings of the game pad.
#include "play/game_pad_bindings.h"

namespace play {

// Arrows and letters share one input, so W and the up arrow both give Top, yet keySource still
// numbers them apart.
PadInput padInputForKey(fw::EventKeyboard::KeyCode key) {
  using Key = fw::EventKeyboard::KeyCode;
  switch (key) {
    case Key::KEY_UP_ARROW:
    case Key::KEY_W:
      return PadInput::Top;
    case Key::KEY_DOWN_ARROW:
    case Key::KEY_S:
      return PadInput::Bottom;
    case Key::KEY_LEFT_ARROW:
    case Key::KEY_A:
      return PadInput::Left;
    case Key::KEY_RIGHT_ARROW:
    case Key::KEY_D:
      return PadInput::Right;
    case Key::KEY_Z:
    case Key::KEY_SPACE:
      return PadInput::Fill;
    case Key::KEY_X:
      return PadInput::Cross;
    default:
      return PadInput::None;
  }
}

PadInput padInputForControllerButton(fw::EventController::Button button) {
  using Button = fw::EventController::Button;
  switch (button) {
    case Button::DPAD_UP:
      return PadInput::Top;
    case Button::DPAD_DOWN:
      return PadInput::Bottom;
    case Button::DPAD_LEFT:
      return PadInput::Left;
    case Button::DPAD_RIGHT:
      return PadInput::Right;
    case Button::A:
      return PadInput::Fill;
    case Button::B:
      return PadInput::Cross;
    default:
      return PadInput::None;
  }
}

bool isDirection(PadInput input) {
  return input == PadInput::Top || input == PadInput::Bottom || input == PadInput::Left ||
         input == PadInput::Right;
}

// Top is also the answer for inputs that are no direction, such as Fill or None, so check
// isDirection first.
pad::Direction directionOf(PadInput input) {
  switch (input) {
    case PadInput::Bottom:
      return pad::Direction::Bottom;
    case PadInput::Left:
      return pad::Direction::Left;
    case PadInput::Right:
      return pad::Direction::Right;
    default:
      return pad::Direction::Top;
  }
}

// Directions give None, so a result other than None means the input is a mark button.
pad::MarkButton markOf(PadInput input) {
  if (input == PadInput::Fill) return pad::MarkButton::Fill;
  if (input == PadInput::Cross) return pad::MarkButton::Cross;
  return pad::MarkButton::None;
}

// Key code 26 gives -126. Codes from 0 to 9899 stay above -10000, clear of the numbers
// controllerSource gives for non-negative arguments.
int keySource(fw::EventKeyboard::KeyCode key) {
  return -100 - static_cast<int>(key);
}

// Each controller is shifted by 100: button value 5 gives -10005 on controller 0 and -10105 on
// controller 1. Numbers of different controllers stay distinct only while the button values span
// less than 100.
int controllerSource(int controller, fw::EventController::Button button) {
  return -10000 - controller * 100 - static_cast<int>(button);
}

}  // namespace play
