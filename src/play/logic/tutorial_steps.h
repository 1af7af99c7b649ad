// The guided first play's messages as a step machine without drawing. Fills of picture cells
// open the message groups (the game pad, the free item and the shop), the clear opens the
// congratulations; touches, the option button, the game pad toggle, OK and the free item move
// through the messages. Each call says what the screen has to show next.
#pragma once

namespace play {

inline constexpr int kTutorialMessageCount = 14;
inline constexpr int kTutorialCongratulations = 13;

enum class TutorialAction {
  None,            // nothing changes: the player has to use what the message names
  NextMessage,     // the next message
  NextWithOption,  // the next message, with the option button over the frame's settings button
  OpenSettings,    // the settings box with only its game pad toggle, and the next message
  NextWithOk,      // the next message, with the OK button (the settings box closes first)
  AwaitItem,       // the panel hides and the free item's slot waits for its press
  Resume,          // OK: the message closes and the play goes on
  CloseOverResult  // the congratulations close; the result popup stays as it is
};

class TutorialSteps {
 public:
  int step() const { return step_; }
  int phase() const { return phase_; }
  // A message is up (also while the panel is hidden for the free item).
  bool showing() const { return showing_; }
  // The free item's slot is waiting to be pressed.
  bool awaitingItem() const { return awaitingItem_; }
  // The congratulations have been closed: the tutorial has nothing more to show.
  bool finished() const { return finished_; }

  // After a fill of a picture cell that did not complete the picture, with the number of filled
  // cells before it. True when it opens a message group (then step() names the message).
  bool afterFill(int filledBefore);
  // The picture is complete: the congratulations, whatever group a short picture left unopened.
  void afterClear();

  TutorialAction touch();
  TutorialAction optionPressed();
  TutorialAction padToggled();
  TutorialAction okPressed();
  TutorialAction itemUsed();

 private:
  TutorialAction advance(TutorialAction action);

  int step_ = 0;
  int phase_ = 0;
  bool showing_ = false;
  bool awaitingItem_ = false;
  bool finished_ = false;
};

}  // namespace play
