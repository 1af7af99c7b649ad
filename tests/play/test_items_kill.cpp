// A play with items and painting killed at a few of its store writes (every write: the slow test).
#include <gtest/gtest.h>

#include "items_kill.h"

TEST(ItemsKill, KilledPlaysLoseNoGoldGiveNoItemBackAndStoreWholeStrokes) {
  playtest::runItemsKillRounds(6);
}
