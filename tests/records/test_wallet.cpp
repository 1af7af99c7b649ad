// Gold, the four item slots, the item catalogue, buying with the gold-first rule, selling at
// the float 0.6 price, and the colour table.
#include <gtest/gtest.h>

#include <functional>

#include "framework/audio/audio_silent.h"
#include "records/color_table.h"
#include "records/game_item_data.h"
#include "records/pxl_sound.h"
#include "records/records_fixture.h"
#include "records/setting_data.h"
#include "records/user_data.h"

namespace {

class WalletTest : public RecordsTest {
 protected:
  void setGold(int gold) {
    sandbox.store()->setInt("_gg", gold);
    sandbox.store()->flush();
  }
};

struct CatalogueRow {
  int position, id;
  _e_gameItemType type;
  const char* image;
  int amount, price;
  const char* english;
};

class ItemCatalogue : public ::testing::TestWithParam<CatalogueRow> {};

TEST_P(ItemCatalogue, HoldsTheEntryAtItsPosition) {
  const CatalogueRow row = GetParam();
  const GameItemData items(GAME_LANGUAGE_TYPE_ENGLISH);
  const _s_gameItemData* item = items.getGameItem(row.position);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->id, row.id);
  EXPECT_EQ(item->type, row.type);
  EXPECT_EQ(item->image, row.image);
  EXPECT_EQ(item->amount, row.amount);
  EXPECT_EQ(item->price, row.price);
  EXPECT_EQ(item->description, row.english);
  EXPECT_EQ(items.getGameItemForId(row.id), item);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ItemCatalogue,
    ::testing::Values(
        CatalogueRow{0, 0, GAME_ITEM_TYPE_TIME, "item_time_01.png", 3, 50, "Add a time of 3 minutes"},
        CatalogueRow{1, 1, GAME_ITEM_TYPE_TIME, "item_time_02.png", 5, 100, "Add a time of 5 minutes"},
        CatalogueRow{2, 3, GAME_ITEM_TYPE_RANDOM, "item_random_01.png", 5, 300, "Complete 5 random squares"},
        CatalogueRow{3, 4, GAME_ITEM_TYPE_RANDOM, "item_random_02.png", 10, 700,
                     "Complete 10 random squares"},
        CatalogueRow{4, 8, GAME_ITEM_TYPE_COLOR, "item_3color_02.png", 2, 50,
                     "3 color bundle (red, orange, yellow)"},
        CatalogueRow{5, 9, GAME_ITEM_TYPE_COLOR, "item_3color_03.png", 3, 50,
                     "3 color bundle (light green, green, light blue)"},
        CatalogueRow{6, 10, GAME_ITEM_TYPE_COLOR, "item_3color_04.png", 4, 50,
                     "3 color bundle (blue, purple, violet)"},
        CatalogueRow{7, 2, GAME_ITEM_TYPE_TIME, "item_time_03.png", 10, 250, "Add a time of 10 minutes"},
        CatalogueRow{8, 5, GAME_ITEM_TYPE_RANDOM, "item_random_03.png", 15, 1200,
                     "Complete 15 random squares"},
        CatalogueRow{9, 7, GAME_ITEM_TYPE_COLOR, "item_3color_01.png", 1, 50,
                     "3 color bundle (gray, brown, ivory)"},
        CatalogueRow{10, 6, GAME_ITEM_TYPE_COLOR, "item_12color.png", 0, 250, "12 color bundle"},
        CatalogueRow{11, 11, GAME_ITEM_TYPE_HINT, "item_hint.png", 1, 200,
                     "Hint: one line solved by logic"}));

