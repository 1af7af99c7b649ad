// The wallet and the item slots.
#include "records/user_data.h"

#include <climits>
#include <cstdio>
#include <string>

#include "framework/store/settings_store.h"
#include "records/achievement_table.h"
#include "records/color_table.h"

namespace {

const char* const kGoldKey = "_gg";
const char* const kBuyCountKey = "_set_buyCount";

fw::SettingsStore* store() {
  return fw::SettingsStore::getInstance();
}

std::string slotKey(int slot) {
  char key[32];
  std::snprintf(key, sizeof key, "_set_item%d", slot);
  return key;
}

bool isSlot(int slot) {
  return slot >= 0 && slot < UserData::kSlotCount;
}

}  // namespace

UserData* UserData::getInstance() {
  static UserData* instance = new UserData();
  return instance;
}

UserData::UserData() {
  reload();
}

void UserData::reload() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // A damaged negative id would never match an item nor count as empty: it reads as empty.
    const int id = store()->getInt(slotKey(slot), -1);
    slots_[slot] = id < 0 ? -1 : id;
  }
  buyCount_ = store()->getInt(kBuyCountKey, 0);
}

// Gold lies between 0 and kMaxGold whatever the store holds: a damaged or edited value below
// is read as 0, one above (a float too large for an int) as the limit.
int UserData::getGold() const {
  const float asFloat = store()->getFloat(kGoldKey, 0.0f);
  if (asFloat >= static_cast<float>(kMaxGold)) return kMaxGold;
  const int gold = store()->getInt(kGoldKey, 0);
  return gold < 0 ? 0 : gold;
}

void UserData::addGold(int n) {
  setGoldValue(static_cast<long long>(getGold()) + n);
  store()->flush();
}

void UserData::setGoldValue(long long gold) {
  const int clamped = gold > kMaxGold ? kMaxGold : (gold < 0 ? 0 : static_cast<int>(gold));
  store()->setInt(kGoldKey, clamped);
}

int UserData::getOwnItemId(int slot) const {
  return isSlot(slot) ? slots_[slot] : -1;
}

void UserData::setSlotValue(int slot, int id) {
  slots_[slot] = id;
  store()->setInt(slotKey(slot), id);
}

void UserData::storeSlot(int slot, int id) {
  setSlotValue(slot, id);
  store()->flush();
}

int UserData::firstEmptySlot() const {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (slots_[slot] == -1) return slot;
  }
  return -1;
}

bool UserData::addOwnItem(int id) {
  const int slot = firstEmptySlot();
  if (slot < 0) return false;
  storeSlot(slot, id);
  return true;
}

bool UserData::removeOwnItem(int slot) {
  if (!isSlot(slot) || slots_[slot] == -1) return false;
  storeSlot(slot, -1);
  return true;
}

int UserData::findColorItemSlotIndex() const {
  const GameItemData* catalogue = GameItemData::getInstance();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const _s_gameItemData* item = catalogue->getGameItemForId(slots_[slot]);
    if (item != nullptr && item->type == GAME_ITEM_TYPE_COLOR) return slot;
  }
  return -1;
}

const _s_gameItemData* UserData::findColorItem() const {
  const int slot = findColorItemSlotIndex();
  return slot < 0 ? nullptr : GameItemData::getInstance()->getGameItemForId(slots_[slot]);
}

// The slot, the gold and the purchase count reach the file in one flush: a process killed at any
// point of a purchase finds either all of it or none of it at the next start.
int UserData::buyItem(int position) {
  const _s_gameItemData* item = GameItemData::getInstance()->getGameItem(position);
  if (item == nullptr) return 0;
  const int gold = getGold();
  if (gold < item->price) return -1;
  const int slot = firstEmptySlot();
  if (slot < 0) return 0;
  const bool first = buyCount_ == 0;
  if (buyCount_ < INT_MAX) ++buyCount_;
  setSlotValue(slot, item->id);
  setGoldValue(static_cast<long long>(gold) - item->price);
  store()->setInt(kBuyCountKey, buyCount_);
  store()->flush();
  // After the flush: the game services write their own keys and flush them on their own.
  if (first) records::unlockAchievement(ACHIEVEMENT_FIRST_PURCHASE);
  return 1;
}

// The gold and the emptied slot reach the file in one flush, like a purchase.
int UserData::sellItem(int slot) {
  if (!isSlot(slot) || slots_[slot] == -1) return 0;
  const _s_gameItemData* item = GameItemData::getInstance()->getGameItemForId(slots_[slot]);
  // An id the catalogue does not know (a damaged store) frees its slot for nothing.
  setGoldValue(static_cast<long long>(getGold()) + (item == nullptr ? 0 : salePrice(item->price)));
  setSlotValue(slot, -1);
  store()->flush();
  return 1;
}

int UserData::getColorCount() const {
  return records::kColorCount;
}

fw::Color3B UserData::getColor(int index) const {
  return records::colorTableEntry(index);
}

int UserData::salePrice(int price) {
  const float sale = static_cast<float>(price) * 0.6f;
  return static_cast<int>(sale);
}
