#include "play/logic/tutorial_steps.h"

namespace play {
namespace {

struct Group {
  int fillsBefore;  // the group opens on the fill that finds this many cells filled already
  int firstStep;
};
// The game pad on the fourth fill, the free item on the eighth, the shop on the twelfth.
constexpr Group kGroups[] = {{3, 0}, {7, 4}, {11, 8}};
constexpr int kGroupCount = sizeof kGroups / sizeof kGroups[0];

}  // namespace

bool TutorialSteps::afterFill(int filledBefore) {
  if (showing_ || finished_ || phase_ >= kGroupCount) return false;
  if (filledBefore < kGroups[phase_].fillsBefore) return false;
  step_ = kGroups[phase_].firstStep;
  ++phase_;
  showing_ = true;
  return true;
}

void TutorialSteps::afterClear() {
  step_ = kTutorialCongratulations;
  phase_ = kGroupCount + 1;
  showing_ = true;
  awaitingItem_ = false;
}

TutorialAction TutorialSteps::advance(TutorialAction action) {
  ++step_;
  return action;
}

TutorialAction TutorialSteps::touch() {
  if (!showing_ || awaitingItem_) return TutorialAction::None;
  switch (step_) {
    case 0:
    case 4:
      return advance(TutorialAction::NextWithOption);
    case 8:
    case 10:
      return advance(TutorialAction::NextMessage);
    case 9:
      awaitingItem_ = true;
      return advance(TutorialAction::AwaitItem);
    case 11:
      return advance(TutorialAction::NextWithOk);
    case kTutorialCongratulations:
      showing_ = false;
      finished_ = true;
      return TutorialAction::CloseOverResult;
    default:
      return TutorialAction::None;
  }
}

TutorialAction TutorialSteps::optionPressed() {
  if (!showing_ || (step_ != 1 && step_ != 5)) return TutorialAction::None;
  return advance(TutorialAction::OpenSettings);
}

TutorialAction TutorialSteps::padToggled() {
  if (!showing_ || (step_ != 2 && step_ != 6)) return TutorialAction::None;
  return advance(TutorialAction::NextWithOk);
}

TutorialAction TutorialSteps::okPressed() {
  if (!showing_ || (step_ != 3 && step_ != 7 && step_ != 12)) return TutorialAction::None;
  showing_ = false;
  return TutorialAction::Resume;
}

TutorialAction TutorialSteps::itemUsed() {
  if (!awaitingItem_) return TutorialAction::None;
  awaitingItem_ = false;
  return TutorialAction::NextMessage;
}

}  // namespace play
