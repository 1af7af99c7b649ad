// The 26 achievement identifiers: distinct, from their table unless the configuration names them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/runtime/config.h"
#include "records/achievement_table.h"

namespace {

// Gathers the ids in a set, where a duplicate would leave fewer than 26 entries, then overrides
// one through the configuration. Indexes just outside 0 to 25 give an empty id. The closing reset
// keeps the override from later tests.
TEST(AchievementIds, TwentySixDistinctIdsAndTheConfigurationWins) {
  fw::Config::getInstance()->reset();
  std::set<std::string> ids;
  for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) ids.insert(records::achievementId(i));
  EXPECT_EQ(ACHIEVEMENT_COUNT, 26);
  EXPECT_EQ(ids.size(), 26u);
  EXPECT_EQ(ids.count(""), 0u);
  EXPECT_EQ(records::achievementId(26), "");
  EXPECT_EQ(records::achievementId(-1), "");
  fw::Config::getInstance()->set("gamecenter.achievement.3", "CgkAch3");
  EXPECT_EQ(records::achievementId(3), "CgkAch3");
  fw::Config::getInstance()->reset();
}

}  // namespace
