// The 26 achievement identifiers (configuration "gamecenter.achievement.N") and the calls that
// unlock or advance them through the game-services bridge.
#pragma once

#include <string>

#include "records/records_types.h"

namespace records {

// The identifier at index 0 to 25; empty for any other index.
std::string achievementId(int index);

// Unlocks the achievement at that index; nothing for -1 or any index outside the table.
void unlockAchievement(_e_gameCenterAchievementType type);
// Adds steps to the incremental achievement at that index; nothing outside the table.
void incrementAchievement(_e_gameCenterAchievementType type, int steps);

// The score achievements, lowest threshold first.
struct ScoreAchievement {
  int threshold;
  _e_gameCenterAchievementType type;
};
constexpr ScoreAchievement kScoreAchievements[] = {
    {3000, ACHIEVEMENT_SCORE_3000}, {4000, ACHIEVEMENT_SCORE_4000}, {4500, ACHIEVEMENT_SCORE_4500},
    {5000, ACHIEVEMENT_SCORE_5000}, {5500, ACHIEVEMENT_SCORE_5500}, {6000, ACHIEVEMENT_SCORE_6000},
    {7000, ACHIEVEMENT_SCORE_7000}, {8000, ACHIEVEMENT_SCORE_8000}, {10000, ACHIEVEMENT_SCORE_10000},
};

// The incremental achievement of a first clear in a world slot (0 to 11); none for other slots.
_e_gameCenterAchievementType worldAchievement(int worldSlot);

}  // namespace records
