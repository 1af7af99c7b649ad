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
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // A damaged negative id would never match an item nor count as empty: it reads as empty.
    const int id = store()->getInt(slotKey(slot), -1);
    slots_[slot] = id < 0 ? -1 : id;
  }
  buyCount_ = store()->getInt(kBuyCountKey, 0);
}

int UserData::getGold() const {
  return store()->getInt(kGoldKey, 0);
}

void UserData::addGold(int n) {
  const long long sum = static_cast<long long>(getGold()) + n;
  const int gold = sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : static_cast<int>(sum));
  store()->setInt(kGoldKey, gold);
  store()->flush();
}

int UserData::getOwnItemId(int slot) const {
  return isSlot(slot) ? slots_[slot] : -1;
}

void UserData::storeSlot(int slot, int id) {
  slots_[slot] = id;
  store()->setInt(slotKey(slot), id);
  store()->flush();
}

bool UserData::addOwnItem(int id) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (slots_[slot] == -1) {
      storeSlot(slot, id);
      return true;
    }
  }
  return false;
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

int UserData::buyItem(int position) {
  const _s_gameItemData* item = GameItemData::getInstance()->getGameItem(position);
  if (item == nullptr) return 0;
  if (getGold() < item->price) return -1;
  if (!addOwnItem(item->id)) return 0;
  addGold(-item->price);
  const bool first = buyCount_ == 0;
  if (buyCount_ < INT_MAX) ++buyCount_;
  if (first) records::unlockAchievement(ACHIEVEMENT_FIRST_PURCHASE);
  store()->setInt(kBuyCountKey, buyCount_);
  store()->flush();
  return 1;
}

int UserData::sellItem(int slot) {
  if (!isSlot(slot) || slots_[slot] == -1) return 0;
  const _s_gameItemData* item = GameItemData::getInstance()->getGameItemForId(slots_[slot]);
  storeSlot(slot, -1);
  // An id the catalogue does not know (a damaged store) frees its slot for nothing.
  addGold(item == nullptr ? 0 : salePrice(item->price));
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
