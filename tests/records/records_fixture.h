// Shared set-up of the records tests: a store of their own, a small catalogue built in memory,
// selection helpers, and the game-services calls made during the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/quilt_data.h"
#include "records/achievement_table.h"
#include "records/game_data.h"
#include "services/hxgame_center.h"
#include "services/store_sandbox.h"

// Worlds with the given stage counts and big worlds with the given stage counts; slot i has
// display order i, and every world stage has the given side.
inline std::unique_ptr<QuiltData> makeCatalogue(const std::vector<unsigned>& worldStages,
                                                const std::vector<unsigned>& bigWorldStages = {},
                                                int side = 5) {
  auto data = std::make_unique<QuiltData>();
  data->setWorldCount(static_cast<unsigned>(worldStages.size()));
  for (unsigned w = 0; w < worldStages.size(); ++w) {
    data->setWorldOrder(w, static_cast<unsigned short>(w));
    QuiltWorld* world = data->getWorld(w);
    world->setStageCount(worldStages[w]);
    for (unsigned s = 0; s < worldStages[w]; ++s) {
      world->setStageOrder(s, static_cast<unsigned short>(s));
      world->getStage(s)->setCellType(static_cast<_e_cellType>(side));
    }
  }
  data->setBigWorldCount(static_cast<unsigned>(bigWorldStages.size()));
  for (unsigned b = 0; b < bigWorldStages.size(); ++b) {
    data->setBigWorldOrder(b, static_cast<unsigned short>(b));
    data->getBigWorld(b)->setStageCount(bigWorldStages[b]);
  }
  return data;
}

inline void selectWorldStage(QuiltData* data, unsigned worldOrder, unsigned stageOrder) {
  data->selectWorld(SELECT_TYPE_WORLD, worldOrder);
  data->getSelectedWorld()->selectStageForOrder(true, stageOrder);
}

inline void selectBigStage(QuiltData* data, unsigned bigWorldOrder, unsigned stageSlot) {
  data->selectWorld(SELECT_TYPE_BIG_WORLD, bigWorldOrder);
  data->getSelectedBigWorld()->selectStage(true, stageSlot);
}

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override { center()->clear_calls(); }

  static hxengine::hxgame_center* center() { return hxengine::hxgame_center::get_instance(); }

  // The achievement calls made so far, as "unlock 7" / "increment 21 1" by table index.
  static std::vector<std::string> achievementCalls() {
    std::vector<std::string> out;
    for (const std::string& call : center()->calls()) {
      for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) {
        const std::string id = records::achievementId(i);
        if (call == "unlock_achievement " + id) out.push_back("unlock " + std::to_string(i));
        if (call.rfind("increment_achievement " + id + " ", 0) == 0) {
          out.push_back("increment " + std::to_string(i) + call.substr(call.rfind(' ')));
        }
      }
    }
    return out;
  }

  static std::vector<std::string> scoreReports() {
    std::vector<std::string> out;
    for (const std::string& call : center()->calls()) {
      if (call.rfind("report_score ", 0) == 0) out.push_back(call);
    }
    return out;
  }

  StoreSandbox sandbox;
};
