// SdlControllers: SDL game controllers as framework controller buttons. A controller is opened
// when SDL reports it (SDL reports those plugged in before the start as well) and gets the lowest
// free small number; its D-pad and its left stick (read by StickDirection) are the four direction
// buttons, a direction being down while either holds it; unplugging releases what it held.
#pragma once

#include <SDL.h>

#include <map>
#include <set>

#include "framework/input/event.h"
#include "framework/input/stick_direction.h"

namespace fw {

class InputSink;

class SdlControllers {
 public:
  explicit SdlControllers(InputSink* sink) : sink_(sink) {}
  ~SdlControllers() { closeAll(); }
  SdlControllers(const SdlControllers&) = delete;
  SdlControllers& operator=(const SdlControllers&) = delete;

  // True when the event was a controller event (handled here).
  bool handle(const SDL_Event& event);
  // Releases every button that is down (the window lost the focus: SDL stops reporting).
  void releaseAll();
  // Releases and closes every controller.
  void closeAll();
  std::size_t connectedCount() const { return pads_.size(); }

 private:
  struct Pad {
    int number = 0;
    SDL_GameController* controller = nullptr;   // null when SDL opened it elsewhere
    std::set<EventController::Button> buttons;  // as reported, before merging the stick
    std::set<EventController::Button> sent;     // down as far as the sink knows
    StickDirection stick;
    float stickX = 0, stickY = 0;
  };

  void added(int deviceIndex);
  void removed(SDL_JoystickID id);
  void button(SDL_JoystickID id, Uint8 sdlButton, bool pressed);
  void axis(SDL_JoystickID id, Uint8 sdlAxis, Sint16 value);
  Pad& padFor(SDL_JoystickID id);
  int freeNumber() const;
  // Sends the edges between what the sink knows and what pad's buttons and stick hold now.
  void sync(Pad& pad);
  void releasePad(Pad& pad);

  InputSink* sink_;
  std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace fw
