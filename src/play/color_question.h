// The question asked after a clear when the player holds a colour set: paint the picture with it?
#pragma once

#include "ui/question_popup_box.h"

namespace play {

// The question in the game language, without a dim background of its own (the play screen's UI
// cover lies under it). NO is tag 0, YES tag 1.
QuestionPopupBox* makeColorQuestion();

}  // namespace play
