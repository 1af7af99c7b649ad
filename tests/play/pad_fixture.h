// The play fixture with the game pad's places on a 720 x 1280 screen: the four arms of the pad
// and its fill and cross buttons, fingers held on them, keys, controller buttons and right-button
// strokes through the headless driver, and a look at the pad's sprites.
#pragma once

#include <string>
#include <vector>

#include "framework/render/sprite.h"
#include "play/game_pad_controller.h"
#include "play_fixture.h"

namespace playtest {

// 13 picture cells; row 2 is empty.
inline const std::vector<std::string> kSmall = {
    "#.#.#", "#####", ".....", "##.##", "#....",
};

class PadTest : public PlayTest {
 protected:
  // Centres of the pad's touch areas (the pad at (cx - 188, 266), cx = 360) and its buttons.
  static constexpr fw::Vec2 kTop{172, 360}, kBottom{172, 172}, kLeft{78, 266}, kRight{266, 266};
  static constexpr fw::Vec2 kFill{462, 226}, kCross{632, 226};
  // The settings box's game-pad toggle on a 720 x 1280 window.
  static constexpr fw::Vec2 kPadToggle{448, 772.5f};

  // Opens the selected stage with the game pad setting as given.
  GameScene* openWithPad(bool pad);
  GamePadController* pad() const { return find<GamePadController>("GamePadController"); }
  int cursor() const { return game()->getSelectedCellIndex(); }

  void press(const fw::Vec2& at, int finger) {
    driver_.touchDown(at, finger);
    step();
  }
  void lift(const fw::Vec2& at, int finger) {
    driver_.touchUp(at, finger);
    step();
  }
  void tapWith(const fw::Vec2& at, int finger) {
    press(at, finger);
    lift(at, finger);
  }
  void key(fw::EventKeyboard::KeyCode k) { driver_.keyPress(k); }
  void keyDown(fw::EventKeyboard::KeyCode k) {
    driver_.keyDown(k);
    step();
  }
  void keyUp(fw::EventKeyboard::KeyCode k) {
    driver_.keyUp(k);
    step();
  }
  void button(fw::EventController::Button b) { driver_.controllerPress(b); }
  // Down on the first cell, a move to each further cell, up on the last, with the right button.
  void rightStroke(const std::vector<int>& cells);

  // The first sprite of the running scene showing the image, or none; the first one on screen.
  fw::Sprite* spriteOf(const std::string& image) const;
  fw::Sprite* shownSprite(const std::string& image) const;
  // Some sprite showing the image is on screen.
  bool shown(const std::string& image) const;
  int storedPadSetting() const;
};

}  // namespace playtest
