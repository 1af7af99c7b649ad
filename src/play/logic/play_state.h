// The state of one play, apart from its drawing: where the play stands (PlayState) and what the
// player's fingers, pad and keys hold right now (PlayInput). The play screen keeps one of each and
// turns their changes into nodes; the game pad controller reads and writes them through the
// screen's PadHost interface.
#pragma once

#include <vector>

namespace play {

// Where the play stands. Only Running accepts strokes and ticks; Over is final: nothing restarts
// the clock or ends the play a second time once the result is decided.
enum class Phase { Starting, Running, Over };

struct PlayState {
  Phase phase = Phase::Starting;
  int filledCount = 0;       // picture cells filled
  int remainingSeconds = 0;  // the clock
  bool drawMode = true;      // fill mode (false: cross mode)
  bool cleared = false;      // the play ended with the picture solved
  bool newBest = false;      // ... in a better time than any before
  bool colorMode = false;    // colour painting after a clear
};

struct PlayInput {
  int selectedCellIndex = -1;  // the stroke's last cell, or the pad's cursor
  std::vector<int> touchPath;  // the stroke so far
  int dragAxis = -1;           // kAxisNone, kAxisRow or kAxisColumn (stroke_path.h)
  bool touchActive = false;    // a finger stroke is being drawn
  int strokeTouchId = 0;       // ... by this finger; the others are ignored until it lifts
  // The game pad, as the rest of the screen reads its held buttons.
  bool padEnabled = false;  // pad mode is on
  bool padRepeating = false;
  bool padButtonHeld = false;  // a direction
  bool padDrawHeld = false;
  bool padEraseHeld = false;
  int padTouchId = -1;
  int drawTouchId = -1;
  int eraseTouchId = -1;
};

}  // namespace play