TEST(ItemCatalogueLanguages, DescriptionsFollowTheLanguageOfCreation) {
  const GameItemData korean(GAME_LANGUAGE_TYPE_KOREAN);
  const GameItemData japanese(GAME_LANGUAGE_TYPE_JAPANESE);
  EXPECT_EQ(korean.getGameItemForId(2)->description, "시간 10분 추가");
  EXPECT_EQ(japanese.getGameItemForId(5)->description, "ランダムに15ブロック完成");
  EXPECT_EQ(korean.getGameItemForId(6)->description, "색넣기 모든 12색 세트");
  // The set of blue, purple and magenta: the Japanese names the third colour, not the
  // unrelated sense of the Korean word for it.
  EXPECT_EQ(japanese.getGameItemForId(10)->description, "色付け3色セット（青, 紫, 赤紫）");
  EXPECT_EQ(GameItemData(static_cast<_e_gameLanguageType>(7)).getGameItem(0)->description,
            "Add a time of 3 minutes");
}

TEST(ItemCatalogueLanguages, TheGameLanguageIsHandedToTheItemTexts) {
  fw::SilentAudioEngine engine;
  pxlSound sound(&engine);
  SettingData settings(&sound);
  settings.setLanguageType(GAME_LANGUAGE_TYPE_KOREAN);
  EXPECT_EQ(GameItemData::getInstance()->getGameItemForId(2)->description, "시간 10분 추가");
  settings.setLanguageType(static_cast<_e_gameLanguageType>(5));  // unknown: English
  EXPECT_EQ(GameItemData::getInstance()->getGameItem(0)->description, "Add a time of 3 minutes");
}

TEST(ItemCatalogueLookups, OutsideTheCatalogueGiveNone) {
  const GameItemData items(GAME_LANGUAGE_TYPE_ENGLISH);
  EXPECT_EQ(items.getGameItemCount(), 12);
  EXPECT_EQ(items.getGameItem(-1), nullptr);
  EXPECT_EQ(items.getGameItem(12), nullptr);
  EXPECT_EQ(items.getGameItemForId(12), nullptr);
  EXPECT_EQ(items.getGameItemForId(-1), nullptr);
}

TEST_F(WalletTest, GoldIsReadAndWrittenThroughTheStore) {
  UserData user;
  EXPECT_EQ(user.getGold(), 0);
  user.addGold(120);
  user.addGold(-20);
  EXPECT_EQ(user.getGold(), 100);
  sandbox.restart();
  EXPECT_EQ(UserData().getGold(), 100);
  setGold(INT_MAX - 5);
  user.addGold(500);
  EXPECT_EQ(user.getGold(), INT_MAX);
}

TEST_F(WalletTest, StoredGoldOutsideTheWalletIsClamped) {
  struct Case {
    const char* what;
    std::function<void(fw::SettingsStore*)> store;
    int expected;
  };
  const Case cases[] = {
      {"negative int", [](fw::SettingsStore* s) { s->setInt("_gg", -50); }, 0},
      {"negative text", [](fw::SettingsStore* s) { s->setString("_gg", "-7"); }, 0},
      {"float past the limit", [](fw::SettingsStore* s) { s->setFloat("_gg", 3e10f); }, UserData::kMaxGold},
      {"float below zero", [](fw::SettingsStore* s) { s->setFloat("_gg", -1e10f); }, 0},
      {"plain gold", [](fw::SettingsStore* s) { s->setInt("_gg", 250); }, 250},
  };
  for (const Case& c : cases) {
    c.store(sandbox.store());
    sandbox.store()->flush();
    sandbox.restart();
    UserData user;
    EXPECT_EQ(user.getGold(), c.expected) << c.what;
  }
  sandbox.store()->setInt("_gg", 30);
  UserData user;
  user.addGold(-100);  // spending more than is there never leaves a debt
  EXPECT_EQ(user.getGold(), 0);
  EXPECT_EQ(sandbox.store()->getInt("_gg", -1), 0);
}

