// Achievement identifiers and the calls into the game-services bridge.
#include "records/achievement_table.h"

#include <cstdio>

#include "framework/runtime/config.h"
#include "services/hxgame_center.h"

namespace records {

// The configuration can override each identifier. Index 3 looks up "gamecenter.achievement.3" and
// falls back to "quiltopia_achievement_03". An index out of range gives an empty string, which
// unlockAchievement and incrementAchievement take as nothing to report.
std::string achievementId(int index) {
  if (index < 0 || index >= ACHIEVEMENT_COUNT) return {};
  char key[48];
  char fallback[48];
  std::snprintf(key, sizeof key, "gamecenter.achievement.%d", index);
  std::snprintf(fallback, sizeof fallback, "quiltopia_achievement_%02d", index);
  return fw::Config::getInstance()->get(key, fallback);
}

void unlockAchievement(_e_gameCenterAchievementType type) {
  const std::string id = achievementId(type);
  if (id.empty()) return;
  hxengine::hxgame_center::get_instance()->unlock_achievement(id.c_str());
}

void incrementAchievement(_e_gameCenterAchievementType type, int steps) {
  const std::string id = achievementId(type);
  if (id.empty()) return;
  hxengine::hxgame_center::get_instance()->increment_achievement(id.c_str(), steps, 0, 0);
}

// The slots map in two runs of six, each counted from its own first enumerator, so the runs need
// not be adjacent in the enum: slot 8 is ACHIEVEMENT_WORLD_6 + 2. Other slots give
// ACHIEVEMENT_NONE.
_e_gameCenterAchievementType worldAchievement(int worldSlot) {
  if (worldSlot >= 0 && worldSlot <= 5)
    return static_cast<_e_gameCenterAchievementType>(ACHIEVEMENT_WORLD_0 + worldSlot);
  if (worldSlot >= 6 && worldSlot <= 11) {
    return static_cast<_e_gameCenterAchievementType>(ACHIEVEMENT_WORLD_6 + worldSlot - 6);
  }
  return ACHIEVEMENT_NONE;
}

}  // namespace records
