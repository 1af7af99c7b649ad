// The play fixture with what the items and painting tests add: a 5 x 5 stage with a known picture
// and a 20 x 20 one, item slots laid out as the shop would leave them, a play left off part-way,
// and the store read as the next start would.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "play_fixture.h"
#include "records/game_data.h"
#include "records/records_types.h"
#include "records/user_data.h"

namespace playtest {

// The 5 x 5 picture: the top row and the main diagonal (9 cells).
inline const std::vector<std::string> kStairs = {"#####", ".#...", "..#..", "...#.", "....#"};
inline const std::vector<int> kStairsCells = {0, 1, 2, 3, 4, 6, 12, 18, 24};
// The 20 x 20 picture: its main diagonal.
inline std::vector<std::string> diagonal20() {
  std::vector<std::string> rows(20, std::string(20, '.'));
  for (int i = 0; i < 20; ++i) rows[i][i] = '#';
  return rows;
}

// Catalogue ids of the items the tests put into slots.
constexpr int kTime3 = 0, kTime5 = 1, kTime10 = 2, kRandom5 = 3, kRandom10 = 4, kRandom15 = 5;
constexpr int kColor12 = 6, kColorSet1 = 7, kColorSet2 = 8, kColorSet3 = 9, kColorSet4 = 10;

// Slots 0 to 3 hold these ids (-1 empty), stored as the shop stores them.
inline void placeItems(const std::vector<int>& ids) {
  constexpr int kPlaceholder = 999;
  UserData* user = UserData::getInstance();
  for (int slot = 0; slot < UserData::kSlotCount; ++slot) user->removeOwnItem(slot);
  for (int id : ids) user->addOwnItem(id < 0 ? kPlaceholder : id);
  for (int slot = 0; slot < static_cast<int>(ids.size()); ++slot) {
    if (ids[slot] < 0) user->removeOwnItem(slot);
  }
}

class ItemsPlayTest : public PlayTest {
 protected:
  // Stage 0 is the 5 x 5 stairs, stage 1 the 20 x 20 diagonal; `order` is selected.
  void useItemStages(unsigned order = 0) { useStages({kStairs, diagonal20()}, order); }

  static void setSlots(const std::vector<int>& ids) { placeItems(ids); }

  // The selected stage's play left off with these marks after `elapsed` seconds.
  static void resumeWith(const std::vector<std::pair<int, _e_cellStatus>>& marks, int elapsed) {
    GameData* data = GameData::getInstance();
    _s_quiltPlayDataUser* play = data->getCurrentPlayUserData();
    *play = _s_quiltPlayDataUser{};
    play->inProgress = true;
    play->stage.time = elapsed;
    for (const auto& [cell, status] : marks) play->cellStatus[cell] = status;
    data->saveCurrentPlayUserData();
  }

  static _s_quiltStageUser* stageRecord() { return GameData::getInstance()->getSelectedStageUserData(); }
  int storedInt(const std::string& key, int def = -100) const { return sandbox_->store()->getInt(key, def); }
  bool storedBool(const std::string& key) const { return sandbox_->store()->getBool(key, false); }
  std::string storedString(const std::string& key) const { return sandbox_->store()->getString(key); }
};

}  // namespace playtest
