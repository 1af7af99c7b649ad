// Taking items out of the inventory during a play.
#include "play/item_paint/item_use.h"

#include <climits>

#include "records/game_item_data.h"
#include "records/user_data.h"

namespace play {

std::optional<UsedItem> takeItemForUse(UserData& user, const GameItemData& catalogue, int slot) {
  const _s_gameItemData* item = catalogue.getGameItemForId(user.getOwnItemId(slot));
  if (item == nullptr) return std::nullopt;
  if (item->type != GAME_ITEM_TYPE_TIME && item->type != GAME_ITEM_TYPE_RANDOM &&
      item->type != GAME_ITEM_TYPE_HINT)
    return std::nullopt;
  const UsedItem used{item->type, item->amount};
  if (!user.removeOwnItem(slot)) return std::nullopt;
  return used;
}

std::string slotIconImage(const UserData& user, const GameItemData& catalogue, int slot) {
  const _s_gameItemData* item = catalogue.getGameItemForId(user.getOwnItemId(slot));
  return item == nullptr ? std::string() : item->image;
}

void countItemUse(_s_quiltPlayDataUser& play, _e_gameItemType type) {
  // A hint does some of the solving, as a random item does: it counts as one for the rank.
  int* counter = type == GAME_ITEM_TYPE_TIME                                    ? &play.stage.useTimeItem
                 : type == GAME_ITEM_TYPE_RANDOM || type == GAME_ITEM_TYPE_HINT ? &play.stage.useRandomItem
                                                                                : nullptr;
  if (counter != nullptr && *counter < INT_MAX) ++*counter;
}

}  // namespace play
