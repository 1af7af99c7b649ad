// The names of the 26 achievements in the three languages, and which of them count steps
// (a world's first clears) rather than unlock at once.
#pragma once

#include "ui/ui_text.h"

namespace ui {

inline constexpr int kAchievementCount = 26;

// The name of achievement 0 to 25; an empty text for any other index.
const LocalText& achievementName(int index);

// True for the achievements that count a world's first clears (1 to 6 and 20 to 25).
bool isStepAchievement(int index);

}  // namespace ui
