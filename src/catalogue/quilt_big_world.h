// QuiltBigWorld: 25 stages of 20 x 20 that together form one picture of 5 x 5 stages. Stages are
// addressed by slot: stage k is the k-th piece of the picture, row by row.
#pragma once

#include <vector>

#include "catalogue/quilt_stage.h"

class QuiltBigWorld : public QuiltBase {
 public:
  QuiltBigWorld();
  // Resets to 25 empty 20x20 stages and clears the selection.
  bool init() override;
  // Names block, stage count, then the stage records.
  bool loadFromData(FileData* data) override;

  // The stage in that slot, nullptr when index is not below the stage count.
  QuiltStage* getStage(unsigned index);
  const QuiltStage* getStage(unsigned index) const;
  unsigned getStageCount() const { return static_cast<unsigned>(stages_.size()); }

  // Clears the selection, then with enable selects that slot when it is below the stage count.
  void selectStage(bool enable, unsigned index);
  QuiltStage* getSelectedStage();
  int getSelectedStageIndex() const { return selectedIndex_; }

  // Filling the big world; refuses counts above 25. Slots it adds are empty 20x20 stages.
  bool setStageCount(unsigned count);

 private:
  std::vector<QuiltStage> stages_;
  int selectedIndex_ = -1;
};
