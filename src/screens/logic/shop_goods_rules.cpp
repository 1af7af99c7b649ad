// The colour-set exclusion of the shop's shelf.
#include "screens/logic/shop_goods_rules.h"

namespace screens {
namespace {

constexpr int kFullColorSet = 0;

bool isColorSet(const _s_gameItemData* item) {
  return item != nullptr && item->type == GAME_ITEM_TYPE_COLOR;
}

const _s_gameItemData* firstHeldColorSet(const GameItemData& catalogue, const std::vector<int>& heldIds) {
  for (int id : heldIds) {
    const _s_gameItemData* item = catalogue.getGameItemForId(id);
    if (isColorSet(item)) return item;
  }
  return nullptr;
}

int firstFullColorSetPosition(const GameItemData& catalogue) {
  for (int position = 0; position < catalogue.getGameItemCount(); ++position) {
    const _s_gameItemData* item = catalogue.getGameItem(position);
    if (isColorSet(item) && item->amount == kFullColorSet) return position;
  }
  return -1;
}

}  // namespace

std::vector<bool> shopGoodsEnabled(const GameItemData& catalogue, const std::vector<int>& heldIds) {
  std::vector<bool> enabled(static_cast<size_t>(catalogue.getGameItemCount()), true);
  const _s_gameItemData* held = firstHeldColorSet(catalogue, heldIds);
  if (held == nullptr) return enabled;
  if (held->amount != kFullColorSet) {
    const int full = firstFullColorSetPosition(catalogue);
    if (full >= 0) enabled[static_cast<size_t>(full)] = false;
    return enabled;
  }
  for (int position = 0; position < catalogue.getGameItemCount(); ++position) {
    const _s_gameItemData* item = catalogue.getGameItem(position);
    if (isColorSet(item) && item->amount != kFullColorSet) enabled[static_cast<size_t>(position)] = false;
  }
  return enabled;
}

}  // namespace screens
