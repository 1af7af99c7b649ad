// GameData: the stage records and the current play in the store.
#include "records/game_data.h"

#include <climits>

#include "catalogue/manager/tool_manager.h"
#include "catalogue/quilt_data.h"
#include "framework/store/settings_store.h"
#include "records/stage_record_io.h"

namespace {

const char* const kWorldPrefix = "wm";
const char* const kBigWorldPrefix = "bm";
const char* const kPlayPrefix = "cwm";
const char* const kPlayInProgressKey = "_cwmbp";
const char* const kPlaySelectTypeKey = "_cwmst";
const char* const kPlayWorldKey = "_cwmsw";
const char* const kPlayStageKey = "_cwmss";
const char* const kPlayStatusesKey = "_cwmcs";

fw::SettingsStore* store() {
  return fw::SettingsStore::getInstance();
}

int clampToInt(long long value) {
  return value > INT_MAX ? INT_MAX : (value < INT_MIN ? INT_MIN : static_cast<int>(value));
}

}  // namespace

GameData* GameData::getInstance() {
  static GameData* instance = [] {
    auto* data = new GameData(CToolManager::getInstance()->getQuiltData());
    data->init();
    return data;
  }();
  return instance;
}

GameData::GameData(QuiltData* catalogue) : catalogue_(catalogue) {}

void GameData::init() {
  loadDataFile();
  loadCurrentPlayUserData();
}

void GameData::loadDataFile() {
  // Records an older build left get their own keys while loading: one flush for all of them.
  fw::FlushBatch batch;
  long long plays = 0;
  long long cleared = 0;
  auto load = [&](_s_quiltStageUser* record, const char* prefix, int world, int stage) {
    if (record == nullptr) return;
    loadStage(record, prefix, world, stage);
    plays += record->playCount;
    if (record->score >= 1) ++cleared;
  };
  for (unsigned w = 0; w < catalogue_->getWorldCount(); ++w) {
    const unsigned stages = catalogue_->getWorld(w)->getStageCount();
    for (unsigned s = 0; s < stages; ++s) load(records_.world(w, s), kWorldPrefix, w, s);
  }
  for (unsigned b = 0; b < catalogue_->getBigWorldCount(); ++b) {
    const unsigned stages = catalogue_->getBigWorld(b)->getStageCount();
    for (unsigned s = 0; s < stages; ++s) load(records_.bigWorld(b, s), kBigWorldPrefix, b, s);
  }
  totalPlayCount_ = clampToInt(plays);
  stageClearCount_ = clampToInt(cleared);
}

void GameData::loadStage(_s_quiltStageUser* record, const char* prefix, int world, int stage) {
  if (record == nullptr) return;
  records::loadStageRecord(record, prefix, world, stage);
}

void GameData::saveStage(const _s_quiltStageUser* record, const char* prefix, int world, int stage) {
  if (record == nullptr) return;
  records::saveStageRecord(*record, prefix, world, stage);
  store()->flush();
}

void GameData::saveDataFileForSelectedStage() {
  int world = -1;
  int stage = -1;
  _s_quiltStageUser* record = getSelectedStageUserData(&world, &stage);
  if (record == nullptr) return;
  const bool big = catalogue_->getSelectType() == SELECT_TYPE_BIG_WORLD;
  saveStage(record, big ? kBigWorldPrefix : kWorldPrefix, world, stage);
}

_s_quiltStageUser* GameData::getSelectedStageUserData(int* worldIndex, int* stageIndex) {
  int world = -1;
  int stage = -1;
  _s_quiltStageUser* record = nullptr;
  if (catalogue_->getSelectType() == SELECT_TYPE_BIG_WORLD) {
    QuiltBigWorld* big = catalogue_->getSelectedBigWorld();
    world = catalogue_->getSelectedBigWorldIndex();
    stage = big ? big->getSelectedStageIndex() : -1;
    if (world >= 0 && stage >= 0) record = records_.bigWorld(world, stage);
  } else {
    QuiltWorld* selected = catalogue_->getSelectedWorld();
    world = catalogue_->getSelectedWorldIndex();
    stage = selected ? selected->getSelectedStageIndex() : -1;
    if (world >= 0 && stage >= 0) record = records_.world(world, stage);
  }
  if (record == nullptr) return nullptr;
  if (worldIndex) *worldIndex = world;
  if (stageIndex) *stageIndex = stage;
  return record;
}

_s_quiltStageUser* GameData::getStageUserData(int stageIndex) {
  if (stageIndex < 0) return nullptr;
  if (catalogue_->getSelectType() == SELECT_TYPE_BIG_WORLD) {
    QuiltBigWorld* big = catalogue_->getSelectedBigWorld();
    const int slot = catalogue_->getSelectedBigWorldIndex();
    if (big == nullptr || slot < 0 || static_cast<unsigned>(stageIndex) >= big->getStageCount())
      return nullptr;
    return records_.bigWorld(slot, stageIndex);
  }
  QuiltWorld* world = catalogue_->getSelectedWorld();
  const int slot = catalogue_->getSelectedWorldIndex();
  if (world == nullptr || slot < 0 || static_cast<unsigned>(stageIndex) >= world->getStageCount())
    return nullptr;
  return records_.world(slot, stageIndex);
}

QuiltStage* GameData::getSelectedStage() {
  if (catalogue_->getSelectType() == SELECT_TYPE_BIG_WORLD) {
    QuiltBigWorld* big = catalogue_->getSelectedBigWorld();
    return big ? big->getSelectedStage() : nullptr;
  }
  QuiltWorld* world = catalogue_->getSelectedWorld();
  return world ? world->getSelectedStage() : nullptr;
}

void GameData::saveCurrentPlayUserData() {
  play_.selectType = catalogue_->getSelectType();
  int world = -1;
  int stage = -1;
  if (getSelectedStageUserData(&world, &stage) == nullptr) return;
  play_.worldIndex = world;
  play_.stageIndex = stage;
  store()->setBool(kPlayInProgressKey, play_.inProgress);
  store()->setInt(kPlaySelectTypeKey, play_.selectType);
  store()->setInt(kPlayWorldKey, play_.worldIndex);
  store()->setInt(kPlayStageKey, play_.stageIndex);
  records::saveStageRecord(play_.stage, kPlayPrefix, 0, 0);
  store()->setString(kPlayStatusesKey, records::encodeCellStatuses(play_.cellStatus));
  store()->flush();
}

void GameData::clearCurrentPlayUserData() {
  play_ = {};
  saveCurrentPlayUserData();
  _s_quiltStageUser* record = getSelectedStageUserData();
  if (record == nullptr) return;
  if (record->playCount < INT_MAX) ++record->playCount;
  saveDataFileForSelectedStage();
}

void GameData::loadCurrentPlayUserData() {
  play_ = {};
  play_.inProgress = store()->getBool(kPlayInProgressKey, false);
  play_.selectType = store()->getInt(kPlaySelectTypeKey, 0);
  play_.worldIndex = store()->getInt(kPlayWorldKey, -1);
  play_.stageIndex = store()->getInt(kPlayStageKey, -1);
  if (!play_.inProgress) return;
  records::loadStageRecord(&play_.stage, kPlayPrefix, 0, 0);
  records::decodeCellStatuses(store()->getString(kPlayStatusesKey), play_.cellStatus);
}

void GameData::addPlayCount() {
  if (totalPlayCount_ < INT_MAX) ++totalPlayCount_;
}
