// Achievement names.
#include "ui/achievement_names.h"

#include <iterator>

#include "texts/achievement_names.h"

namespace ui {

static_assert(std::size(kAchievementNames) == kAchievementCount, "one name for each achievement");

const LocalText& achievementName(int index) {
  return index >= 0 && index < kAchievementCount ? kAchievementNames[index] : kNoAchievementName;
}

bool isStepAchievement(int index) {
  return (index >= 1 && index <= 6) || (index >= 20 && index <= 25);
}

}  // namespace ui
