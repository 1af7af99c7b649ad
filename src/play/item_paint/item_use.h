// Taking an item out of the inventory to use it in a play. The slot is emptied and the store
// flushed before the caller starts the item's effect, so a process ended during the effect never
// finds the item back in its slot.
#pragma once

#include <optional>
#include <string>

#include "records/records_types.h"

class GameItemData;
class UserData;

namespace play {

struct UsedItem {
  _e_gameItemType type;
  int amount;  // minutes of a time item, cells of a random item, lines of a hint
};

// The time, random or hint item in `slot`, removed from the inventory (stored and flushed). None,
// with the slot untouched, for an empty slot, a colour set or an id the catalogue does not know.
std::optional<UsedItem> takeItemForUse(UserData& user, const GameItemData& catalogue, int slot);

// The icon of the item in `slot`, empty when the slot holds nothing the catalogue knows.
std::string slotIconImage(const UserData& user, const GameItemData& catalogue, int slot);

// Counts one used item of its type in the play record (time and random items separately; a hint
// counts as a random item).
void countItemUse(_s_quiltPlayDataUser& play, _e_gameItemType type);

}  // namespace play
