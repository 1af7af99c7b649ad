// GamePadController: the play screen's game pad and desktop controls, as an invisible child node
// of the GameScene it serves (its listeners live and die with the screen).
//
// The pad: four direction buttons move a cursor over the grid and the fill and cross buttons mark
// the cursor cell, also while the cursor moves with one held (the rules are pad::PadRules). Its
// sprites are built the first time pad mode is shown and detached, not destroyed, in touch mode.
//
// The desktop: arrow keys and W A S D, Z or Space, X, and a controller's D-pad (or left stick), A
// and B press the same pad buttons a finger does. In touch mode the first of them shows the
// cursor on the board without the on-screen pad, and a touch on the board hides it again. A
// right-button stroke is a stroke in cross mode whatever the mode buttons show. Start opens (and
// closes) the settings box during a play. Ctrl+Z and the controller's X undo a stroke, Ctrl+Y and
// Y redo it.
//
// Input is taken only while a finger on the board would be: the play runs (or colour painting
// takes strokes), no popup or cover is up, no stroke is being drawn. Whatever stops the play
// (a pause, the end, a tutorial message) lets go of every held button, so no repeat runs on
// under a popup and no button stays held by a release that was never seen.
#pragma once

#include "framework/core/node.h"
#include "framework/core/ref.h"
#include "framework/input/event.h"
#include "framework/input/event_listener.h"
#include "framework/input/touch.h"
#include "play/game_pad_bindings.h"
#include "play/pad/pad_rules.h"
#include "play/pad_host.h"

class GamePadController : public fw::Node {
 public:
  // The touch id the right-button stroke goes by.
  static constexpr int kRightStrokeTouchId = -2;
  static constexpr const char* kPadSound = "sounds/FX/Pad_01.mp3";

  // A controller serving `host`; the host adds it to its screen as a child.
  static GamePadController* create(PadHost* host);
  using fw::Node::init;
  bool init(PadHost* host);

  // ---- The pad (game_pad_controller.cpp)
  void pressDirection(pad::Direction direction, int source);
  void pressMark(pad::MarkButton button, int source);
  void release(int source);
  // Lets go of every held button: flags and ids cleared, highlights hidden, buttons unpressed.
  void releaseAll();
  // One step of the cursor in `direction` now, a repeated one (no wrap) when `repeating`.
  void stepOnce(pad::Direction direction, bool repeating);
  bool acceptsInput() const;
  const pad::PadRules& rules() const { return rules_; }

  // ---- The pad's look (game_pad_view.cpp)
  void updateUI(bool pad);
  // Row and column highlights on the cell; the cursor frame too while the cursor is shown.
  void showCursor(int index);
  int padDirectionAt(fw::Touch* touch) const;
  void padTouchesBegan(const std::vector<fw::Touch*>& touches);
  void padTouchesEnded(const std::vector<fw::Touch*>& touches);
  bool isCursorShown() const;

  // ---- Keys, controllers and the mouse (game_pad_desktop.cpp)
  bool isKeyCursorShown() const { return keyCursorShown_; }
  void hideKeyCursor();
  bool isRightStrokeActive() const { return rightStroke_ != nullptr; }
  void cancelRightStroke();

  const char* typeName() const override { return "GamePadController"; }

 private:
  struct SavedStroke {
    bool drawMode = true;
    bool padEnabled = false;
    int cursor = -1;
  };

  // game_pad_controller.cpp
  void applyStep(const pad::Step& step);
  void markCursorCell();
  // The cells marked since the mark button went down, shown by the cursor (0: none held).
  void showHoldLength(int cells);
  void repeatTick(float dt);
  void startRepeat();
  void stopRepeat();
  void syncSceneFields();
  void adoptExternalReset();
  int cursorCell() const;
  int side() const;
  // game_pad_view.cpp
  void showTouchLayout();
  void showPadLayout();
  void ensurePadSprites();
  void attachCursor();
  void detachCursor();
  void showHighlight(pad::Direction direction);
  void hideHighlights();
  void setPadButtonImages(pad::MarkButton pressed);
  // game_pad_desktop.cpp
  void addDesktopListeners();
  void onKeyPressed(fw::EventKeyboard::KeyCode key);
  void onKeyReleased(fw::EventKeyboard::KeyCode key);
  void onButtonPressed(int controller, fw::EventController::Button button);
  void onButtonReleased(int controller, fw::EventController::Button button);
  void pressInput(play::PadInput input, int source);
  void showKeyCursor();
  bool onTouchBeganFirst(fw::Touch* touch);
  void toggleSettings();
  void stepHistory(bool redo);
  bool strokeAllowed() const;
  void beginRightStroke(const fw::Vec2& at);
  void moveRightStroke(const fw::Vec2& at);
  void endRightStroke(const fw::Vec2& at, bool apply);
  void finishRightStroke();

  play::PlayState& state() { return host_->padState(); }
  const play::PlayState& state() const { return host_->padState(); }
  play::PlayInput& input() { return host_->padInput(); }
  const play::PlayInput& input() const { return host_->padInput(); }
  PadHost::PadNodes& nodes() const { return host_->padNodes(); }

  PadHost* host_ = nullptr;  // the parent screen; it outlives this child's callbacks
  pad::PadRules rules_;
  bool keyCursorShown_ = false;
  bool ctrlHeld_ = false;
  int holdCells_ = 0;
  int keyCursorCell_ = 0;
  fw::RefPtr<fw::Touch> rightStroke_;
  SavedStroke saved_;
  fw::RefPtr<fw::EventListenerKeyboard> keyListener_;
  fw::RefPtr<fw::EventListenerController> controllerListener_;
  fw::RefPtr<fw::EventListenerMouse> mouseListener_;
  fw::RefPtr<fw::EventListenerTouchOneByOne> touchListener_;
};
