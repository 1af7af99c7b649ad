// QuiltData: world and big world lookup, selection, and the catalogue part of the file.
#include "catalogue/quilt_data.h"

#include "catalogue/file_data.h"
#include "catalogue/grd_read.h"

QuiltData::QuiltData() {
  QuiltData::init();
}

bool QuiltData::init() {
  QuiltBase::init();
  worlds_.clear();
  bigWorlds_.clear();
  worldOrders_.clear();
  bigWorldOrders_.clear();
  selectType_ = SELECT_TYPE_NONE;
  clearSelection();
  return true;
}

bool QuiltData::loadFromData(FileData* data) {
  if (!loadWorlds(data) || !loadBigWorlds(data)) return false;
  selectType_ = SELECT_TYPE_WORLD;
  selectedWorldSlot_ = 0;
  return true;
}

bool QuiltData::loadWorlds(FileData* data) {
  uint32_t count = 0;
  if (!grd::readField(data, 4, &count)) return false;
  if (!setWorldCount(count)) {
    data->setFailure("the file has more than 200 worlds");
    return false;
  }
  for (unsigned i = 0; i < count; ++i) {
    uint32_t order = 0, isNew = 0;
    if (!worlds_[i].loadFromData(data)) return false;
    if (!grd::readField(data, 2, &order) || !grd::readField(data, 1, &isNew)) return false;
    setWorldOrder(i, static_cast<unsigned short>(order));
    setWorldNew(i, isNew != 0);
  }
  return true;
}

bool QuiltData::loadBigWorlds(FileData* data) {
  uint32_t count = 0;
  if (!grd::readField(data, 4, &count)) return false;
  if (!setBigWorldCount(count)) {
    data->setFailure("the file has more than 200 big worlds");
    return false;
  }
  for (unsigned i = 0; i < count; ++i) {
    uint32_t order = 0, isNew = 0;
    if (!bigWorlds_[i].loadFromData(data)) return false;
    if (!grd::readField(data, 2, &order) || !grd::readField(data, 1, &isNew)) return false;
    setBigWorldOrder(i, static_cast<unsigned short>(order));
    setBigWorldNew(i, isNew != 0);
  }
  return true;
}

QuiltWorld* QuiltData::getWorld(unsigned index) {
  return index < worlds_.size() ? &worlds_[index] : nullptr;
}

const QuiltWorld* QuiltData::getWorld(unsigned index) const {
  return index < worlds_.size() ? &worlds_[index] : nullptr;
}

QuiltBigWorld* QuiltData::getBigWorld(unsigned index) {
  return index < bigWorlds_.size() ? &bigWorlds_[index] : nullptr;
}

const QuiltBigWorld* QuiltData::getBigWorld(unsigned index) const {
  return index < bigWorlds_.size() ? &bigWorlds_[index] : nullptr;
}

QuiltWorld* QuiltData::getWorldForOrder(unsigned short order) {
  const int index = getWorldIndexFromOrder(order);
  return index < 0 ? nullptr : &worlds_[index];
}

QuiltBigWorld* QuiltData::getBigWorldForOrder(unsigned short order) {
  const int index = getBigWorldIndexFromOrder(order);
  return index < 0 ? nullptr : &bigWorlds_[index];
}

int QuiltData::getWorldIndexFromOrder(unsigned order) const {
  return worldOrders_.indexOf(order, getWorldCount());
}

int QuiltData::getBigWorldIndexFromOrder(unsigned order) const {
  return bigWorldOrders_.indexOf(order, getBigWorldCount());
}

bool QuiltData::getWorldNewForOrder(unsigned order) const {
  const int index = getWorldIndexFromOrder(order);
  if (index < 0) return false;
  if (worldOrders_.isNewAt(index)) return true;
  const QuiltWorld& world = worlds_[index];
  for (unsigned stageOrder = 0; stageOrder < world.getStageCount(); ++stageOrder) {
    if (world.getStageNewForOrder(stageOrder)) return true;
  }
  return false;
}

bool QuiltData::getBigWorldNewForOrder(unsigned order) const {
  const int index = getBigWorldIndexFromOrder(order);
  return index >= 0 && bigWorldOrders_.isNewAt(index);
}

void QuiltData::selectWorld(_e_selectType type, unsigned order) {
  selectType_ = type;
  clearSelection();
  if (type == SELECT_TYPE_WORLD) {
    const int index = getWorldIndexFromOrder(order);
    if (index < 0) return;
    selectedWorldSlot_ = selectedWorldIndex_ = index;
    selectedWorldOrder_ = static_cast<int>(order);
  } else if (type == SELECT_TYPE_BIG_WORLD) {
    const int index = getBigWorldIndexFromOrder(order);
    if (index < 0) return;
    selectedBigWorldIndex_ = index;
    selectedBigWorldOrder_ = static_cast<int>(order);
  }
}

QuiltWorld* QuiltData::getSelectedWorld() {
  return selectedWorldSlot_ < 0 ? nullptr : getWorld(selectedWorldSlot_);
}

QuiltBigWorld* QuiltData::getSelectedBigWorld() {
  return selectedBigWorldIndex_ < 0 ? nullptr : getBigWorld(selectedBigWorldIndex_);
}

bool QuiltData::setWorldCount(unsigned count) {
  if (count > catalogue::kMaxWorlds) return false;
  for (unsigned i = count; i < getWorldCount(); ++i) {
    worldOrders_.setOrder(i, catalogue::kNoOrder);
    worldOrders_.setNew(i, false);
  }
  worlds_.resize(count);
  if (selectedWorldSlot_ >= static_cast<int>(count)) clearSelection();
  return true;
}

bool QuiltData::setBigWorldCount(unsigned count) {
  if (count > catalogue::kMaxBigWorlds) return false;
  for (unsigned i = count; i < getBigWorldCount(); ++i) {
    bigWorldOrders_.setOrder(i, catalogue::kNoOrder);
    bigWorldOrders_.setNew(i, false);
  }
  bigWorlds_.resize(count);
  if (selectedBigWorldIndex_ >= static_cast<int>(count)) clearSelection();
  return true;
}

void QuiltData::clearSelection() {
  selectedWorldSlot_ = selectedWorldIndex_ = selectedWorldOrder_ = -1;
  selectedBigWorldIndex_ = selectedBigWorldOrder_ = -1;
}
