// QuiltBigWorld: stage lookup, selection and the big world record of the file.
#include "catalogue/quilt_big_world.h"

#include "catalogue/file_data.h"
#include "catalogue/grd_read.h"

QuiltBigWorld::QuiltBigWorld() {
  QuiltBigWorld::init();
}

bool QuiltBigWorld::init() {
  QuiltBase::init();
  stages_.clear();
  setStageCount(catalogue::kBigWorldStages);
  selectedIndex_ = -1;
  return true;
}

bool QuiltBigWorld::loadFromData(FileData* data) {
  if (!loadNames(data)) return false;
  uint32_t count = 0;
  if (!grd::readField(data, 4, &count)) return false;
  if (!setStageCount(count)) {
    data->setFailure("a big world has more than 25 stages");
    return false;
  }
  for (unsigned i = 0; i < count; ++i) {
    if (!stages_[i].loadFromData(data)) return false;
  }
  return true;
}

QuiltStage* QuiltBigWorld::getStage(unsigned index) {
  return index < stages_.size() ? &stages_[index] : nullptr;
}

const QuiltStage* QuiltBigWorld::getStage(unsigned index) const {
  return index < stages_.size() ? &stages_[index] : nullptr;
}

void QuiltBigWorld::selectStage(bool enable, unsigned index) {
  selectedIndex_ = -1;
  if (enable && index < stages_.size()) selectedIndex_ = static_cast<int>(index);
}

QuiltStage* QuiltBigWorld::getSelectedStage() {
  return selectedIndex_ < 0 ? nullptr : getStage(selectedIndex_);
}

bool QuiltBigWorld::setStageCount(unsigned count) {
  if (count > catalogue::kBigWorldStages) return false;
  const unsigned old = getStageCount();
  stages_.resize(count);
  for (unsigned i = old; i < count; ++i) stages_[i].setCellType(CELL_TYPE_20);
  if (selectedIndex_ >= static_cast<int>(count)) selectedIndex_ = -1;
  return true;
}
