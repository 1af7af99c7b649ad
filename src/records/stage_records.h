// Every stage record of the player: 200 worlds x 200 stages and 200 big worlds x 25 stages,
// addressed by slot. A world's records are allocated when first touched, so the store costs
// memory only for the worlds the catalogue has.
#pragma once

#include <array>
#include <memory>

#include "records/records_types.h"

class StageRecords {
 public:
  static constexpr int kWorlds = 200;
  static constexpr int kWorldStages = 200;
  static constexpr int kBigWorlds = 200;
  static constexpr int kBigWorldStages = 25;

  // The record of a world's stage; none outside the capacities.
  _s_quiltStageUser* world(int worldSlot, int stageSlot);
  // The record of a big world's stage; none outside the capacities.
  _s_quiltStageUser* bigWorld(int bigWorldSlot, int stageSlot);

 private:
  std::array<std::unique_ptr<std::array<_s_quiltStageUser, kWorldStages>>, kWorlds> worlds_;
  std::array<std::unique_ptr<std::array<_s_quiltStageUser, kBigWorldStages>>, kBigWorlds> bigWorlds_;
};
