// Which goods of the shop can be picked. The colour sets exclude each other: the first colour set
// held (slot 0 first) decides. Holding the full twelve-colour set closes every three-colour set;
// holding a three-colour set closes the first full set of the catalogue. Everything else is open.
#pragma once

#include <vector>

#include "records/game_item_data.h"

namespace screens {

// One entry per catalogue position: true when that card can be picked. heldIds are the ids in
// the item slots in slot order (-1 or an unknown id for an empty or damaged slot).
std::vector<bool> shopGoodsEnabled(const GameItemData& catalogue, const std::vector<int>& heldIds);

}  // namespace screens