TEST_F(WalletTest, SlotsFillFromTheFirstEmptyOneAndPersist) {
  UserData user;
  EXPECT_EQ(user.getSlotCount(), 4);
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(user.getOwnItemId(slot), -1);
  EXPECT_TRUE(user.addOwnItem(5));
  EXPECT_TRUE(user.addOwnItem(5));  // the same id may sit in several slots
  EXPECT_TRUE(user.addOwnItem(8));
  EXPECT_TRUE(user.removeOwnItem(1));
  EXPECT_TRUE(user.addOwnItem(0));
  EXPECT_TRUE(user.addOwnItem(3));
  EXPECT_FALSE(user.addOwnItem(4));
  EXPECT_FALSE(user.removeOwnItem(4));
  EXPECT_FALSE(user.removeOwnItem(-1));
  EXPECT_EQ(user.getOwnItemId(4), -1);
  sandbox.restart();
  const UserData again;
  const int expected[] = {5, 0, 8, 3};
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(again.getOwnItemId(slot), expected[slot]) << slot;
  EXPECT_EQ(sandbox.store()->getInt("_set_item2"), 8);
}

struct BuyCase {
  const char* name;
  int gold;
  std::vector<int> slots;  // ids already held
  int position;
  int result;
  int goldAfter;
};

