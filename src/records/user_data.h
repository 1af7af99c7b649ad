// The player's wallet and inventory: gold (always read from and written to the store), four item
// slots and the number of items bought. Every change is stored and flushed at once.
#pragma once

#include "framework/core/color.h"
#include "records/game_item_data.h"

class UserData {
 public:
  static constexpr int kSlotCount = 4;
  // The most gold the wallet holds (the store's largest integer); it never holds less than 0.
  static constexpr int kMaxGold = 2147483647;

  static UserData* getInstance();
  // Reads the slots and the purchase count from the store (a second object stands for a restart).
  UserData();
  // Reads them again, as after a restart (the store was reopened or replaced).
  void reload();

  // The stored gold, clamped to 0 to kMaxGold.
  int getGold() const;
  // Stores gold + n (n may be negative), kept within 0 to kMaxGold.
  void addGold(int n);

  int getSlotCount() const { return kSlotCount; }
  // The item id in slot 0 to 3 (-1 = empty); -1 for any other slot.
  int getOwnItemId(int slot) const;
  // Puts id into the first empty slot; false when every slot is full.
  bool addOwnItem(int id);
  // Empties a slot that holds an item; false for an empty slot or a slot outside 0 to 3.
  bool removeOwnItem(int slot);

  // The lowest slot holding a colour set: its number (-1 when none) or its catalogue entry.
  int findColorItemSlotIndex() const;
  const _s_gameItemData* findColorItem() const;

  // 1 bought, 0 no free slot (or no such position), -1 not enough gold. The slot, the gold and
  // the purchase count are stored by one flush.
  int buyItem(int position);
  // 1 sold, 0 for an empty slot or a slot outside 0 to 3. The gold and the slot are stored by one
  // flush.
  int sellItem(int slot);
  int getBuyCount() const { return buyCount_; }

  int getColorCount() const;
  fw::Color3B getColor(int index) const;

  // The gold a sale pays: price as a float times the float 0.6, truncated toward zero.
  static int salePrice(int price);

 private:
  // Set in memory and in the store, not flushed: callers flush once for all their changes.
  void setSlotValue(int slot, int id);
  void setGoldValue(long long gold);
  void storeSlot(int slot, int id);
  int firstEmptySlot() const;

  int slots_[kSlotCount];
  int buyCount_ = 0;
};
