// Items used in a play: the time item's cap, the item taken out of its slot and stored before its
// effect, slots that hold nothing usable left alone, and the separate counts of the play record.
#include <gtest/gtest.h>

#include "play/item_paint/item_use.h"
#include "play/item_paint/time_item.h"
#include "records/game_item_data.h"
#include "records/user_data.h"
#include "services/store_sandbox.h"

namespace {

// Catalogue ids: 1 time item of 5 minutes, 4 random item of 10 cells, 8 colour set 2.
constexpr int kTime5 = 1;
constexpr int kRandom10 = 4;
constexpr int kColorSet2 = 8;

TEST(TimeItem, AddsItsMinutesButNeverPassesThirtyMinutes) {
  struct Case {
    int remaining, minutes, expected;
  } cases[] = {
      {29 * 60, 5, 1800},  // 29 minutes left and 5 more: exactly 30:00
      {10 * 60, 5, 15 * 60},    {0, 3, 180},
      {1800, 10, 1800},         {600, -4, 600},  // a negative value adds nothing
      {1000, 2147483647, 1800},                  // no overflow on a damaged value
  };
  for (const Case& c : cases) {
    EXPECT_EQ(play::remainingAfterTimeItem(c.remaining, c.minutes), c.expected)
        << c.remaining << " s + " << c.minutes << " min";
  }
}

class ItemUseTest : public ::testing::Test {
 protected:
  StoreSandbox sandbox;
  GameItemData catalogue{GAME_LANGUAGE_TYPE_ENGLISH};
};

TEST_F(ItemUseTest, TimeAndRandomItemsLeaveTheirSlotAndTheStoreBeforeTheEffect) {
  {
    UserData user;
    ASSERT_TRUE(user.addOwnItem(kTime5));
    ASSERT_TRUE(user.addOwnItem(kRandom10));
    const auto time = play::takeItemForUse(user, catalogue, 0);
    ASSERT_TRUE(time);
    EXPECT_EQ(time->type, GAME_ITEM_TYPE_TIME);
    EXPECT_EQ(time->amount, 5);
    // Already written through: a process ended now has lost the item.
    EXPECT_EQ(sandbox.store()->getInt("_set_item0", 99), -1);
    const auto random = play::takeItemForUse(user, catalogue, 1);
    ASSERT_TRUE(random);
    EXPECT_EQ(random->type, GAME_ITEM_TYPE_RANDOM);
    EXPECT_EQ(random->amount, 10);
    // A second press on the same slot finds nothing: an item is used once.
    EXPECT_FALSE(play::takeItemForUse(user, catalogue, 0));
    EXPECT_FALSE(play::takeItemForUse(user, catalogue, 1));
  }
  sandbox.restart();
  UserData afterRestart;
  EXPECT_EQ(afterRestart.getOwnItemId(0), -1);
  EXPECT_EQ(afterRestart.getOwnItemId(1), -1);
}

TEST_F(ItemUseTest, ColourSetsEmptySlotsAndUnknownIdsStayAsTheyAre) {
  UserData user;
  ASSERT_TRUE(user.addOwnItem(kColorSet2));
  ASSERT_TRUE(user.addOwnItem(63));  // no such item in the catalogue
  for (int slot : {0, 1, 2, 3, -1, 4}) EXPECT_FALSE(play::takeItemForUse(user, catalogue, slot)) << slot;
  EXPECT_EQ(user.getOwnItemId(0), kColorSet2);
  EXPECT_EQ(user.getOwnItemId(1), 63);
  EXPECT_EQ(play::slotIconImage(user, catalogue, 0), "item_3color_02.png");
  EXPECT_EQ(play::slotIconImage(user, catalogue, 1), "");
  EXPECT_EQ(play::slotIconImage(user, catalogue, 2), "");
}

TEST(ItemCount, TimeAndRandomItemsAreCountedApart) {
  _s_quiltPlayDataUser play;
  play::countItemUse(play, GAME_ITEM_TYPE_TIME);
  play::countItemUse(play, GAME_ITEM_TYPE_RANDOM);
  play::countItemUse(play, GAME_ITEM_TYPE_RANDOM);
  play::countItemUse(play, GAME_ITEM_TYPE_COLOR);
  EXPECT_EQ(play.stage.useTimeItem, 1);
  EXPECT_EQ(play.stage.useRandomItem, 2);
}

}  // namespace
