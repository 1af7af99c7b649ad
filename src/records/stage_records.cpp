// The stage records, allocated per world.
#include "records/stage_records.h"

#include <tuple>

namespace {

template <class Block, size_t N>
_s_quiltStageUser* recordIn(std::array<std::unique_ptr<Block>, N>& blocks, int slot, int stage) {
  constexpr int kStages = static_cast<int>(std::tuple_size<Block>::value);
  if (slot < 0 || slot >= static_cast<int>(N) || stage < 0 || stage >= kStages) return nullptr;
  if (!blocks[slot]) blocks[slot] = std::make_unique<Block>();
  return &(*blocks[slot])[stage];
}

}  // namespace

_s_quiltStageUser* StageRecords::world(int worldSlot, int stageSlot) {
  return recordIn(worlds_, worldSlot, stageSlot);
}

_s_quiltStageUser* StageRecords::bigWorld(int bigWorldSlot, int stageSlot) {
  return recordIn(bigWorlds_, bigWorldSlot, stageSlot);
}
