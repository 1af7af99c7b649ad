// Opening, closing and reading SDL game controllers.
#include "framework/render/sdl_controllers.h"

#include <algorithm>

#include "framework/render/sdl_event_mapper.h"

namespace fw {
namespace {

using Button = EventController::Button;

// Turns SDL controller events into button presses and releases for an InputSink. handle() sends
// each event to a method that updates the state of one pad, found by its joystick instance id. For
// buttons, stick moves and releases, sync() then compares that state with what the sink was last
// told and sends just the differences. Because of this, the D-pad and the left stick can share the
// direction buttons without doubled presses or early releases.
bool buttonFor(Uint8 sdlButton, Button* button) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
      *button = Button::A;
      return true;
    case SDL_CONTROLLER_BUTTON_B:
      *button = Button::B;
      return true;
    case SDL_CONTROLLER_BUTTON_X:
      *button = Button::X;
      return true;
    case SDL_CONTROLLER_BUTTON_Y:
      *button = Button::Y;
      return true;
    case SDL_CONTROLLER_BUTTON_BACK:
      *button = Button::BACK;
      return true;
    case SDL_CONTROLLER_BUTTON_START:
      *button = Button::START;
      return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      *button = Button::LEFT_SHOULDER;
      return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      *button = Button::RIGHT_SHOULDER;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      *button = Button::DPAD_UP;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      *button = Button::DPAD_DOWN;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      *button = Button::DPAD_LEFT;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      *button = Button::DPAD_RIGHT;
      return true;
    default:
      return false;
  }
}

bool stickHolds(StickDirection::Direction d, Button b) {
  using D = StickDirection::Direction;
  return (d == D::Up && b == Button::DPAD_UP) || (d == D::Down && b == Button::DPAD_DOWN) ||
         (d == D::Left && b == Button::DPAD_LEFT) || (d == D::Right && b == Button::DPAD_RIGHT);
}

float axisFraction(Sint16 value) {
  // The negative side reaches one step further than the positive: -32768 / 32767 is slightly below
  // -1 and is clamped.
  return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

bool SdlControllers::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      added(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      removed(event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      button(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      axis(event.caxis.which, event.caxis.axis, event.caxis.value);
      return true;
    default:
      return false;
  }
}

int SdlControllers::freeNumber() const {
  int number = 0;
  // Tries 0, 1, 2 and so on until no pad has the number: with 0 and 2 in use the result is 1.
  while (std::any_of(pads_.begin(), pads_.end(),
                     [&](const auto& entry) { return entry.second.number == number; }))
    ++number;
  return number;
}

SdlControllers::Pad& SdlControllers::padFor(SDL_JoystickID id) {
  auto found = pads_.find(id);
  if (found != pads_.end()) return found->second;
  // The number must be chosen before pads_[id] inserts the new entry, whose default number 0 would
  // otherwise count as taken.
  const int number = freeNumber();
  Pad& pad = pads_[id];
  pad.number = number;
  return pad;
}

void SdlControllers::added(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  // The added event carries a device index, while the later events carry the instance id, so the
  // pad is stored under the id asked from the opened controller.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  Pad& pad = padFor(id);
  // The pad may exist already without a handle, since a button or axis event also creates it
  // through padFor(); it then keeps its number and receives the handle here.
  if (pad.controller) {
    SDL_GameControllerClose(controller);  // reported twice: keep the first handle
    return;
  }
  pad.controller = controller;
}

void SdlControllers::removed(SDL_JoystickID id) {
  auto found = pads_.find(id);
  if (found == pads_.end()) return;
  // Releases go out while the pad still has its number; after the erase nothing would be left to
  // tell the sink which buttons were down.
  releasePad(found->second);
  if (found->second.controller) SDL_GameControllerClose(found->second.controller);
  pads_.erase(found);
}

void SdlControllers::button(SDL_JoystickID id, Uint8 sdlButton, bool pressed) {
  Button b;
  // Buttons without a framework counterpart are dropped before padFor(), so they create no pad.
  if (!buttonFor(sdlButton, &b)) return;
  Pad& pad = padFor(id);
  if (pressed)
    pad.buttons.insert(b);
  else
    pad.buttons.erase(b);
  sync(pad);
}

void SdlControllers::axis(SDL_JoystickID id, Uint8 sdlAxis, Sint16 value) {
  if (sdlAxis != SDL_CONTROLLER_AXIS_LEFTX && sdlAxis != SDL_CONTROLLER_AXIS_LEFTY) return;
  Pad& pad = padFor(id);
  (sdlAxis == SDL_CONTROLLER_AXIS_LEFTX ? pad.stickX : pad.stickY) = axisFraction(value);
  // SDL reports one axis at a time, so the other one's last value is kept in the pad and both are
  // passed on together.
  pad.stick.update(pad.stickX, pad.stickY);
  sync(pad);
}

void SdlControllers::sync(Pad& pad) {
  for (int i = 0; i < EventController::kButtonCount; ++i) {
    const auto b = static_cast<Button>(i);
    // A direction is down while either source holds it: with D-pad left and stick left both held,
    // letting go of one leaves down true and sends nothing.
    const bool down = pad.buttons.count(b) > 0 || stickHolds(pad.stick.current(), b);
    const bool known = pad.sent.count(b) > 0;
    if (down == known) continue;
    if (down)
      pad.sent.insert(b);
    else
      pad.sent.erase(b);
    sink_->controllerButton(pad.number, b, down);
  }
}

// Empties the inputs but not sent, so that sync() finds every button the sink believes down and
// releases it. The handle and the number stay.
void SdlControllers::releasePad(Pad& pad) {
  pad.buttons.clear();
  pad.stick.reset();
  pad.stickX = pad.stickY = 0;
  sync(pad);
}

void SdlControllers::releaseAll() {
  for (auto& [id, pad] : pads_) releasePad(pad);
}

// The destructor comes through here and still sends releases, so the sink must outlive this
// object. Clearing pads_ makes a second call do nothing.
void SdlControllers::closeAll() {
  for (auto& [id, pad] : pads_) {
    releasePad(pad);
    if (pad.controller) SDL_GameControllerClose(pad.controller);
  }
  pads_.clear();
}

}  // namespace fw
