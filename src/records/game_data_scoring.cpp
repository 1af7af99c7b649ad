// GameData: scoring a finished play, folding it into the stage record, the painting bonus and
// the achievement rules.
#include <climits>

#include "catalogue/quilt_data.h"
#include "records/achievement_table.h"
#include "records/color_table.h"
#include "records/game_data.h"
#include "records/scoring.h"
#include "records/user_data.h"
#include "services/hxgame_center.h"

namespace {

void increment(int* counter) {
  if (*counter < INT_MAX) ++*counter;
}

// Number of table colours that appear anywhere in the record's colour list.
int tableColorsUsed(const _s_quiltStageUser& record) {
  bool used[records::kColorCount] = {};
  for (const auto& rgb : record.colorList) {
    for (int c = 0; c < records::kColorCount; ++c) {
      const fw::Color3B color = records::colorTableEntry(c);
      if (rgb[0] == color.r && rgb[1] == color.g && rgb[2] == color.b) used[c] = true;
    }
  }
  int count = 0;
  for (bool u : used) count += u ? 1 : 0;
  return count;
}

}  // namespace

int GameData::selectedStageSide() {
  const QuiltStage* stage = getSelectedStage();
  return stage ? stage->getCellType() : 0;
}

int GameData::getWrongCount() const {
  int wrong = 0;
  for (int status : play_.cellStatus) wrong += status == CELL_STATUS_WRONG ? 1 : 0;
  return wrong;
}

int GameData::calcResult(bool tutorial) {
  const _s_quiltStageUser* record = getSelectedStageUserData();
  const bool clearedBefore = record != nullptr && record->clearCount >= 1;
  const records::PlayResult result = records::computePlayResult(
      selectedStageSide(), play_.stage.time, getWrongCount(), play_.stage.useRandomItem, clearedBefore);
  play_.stage.score = result.score;
  play_.stage.rank = result.rank;
  if (!tutorial) UserData::getInstance()->addGold(result.gold);
  return result.gold;
}

bool GameData::submitCurrentPlayUserData() {
  _s_quiltStageUser* record = getSelectedStageUserData();
  const _s_quiltStageUser& p = play_.stage;
  bool improved = false;
  if (record != nullptr && p.score >= 1) {
    increment(&record->clearCount);
    record->score = p.score;
    record->time = p.time;
    record->rank = p.rank;
    record->useTimeItem = p.useTimeItem;
    record->useRandomItem = p.useRandomItem;
    if (record->bestScore < p.score) {
      record->bestScore = p.score;
      improved = true;
    }
    if (record->bestTime == 0 || record->bestTime > p.time) {
      record->bestTime = p.time;
      improved = true;
    }
    if (record->bestRank < p.rank) {
      record->bestRank = p.rank;
      improved = true;
    }
    increment(&stageClearCount_);
    hxengine::hxgame_center::get_instance()->report_score(record->score, selectedStageSide());
    processAchievements(record);
    unlockScoreAchievements(record->score);
  }
  saveDataFileForSelectedStage();
  play_ = {};
  saveCurrentPlayUserData();
  if (record != nullptr) {
    increment(&record->playCount);
    saveDataFileForSelectedStage();
  }
  return improved;
}

bool GameData::calcColorScore() {
  _s_quiltStageUser* record = getSelectedStageUserData();
  if (record == nullptr || !record->colorUsed) return false;
  const int colors = tableColorsUsed(*record);
  if (colors == 0) return false;
  record->score = record->score > INT_MAX - 10 * colors ? INT_MAX : record->score + 10 * colors;
  const bool newBest = record->bestScore < record->score;
  if (newBest) record->bestScore = record->score;
  // The play screen goes straight on to the result once painting is done, so the bonus is
  // saved here; otherwise it would be lost when the game ends before the stage is saved again.
  saveDataFileForSelectedStage();
  // The painted score goes to the leaderboard and the score achievements whether or not it is a
  // new best, so a best reached by painting is not left out.
  hxengine::hxgame_center::get_instance()->report_score(record->score, selectedStageSide());
  unlockScoreAchievements(record->score);
  return newBest;
}

void GameData::processAchievements(_s_quiltStageUser* record) {
  if (record == nullptr) return;
  if (catalogue_->getSelectType() == SELECT_TYPE_WORLD) {
    QuiltWorld* world = catalogue_->getSelectedWorld();
    if (world == nullptr || record->clearCount != 1) return;
    if (catalogue_->getSelectedWorldOrder() == 0 && world->getSelectedStageOrder() == 0) {
      unlockAchievements(ACHIEVEMENT_FIRST_STAGE);
    }
    const _e_gameCenterAchievementType worldAchievement =
        records::worldAchievement(catalogue_->getSelectedWorldIndex());
    if (worldAchievement != ACHIEVEMENT_NONE) records::incrementAchievement(worldAchievement, 1);
  } else if (catalogue_->getSelectType() == SELECT_TYPE_BIG_WORLD) {
    for (unsigned order = 0; order < catalogue_->getBigWorldCount(); ++order) {
      if (isBigClearForOrder(static_cast<int>(order))) {
        unlockAchievements(ACHIEVEMENT_BIG_WORLD);
        return;
      }
    }
  }
}

void GameData::unlockScoreAchievements(int score) {
  for (const records::ScoreAchievement& a : records::kScoreAchievements) {
    if (score >= a.threshold) unlockAchievements(a.type);
  }
}

void GameData::unlockAchievements(_e_gameCenterAchievementType type) {
  records::unlockAchievement(type);
}
