// QuiltData: the catalogue root. Up to 200 worlds and 200 big worlds with their display orders and
// new flags, and the player's current selection. Its own names are never filled.
#pragma once

#include <vector>

#include "catalogue/quilt_big_world.h"
#include "catalogue/quilt_world.h"

class QuiltData : public QuiltBase {
 public:
  QuiltData();
  // Empties the catalogue and clears the selection.
  bool init() override;
  // The catalogue part of the file (everything after the header). On success the select type is
  // 1 and the world in slot 0 is the selected world, its index and order still -1.
  bool loadFromData(FileData* data) override;

  // The record in that slot, nullptr when index is not below the count.
  QuiltWorld* getWorld(unsigned index);
  const QuiltWorld* getWorld(unsigned index) const;
  QuiltBigWorld* getBigWorld(unsigned index);
  const QuiltBigWorld* getBigWorld(unsigned index) const;
  unsigned getWorldCount() const { return static_cast<unsigned>(worlds_.size()); }
  unsigned getBigWorldCount() const { return static_cast<unsigned>(bigWorlds_.size()); }

  // The record shown at that order, nullptr when none (or order is not below the count).
  QuiltWorld* getWorldForOrder(unsigned short order);
  QuiltBigWorld* getBigWorldForOrder(unsigned short order);
  // The slot of the record with that order, -1 when none.
  int getWorldIndexFromOrder(unsigned order) const;
  int getBigWorldIndexFromOrder(unsigned order) const;
  // True when the world with that order is new itself or holds a new stage.
  bool getWorldNewForOrder(unsigned order) const;
  // The big world's own new flag.
  bool getBigWorldNewForOrder(unsigned order) const;

  // Sets the select type, clears both selections, then selects the world (type 1) or big world
  // (type 2) with that order when there is one.
  void selectWorld(_e_selectType type, unsigned order);
  _e_selectType getSelectType() const { return selectType_; }
  QuiltWorld* getSelectedWorld();
  int getSelectedWorldIndex() const { return selectedWorldIndex_; }
  int getSelectedWorldOrder() const { return selectedWorldOrder_; }
  QuiltBigWorld* getSelectedBigWorld();
  int getSelectedBigWorldIndex() const { return selectedBigWorldIndex_; }
  int getSelectedBigWorldOrder() const { return selectedBigWorldOrder_; }

  // Filling the catalogue (the file reader, quiltc, tests). The counts refuse values above 200;
  // slots they add are freshly initialised records with no order.
  bool setWorldCount(unsigned count);
  bool setBigWorldCount(unsigned count);
  unsigned short getWorldOrder(unsigned index) const { return worldOrders_.orderAt(index); }
  bool getWorldNew(unsigned index) const { return worldOrders_.isNewAt(index); }
  void setWorldOrder(unsigned index, unsigned short order) { worldOrders_.setOrder(index, order); }
  void setWorldNew(unsigned index, bool isNew) { worldOrders_.setNew(index, isNew); }
  unsigned short getBigWorldOrder(unsigned index) const { return bigWorldOrders_.orderAt(index); }
  bool getBigWorldNew(unsigned index) const { return bigWorldOrders_.isNewAt(index); }
  void setBigWorldOrder(unsigned index, unsigned short order) { bigWorldOrders_.setOrder(index, order); }
  void setBigWorldNew(unsigned index, bool isNew) { bigWorldOrders_.setNew(index, isNew); }

 private:
  void clearSelection();
  bool loadWorlds(FileData* data);
  bool loadBigWorlds(FileData* data);

  std::vector<QuiltWorld> worlds_;
  catalogue::OrderTable<catalogue::kMaxWorlds> worldOrders_;
  std::vector<QuiltBigWorld> bigWorlds_;
  catalogue::OrderTable<catalogue::kMaxBigWorlds> bigWorldOrders_;

  _e_selectType selectType_ = SELECT_TYPE_NONE;
  // The selected world's slot is kept apart from its reported index: after a load the world in
  // slot 0 is selected while the index still reads -1.
  int selectedWorldSlot_ = -1;
  int selectedWorldIndex_ = -1;
  int selectedWorldOrder_ = -1;
  int selectedBigWorldIndex_ = -1;
  int selectedBigWorldOrder_ = -1;
};
