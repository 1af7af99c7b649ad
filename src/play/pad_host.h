// PadHost: what the play screen lets its game pad controller see and do. The controller reads and
// writes the play's state and input, draws with the pad's nodes the screen keeps for it and asks
// the screen for the few things only the screen can do (apply a stroke, lay out its buttons,
// open the settings); it never reaches into the screen's own fields.
#pragma once

#include <array>

#include "framework/core/node.h"
#include "framework/core/ref.h"
#include "framework/input/touch.h"
#include "framework/render/sprite.h"
#include "play/logic/board_geometry.h"
#include "play/logic/play_state.h"

class PadHost {
 public:
  static constexpr int kPadDirections = 4;
  static constexpr int kPadButtonZOrder = 100;   // on the screen
  static constexpr int kPadCursorZOrder = 2000;  // on the board

  // The pad's own nodes. The screen keeps them (its mark buttons are built with the screen, the
  // rest by the controller the first time pad mode is shown).
  struct PadNodes {
    fw::RefPtr<fw::Sprite> padBase;
    std::array<fw::RefPtr<fw::Sprite>, kPadDirections> padHighlights;
    fw::RefPtr<fw::Sprite> padCursor;
    fw::RefPtr<fw::Sprite> padDrawButton;
    fw::RefPtr<fw::Sprite> padEraseButton;
  };
  enum class TouchPhase { Began, Moved, Ended, Cancelled };

  virtual ~PadHost() = default;

  // The screen node (the pad's base goes on it; popups cover it) and the board (the cursor goes
  // on it), null before the board is built.
  virtual fw::Node* padScreen() = 0;
  virtual fw::Node* padBoard() = 0;
  virtual fw::Vec2 padScreenCenter() const = 0;
  virtual play::PlayState& padState() = 0;
  virtual play::PlayInput& padInput() = 0;
  virtual const play::BoardGeometry& padGeometry() const = 0;
  virtual PadNodes& padNodes() = 0;
  // The board takes input as a finger's: a stage is loaded, the touch listener is on and no
  // tutorial message is up.
  virtual bool padBoardListening() const = 0;
  virtual bool padIsTutorial() const = 0;
  // Applies the input's stroke path as a finger's stroke would be (marks, or colours while
  // painting); the caller empties the path.
  virtual void padApplyPath() = 0;
  // Drops the finger stroke being drawn.
  virtual void padCancelFingerStroke() = 0;
  virtual void padModeChanged() = 0;
  // Places the screen's own buttons, the mascot and the item slots for pad or touch mode.
  virtual void padPlaceLayout(bool pad) = 0;
  virtual void padShowCellLines(int index) = 0;
  virtual void padHideCellLines() = 0;
  // A touch the controller makes (the right-button stroke), fed to the board's touch handlers.
  virtual void padFeedTouch(TouchPhase phase, fw::Touch* touch) = 0;
  // Start on a controller: opens the settings box, or closes it when it is up.
  virtual void padToggleSettings() = 0;
  // Ctrl+Z / Ctrl+Y and the controller's X / Y: one step back or forward through the strokes.
  virtual void padStepHistory(bool redo) = 0;
  // The cells a held mark button has marked so far, shown by the cursor (0 hides it).
  virtual void padShowStrokeLength(int cells) = 0;
};
