// QuiltWorld: stage lookup by slot and by order, selection, and the world record of the file.
#include "catalogue/quilt_world.h"

#include "catalogue/file_data.h"
#include "catalogue/grd_read.h"

QuiltWorld::QuiltWorld() {
  QuiltWorld::init();
}

bool QuiltWorld::init() {
  QuiltBase::init();
  stages_.assign(1, QuiltStage());
  orders_.clear();
  stages_[0].setCellType(CELL_TYPE_5);
  orders_.setOrder(0, 0);
  clearSelection();
  return true;
}

bool QuiltWorld::loadFromData(FileData* data) {
  if (!loadNames(data)) return false;
  uint32_t count = 0;
  if (!grd::readField(data, 4, &count)) return false;
  if (!setStageCount(count)) {
    data->setFailure("a world has more than 200 stages");
    return false;
  }
  for (unsigned i = 0; i < count; ++i) {
    uint32_t order = 0, isNew = 0;
    if (!stages_[i].loadFromData(data)) return false;
    if (!grd::readField(data, 2, &order) || !grd::readField(data, 1, &isNew)) return false;
    setStageOrder(i, static_cast<unsigned short>(order));
    setStageNew(i, isNew != 0);
  }
  return true;
}

QuiltStage* QuiltWorld::getStage(unsigned index) {
  return index < stages_.size() ? &stages_[index] : nullptr;
}

const QuiltStage* QuiltWorld::getStage(unsigned index) const {
  return index < stages_.size() ? &stages_[index] : nullptr;
}

QuiltStage* QuiltWorld::getStageForOrder(unsigned short order) {
  const int index = getStageIndexFromOrder(order);
  return index < 0 ? nullptr : &stages_[index];
}

const QuiltStage* QuiltWorld::getStageForOrder(unsigned short order) const {
  const int index = getStageIndexFromOrder(order);
  return index < 0 ? nullptr : &stages_[index];
}

int QuiltWorld::getStageIndexFromOrder(unsigned order) const {
  return orders_.indexOf(order, getStageCount());
}

bool QuiltWorld::getStageNewForOrder(unsigned order) const {
  const int index = getStageIndexFromOrder(order);
  return index >= 0 && orders_.isNewAt(index);
}

void QuiltWorld::selectStageForOrder(bool enable, unsigned order) {
  clearSelection();
  if (!enable) return;
  const int index = getStageIndexFromOrder(order);
  if (index < 0) return;
  selectedIndex_ = index;
  selectedOrder_ = static_cast<int>(order);
}

QuiltStage* QuiltWorld::getSelectedStage() {
  return selectedIndex_ < 0 ? nullptr : getStage(selectedIndex_);
}

bool QuiltWorld::setStageCount(unsigned count) {
  if (count > catalogue::kMaxWorldStages) return false;
  const unsigned old = getStageCount();
  stages_.resize(count);
  for (unsigned i = count; i < old; ++i) {
    orders_.setOrder(i, catalogue::kNoOrder);
    orders_.setNew(i, false);
  }
  if (selectedIndex_ >= static_cast<int>(count)) clearSelection();
  return true;
}

void QuiltWorld::clearSelection() {
  selectedIndex_ = -1;
  selectedOrder_ = -1;
}
