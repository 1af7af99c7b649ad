// GameData: how many stages of a world or big world are cleared, and single-stage clear checks.
#include "catalogue/quilt_data.h"
#include "records/game_data.h"

// Answers clear questions from the records in memory, without touching the store. The two counting
// methods check their slot against the catalogue and then share one loop, which takes a pointer to
// the StageRecords accessor so that worlds and big worlds are walked alike. It counts stages with
// a clear count above 0, while the single-stage checks look for a score above 0.
int GameData::clearedStagesOf(int stageCount, _s_quiltStageUser* (StageRecords::*recordOf)(int, int),
                              int slot) {
  int cleared = 0;
  for (int s = 0; s < stageCount; ++s) {
    const _s_quiltStageUser* record = (records_.*recordOf)(slot, s);
    if (record != nullptr && record->clearCount > 0) ++cleared;
  }
  return cleared;
}

int GameData::worldClearCount(int worldSlot) {
  if (worldSlot < 0) return 0;
  const QuiltWorld* world = catalogue_->getWorld(worldSlot);
  if (world == nullptr) return 0;
  return clearedStagesOf(static_cast<int>(world->getStageCount()), &StageRecords::world, worldSlot);
}

int GameData::bigClearCount(int bigWorldSlot) {
  if (bigWorldSlot < 0) return 0;
  const QuiltBigWorld* big = catalogue_->getBigWorld(bigWorldSlot);
  if (big == nullptr) return 0;
  return clearedStagesOf(static_cast<int>(big->getStageCount()), &StageRecords::bigWorld, bigWorldSlot);
}

// An order is a place in the display sequence and is turned into a slot first. With 9 stages, 8
// cleared ones give false and 9 give true.
bool GameData::isBigClearForOrder(int order) {
  if (order < 0) return false;
  const int slot = catalogue_->getBigWorldIndexFromOrder(static_cast<unsigned>(order));
  if (slot < 0) return false;
  const QuiltBigWorld* big = catalogue_->getBigWorld(slot);
  return big != nullptr && bigClearCount(slot) == static_cast<int>(big->getStageCount());
}

bool GameData::isWorldStageClearForOrder(int order) {
  QuiltWorld* world = catalogue_->getSelectedWorld();
  const int slot = catalogue_->getSelectedWorldIndex();
  if (world == nullptr || slot < 0 || order < 0) return false;
  // A negative index means that no stage has this order.
  const int stage = world->getStageIndexFromOrder(static_cast<unsigned>(order));
  if (stage < 0) return false;
  const _s_quiltStageUser* record = records_.world(slot, stage);
  return record != nullptr && record->score > 0;
}

// Takes a slot directly, so it checks the range itself instead of relying on an order lookup.
bool GameData::isBigStageClear(int stageSlot) {
  QuiltBigWorld* big = catalogue_->getSelectedBigWorld();
  const int slot = catalogue_->getSelectedBigWorldIndex();
  if (big == nullptr || slot < 0 || stageSlot < 0 ||
      static_cast<unsigned>(stageSlot) >= big->getStageCount()) {
    return false;
  }
  const _s_quiltStageUser* record = records_.bigWorld(slot, stageSlot);
  return record != nullptr && record->score > 0;
}
