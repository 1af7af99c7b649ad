// A play with items and painting killed at every one of its store writes.
#include <gtest/gtest.h>

#include "items_kill.h"

TEST(ItemsKillSlow, KilledPlaysLoseNoGoldGiveNoItemBackAndStoreWholeStrokes) {
  playtest::runItemsKillRounds(0);
}
