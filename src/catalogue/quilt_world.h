// QuiltWorld: an ordered set of up to 200 stages, with display orders, new flags and the stage
// the player selected.
#pragma once

#include <vector>

#include "catalogue/order_table.h"
#include "catalogue/quilt_stage.h"

class QuiltWorld : public QuiltBase {
 public:
  QuiltWorld();
  // Empties the world down to one 5x5 stage of order 0 and clears the selection.
  bool init() override;
  // Names block, stage count, then per stage: the stage record, its order, its new flag.
  bool loadFromData(FileData* data) override;

  unsigned getStageCount() const { return static_cast<unsigned>(stages_.size()); }
  // The stage in that slot, nullptr when index is not below the stage count.
  QuiltStage* getStage(unsigned index);
  const QuiltStage* getStage(unsigned index) const;
  // The stage shown at that order, nullptr when none (or order is not below the stage count).
  QuiltStage* getStageForOrder(unsigned short order);
  const QuiltStage* getStageForOrder(unsigned short order) const;
  // The slot of the stage with that order, -1 when none.
  int getStageIndexFromOrder(unsigned order) const;
  // The new flag of the stage with that order; false when none.
  bool getStageNewForOrder(unsigned order) const;

  // Clears the selection, then with enable selects the stage with that order when there is one.
  void selectStageForOrder(bool enable, unsigned order);
  QuiltStage* getSelectedStage();
  int getSelectedStageIndex() const { return selectedIndex_; }
  int getSelectedStageOrder() const { return selectedOrder_; }

  // Filling the world (the file reader, quiltc, tests). setStageCount refuses counts above 200;
  // slots it adds are empty stages with no order.
  bool setStageCount(unsigned count);
  unsigned short getStageOrder(unsigned index) const { return orders_.orderAt(index); }
  bool getStageNew(unsigned index) const { return orders_.isNewAt(index); }
  void setStageOrder(unsigned index, unsigned short order) { orders_.setOrder(index, order); }
  void setStageNew(unsigned index, bool isNew) { orders_.setNew(index, isNew); }

 private:
  void clearSelection();

  std::vector<QuiltStage> stages_;
  catalogue::OrderTable<catalogue::kMaxWorldStages> orders_;
  int selectedIndex_ = -1;
  int selectedOrder_ = -1;
};