class Buying : public WalletTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(Buying, ChecksGoldFirstThenASlot) {
  const BuyCase c = GetParam();
  setGold(c.gold);
  UserData user;
  for (int id : c.slots) user.addOwnItem(id);
  EXPECT_EQ(user.buyItem(c.position), c.result) << c.name;
  EXPECT_EQ(user.getGold(), c.goldAfter) << c.name;
  const int held = static_cast<int>(c.slots.size()) + (c.result == 1 ? 1 : 0);
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_EQ(user.getOwnItemId(slot) != -1, slot < held) << c.name << " " << slot;
  EXPECT_EQ(user.getBuyCount(), c.result == 1 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, Buying,
                         ::testing::Values(BuyCase{"enough", 50, {}, 0, 1, 0},
                                           BuyCase{"short by one", 49, {}, 0, -1, 49},
                                           BuyCase{"slots full", 5000, {0, 1, 2, 3}, 8, 0, 5000},
                                           BuyCase{"full and poor: gold first", 10, {0, 1, 2, 3}, 8, -1, 10},
                                           BuyCase{"last slot", 1200, {0, 1, 2}, 8, 1, 0},
                                           BuyCase{"no such position", 5000, {}, 12, 0, 5000},
                                           BuyCase{"negative position", 5000, {}, -1, 0, 5000}));

TEST_F(WalletTest, BuyingStoresTheSlotGoldAndCount) {
  setGold(1000);
  UserData user;
  ASSERT_EQ(user.buyItem(3), 1);  // id 4 for 700
  EXPECT_EQ(sandbox.store()->getInt("_set_item0"), 4);
  EXPECT_EQ(sandbox.store()->getInt("_gg"), 300);
  EXPECT_EQ(sandbox.store()->getInt("_set_buyCount"), 1);
  sandbox.restart();
  EXPECT_EQ(UserData().getBuyCount(), 1);
}

TEST_F(WalletTest, OnlyTheFirstPurchaseUnlocksItsAchievement) {
  setGold(500);
  UserData user;
  EXPECT_EQ(user.buyItem(4), 1);
  EXPECT_EQ(achievementCalls(), std::vector<std::string>{"unlock 12"});
  center()->clear_calls();
  EXPECT_EQ(user.buyItem(5), 1);
  EXPECT_TRUE(achievementCalls().empty());
  // Nor after a restart: the count is stored.
  sandbox.restart();
  UserData again;
  EXPECT_EQ(again.buyItem(6), 1);
  EXPECT_TRUE(achievementCalls().empty());
}

struct SaleCase {
  int id, price, sale;
};

class Selling : public WalletTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(Selling, PaysSixTenthsOfThePriceAndEmptiesTheSlot) {
  const SaleCase c = GetParam();
  EXPECT_EQ(GameItemData::getInstance()->getGameItemForId(c.id)->price, c.price);
  EXPECT_EQ(UserData::salePrice(c.price), c.sale);
  UserData user;
  user.addOwnItem(1);
  user.addOwnItem(1);
  user.addOwnItem(c.id);
  EXPECT_EQ(user.sellItem(2), 1);
  EXPECT_EQ(user.getGold(), c.sale);
  EXPECT_EQ(user.getOwnItemId(2), -1);
  EXPECT_EQ(sandbox.store()->getInt("_set_item2", 99), -1);
  EXPECT_EQ(user.sellItem(2), 0);
  EXPECT_EQ(user.getGold(), c.sale);
}

INSTANTIATE_TEST_SUITE_P(Prices, Selling,
                         ::testing::Values(SaleCase{0, 50, 30}, SaleCase{1, 100, 60}, SaleCase{6, 250, 150},
                                           SaleCase{3, 300, 180}, SaleCase{4, 700, 420},
                                           SaleCase{5, 1200, 720}));

TEST_F(WalletTest, SellingOutsideTheSlotsSellsNothing) {
  UserData user;
  user.addOwnItem(5);
  EXPECT_EQ(user.sellItem(4), 0);
  EXPECT_EQ(user.sellItem(-1), 0);
  EXPECT_EQ(user.sellItem(1), 0);
  EXPECT_EQ(user.getGold(), 0);
  EXPECT_EQ(user.getOwnItemId(0), 5);
}

TEST_F(WalletTest, DamagedSlotValuesReadAsEmptyOrSellForNothing) {
  sandbox.store()->setInt("_set_item0", -7);
  sandbox.store()->setInt("_set_item1", 99);  // no such item
  sandbox.store()->flush();
  UserData user;
  EXPECT_EQ(user.getOwnItemId(0), -1);
  EXPECT_EQ(user.getOwnItemId(1), 99);
  EXPECT_EQ(user.findColorItem(), nullptr);
  EXPECT_EQ(user.sellItem(1), 1);
  EXPECT_EQ(user.getOwnItemId(1), -1);
  EXPECT_EQ(user.getGold(), 0);
}

TEST_F(WalletTest, ColourItemIsFoundInTheLowestSlot) {
  UserData user;
  EXPECT_EQ(user.findColorItemSlotIndex(), -1);
  EXPECT_EQ(user.findColorItem(), nullptr);
  user.addOwnItem(0);
  user.addOwnItem(9);
  user.addOwnItem(6);
  EXPECT_EQ(user.findColorItemSlotIndex(), 1);
  EXPECT_EQ(user.findColorItem()->id, 9);
  user.removeOwnItem(1);
  EXPECT_EQ(user.findColorItemSlotIndex(), 2);
  EXPECT_EQ(user.findColorItem()->amount, 0);
}

TEST_F(WalletTest, ColourTableHoldsTwelveColoursInFourSets) {
  const UserData user;
  EXPECT_EQ(user.getColorCount(), 12);
  const fw::Color3B expected[12] = {{142, 142, 142}, {168, 84, 34},  {255, 177, 100}, {232, 3, 4},
                                    {248, 118, 0},   {255, 214, 23}, {120, 206, 0},   {0, 166, 77},
                                    {3, 203, 246},   {0, 105, 250},  {111, 11, 214},  {240, 89, 192}};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(user.getColor(i), expected[i]) << i;
  EXPECT_EQ(records::colorTableEntry(12), fw::Color3B(0, 0, 0));
  EXPECT_EQ(records::colorTableEntry(-1), fw::Color3B(0, 0, 0));
  for (int i = 0; i < 12; ++i) {
    EXPECT_TRUE(records::colorSetContains(0, i));
    for (int set = 1; set <= 4; ++set)
      EXPECT_EQ(records::colorSetContains(set, i), i / 3 == set - 1) << set << " " << i;
    EXPECT_FALSE(records::colorSetContains(5, i));
  }
}

}  // namespace
