// Lookups by slot and by order, new flags, selection rules and names of the catalogue records.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogue/quilt_data.h"

namespace {

// A world of count stages whose slot i has order orders[i].
void fillWorld(QuiltWorld* world, const std::vector<unsigned short>& orders) {
  world->setStageCount(static_cast<unsigned>(orders.size()));
  for (unsigned i = 0; i < orders.size(); ++i) world->setStageOrder(i, orders[i]);
}

TEST(WorldRecord, InitHoldsOneFiveByFiveStageOfOrderZero) {
  QuiltWorld world;
  fillWorld(&world, {2, 1, 0});
  world.selectStageForOrder(true, 1);
  world.init();
  ASSERT_EQ(world.getStageCount(), 1u);
  EXPECT_EQ(world.getStageForOrder(0), world.getStage(0));
  EXPECT_EQ(world.getStage(0)->getCellType(), 5);
  EXPECT_EQ(world.getStageOrder(1), 0xFFFF);
  EXPECT_EQ(world.getSelectedStage(), nullptr);
  EXPECT_EQ(world.getSelectedStageIndex(), -1);
  EXPECT_EQ(world.getSelectedStageOrder(), -1);
}

TEST(WorldRecord, OrderLookupScansSlotsBelowTheCount) {
  QuiltWorld world;
  // Slot 3 repeats order 1; slot 4 holds an order no lookup can reach (not below the count).
  fillWorld(&world, {2, 1, 0, 1, 7});
  EXPECT_EQ(world.getStageIndexFromOrder(0), 2);
  EXPECT_EQ(world.getStageIndexFromOrder(1), 1) << "first match wins";
  EXPECT_EQ(world.getStageIndexFromOrder(3), -1) << "no stage has order 3";
  EXPECT_EQ(world.getStageIndexFromOrder(5), -1) << "order equal to the count";
  EXPECT_EQ(world.getStageIndexFromOrder(7), -1) << "order above the count";
  EXPECT_EQ(world.getStageForOrder(2), world.getStage(0));
  EXPECT_EQ(world.getStageForOrder(5), nullptr);
  EXPECT_EQ(world.getStage(5), nullptr);
  EXPECT_EQ(world.getStage(0xFFFFFFFFu), nullptr);
}

TEST(WorldRecord, NewFlagsFollowOrders) {
  QuiltWorld world;
  fillWorld(&world, {1, 0, 2});
  world.setStageNew(0, true);
  EXPECT_TRUE(world.getStageNewForOrder(1));
  EXPECT_FALSE(world.getStageNewForOrder(0));
  EXPECT_FALSE(world.getStageNewForOrder(3));
}

TEST(WorldRecord, SelectionClearsFirstAndNeedsAMatchingOrder) {
  QuiltWorld world;
  fillWorld(&world, {1, 0, 3, 2});
  world.selectStageForOrder(true, 3);
  EXPECT_EQ(world.getSelectedStage(), world.getStage(2));
  EXPECT_EQ(world.getSelectedStageIndex(), 2);
  EXPECT_EQ(world.getSelectedStageOrder(), 3);

  world.selectStageForOrder(true, 4);  // beyond the count: cleared, nothing selected
  EXPECT_EQ(world.getSelectedStage(), nullptr);
  EXPECT_EQ(world.getSelectedStageIndex(), -1);
  EXPECT_EQ(world.getSelectedStageOrder(), -1);

  world.selectStageForOrder(true, 0);
  world.selectStageForOrder(false, 0);  // false only clears
  EXPECT_EQ(world.getSelectedStageIndex(), -1);
}

TEST(WorldRecord, ShrinkingDropsOrdersAndASelectionBeyondTheCount) {
  QuiltWorld world;
  fillWorld(&world, {0, 1, 2});
  world.selectStageForOrder(true, 2);
  world.setStageCount(2);
  EXPECT_EQ(world.getSelectedStage(), nullptr);
  EXPECT_EQ(world.getSelectedStageIndex(), -1);
  EXPECT_EQ(world.getSelectedStageOrder(), -1);
  world.setStageCount(3);
  EXPECT_EQ(world.getStageIndexFromOrder(2), -1) << "a regrown slot has no order";
  EXPECT_FALSE(world.setStageCount(201));
  EXPECT_EQ(world.getStageCount(), 3u);
}

TEST(BigWorldRecord, InitHoldsTwentyFiveStagesOfTwenty) {
  QuiltBigWorld big;
  big.setStageCount(3);
  big.selectStage(true, 2);
  big.init();
  EXPECT_EQ(big.getSelectedStage(), nullptr);
  EXPECT_EQ(big.getSelectedStageIndex(), -1);
  ASSERT_EQ(big.getStageCount(), 25u);
  for (unsigned i = 0; i < 25; ++i) EXPECT_EQ(big.getStage(i)->getCellType(), 20);
  EXPECT_EQ(big.getStage(25), nullptr);
  EXPECT_FALSE(big.setStageCount(26));
}

TEST(BigWorldRecord, SelectionBySlot) {
  QuiltBigWorld big;
  big.selectStage(true, 24);
  EXPECT_EQ(big.getSelectedStage(), big.getStage(24));
  EXPECT_EQ(big.getSelectedStageIndex(), 24);
  big.selectStage(true, 25);
  EXPECT_EQ(big.getSelectedStage(), nullptr);
  EXPECT_EQ(big.getSelectedStageIndex(), -1);
  big.selectStage(true, 3);
  big.selectStage(false, 3);
  EXPECT_EQ(big.getSelectedStageIndex(), -1);
}

class CatalogueRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    // Worlds in slots 0..2 with orders 2, 0, 1; big worlds in slots 0..1 with orders 1, 0.
    data->setWorldCount(3);
    const unsigned short worldOrders[] = {2, 0, 1};
    for (unsigned i = 0; i < 3; ++i) data->setWorldOrder(i, worldOrders[i]);
    data->setBigWorldCount(2);
    data->setBigWorldOrder(0, 1);
    data->setBigWorldOrder(1, 0);
  }
  std::unique_ptr<QuiltData> data = std::make_unique<QuiltData>();
};

TEST_F(CatalogueRoot, LookupsBySlotAndOrder) {
  EXPECT_EQ(data->getWorldForOrder(0), data->getWorld(1));
  EXPECT_EQ(data->getWorldIndexFromOrder(2), 0);
  EXPECT_EQ(data->getWorldForOrder(3), nullptr) << "order equal to the world count";
  EXPECT_EQ(data->getWorld(3), nullptr);
  EXPECT_EQ(data->getBigWorldForOrder(0), data->getBigWorld(1));
  EXPECT_EQ(data->getBigWorldIndexFromOrder(2), -1);
  EXPECT_EQ(data->getBigWorld(2), nullptr);
}

TEST_F(CatalogueRoot, WorldIsNewWhenItOrAnyOfItsStagesIs) {
  QuiltWorld* world = data->getWorld(2);  // order 1
  fillWorld(world, {1, 0});
  EXPECT_FALSE(data->getWorldNewForOrder(1));
  world->setStageNew(0, true);
  EXPECT_TRUE(data->getWorldNewForOrder(1)) << "a new stage marks its world";
  world->setStageOrder(0, 5);  // the new stage is no longer reachable by order
  EXPECT_FALSE(data->getWorldNewForOrder(1));
  data->setWorldNew(1, true);  // order 0
  EXPECT_TRUE(data->getWorldNewForOrder(0));
  EXPECT_FALSE(data->getWorldNewForOrder(3));
}

TEST_F(CatalogueRoot, BigWorldIsNewOnlyByItsOwnFlag) {
  data->setBigWorldNew(0, true);
  EXPECT_TRUE(data->getBigWorldNewForOrder(1));
  EXPECT_FALSE(data->getBigWorldNewForOrder(0));
  EXPECT_FALSE(data->getBigWorldNewForOrder(2));
}

TEST_F(CatalogueRoot, SelectWorldKeepsTheTypeEvenWithoutAMatch) {
  data->selectWorld(SELECT_TYPE_WORLD, 1);
  EXPECT_EQ(data->getSelectType(), SELECT_TYPE_WORLD);
  EXPECT_EQ(data->getSelectedWorld(), data->getWorld(2));
  EXPECT_EQ(data->getSelectedWorldIndex(), 2);
  EXPECT_EQ(data->getSelectedWorldOrder(), 1);

  data->selectWorld(SELECT_TYPE_BIG_WORLD, 0);
  EXPECT_EQ(data->getSelectedWorld(), nullptr) << "selecting a big world clears the world";
  EXPECT_EQ(data->getSelectedWorldIndex(), -1);
  EXPECT_EQ(data->getSelectedBigWorld(), data->getBigWorld(1));
  EXPECT_EQ(data->getSelectedBigWorldIndex(), 1);
  EXPECT_EQ(data->getSelectedBigWorldOrder(), 0);

  data->selectWorld(SELECT_TYPE_BIG_WORLD, 7);
  EXPECT_EQ(data->getSelectType(), SELECT_TYPE_BIG_WORLD);
  EXPECT_EQ(data->getSelectedBigWorld(), nullptr);
  EXPECT_EQ(data->getSelectedBigWorldIndex(), -1);
  EXPECT_EQ(data->getSelectedBigWorldOrder(), -1);

  data->selectWorld(SELECT_TYPE_WORLD, 0);
  data->selectWorld(SELECT_TYPE_NONE, 0);
  EXPECT_EQ(data->getSelectType(), SELECT_TYPE_NONE);
  EXPECT_EQ(data->getSelectedWorld(), nullptr);
  EXPECT_EQ(data->getSelectedBigWorld(), nullptr);
}

TEST_F(CatalogueRoot, InitEmptiesTheCatalogue) {
  data->selectWorld(SELECT_TYPE_WORLD, 0);
  data->init();
  EXPECT_EQ(data->getWorldCount(), 0u);
  EXPECT_EQ(data->getBigWorldCount(), 0u);
  EXPECT_EQ(data->getSelectType(), SELECT_TYPE_NONE);
  EXPECT_EQ(data->getSelectedWorld(), nullptr);
  EXPECT_EQ(data->getWorldOrder(0), 0xFFFF);
  EXPECT_FALSE(data->setWorldCount(201));
  EXPECT_FALSE(data->setBigWorldCount(201));
}

TEST(RecordNames, LanguagesAndLimits) {
  QuiltStage stage;
  stage.setName(LANG_TYPE_KOREAN, L"하트");
  EXPECT_STREQ(stage.getName(LANG_TYPE_KOREAN), L"하트");
  EXPECT_STREQ(stage.getNameUtf8(LANG_TYPE_KOREAN), "하트");
  EXPECT_STREQ(stage.getName(LANG_TYPE_ENGLISH), L"");
  EXPECT_EQ(stage.getName(static_cast<_e_langType>(3)), nullptr);
  EXPECT_EQ(stage.getName(static_cast<_e_langType>(-1)), nullptr);
  EXPECT_EQ(stage.getNameUtf8(static_cast<_e_langType>(3)), nullptr);
  stage.setName(static_cast<_e_langType>(3), L"ignored");

  const std::wstring longName(300, L'가');
  stage.setName(LANG_TYPE_JAPANESE, longName.c_str());
  EXPECT_EQ(std::wstring(stage.getName(LANG_TYPE_JAPANESE)), longName.substr(0, 255));
  EXPECT_EQ(std::string(stage.getNameUtf8(LANG_TYPE_JAPANESE)).size(), 255u * 3);

  stage.setName(LANG_TYPE_ENGLISH, nullptr);
  EXPECT_STREQ(stage.getName(LANG_TYPE_ENGLISH), L"");
  // A wide character that is not Unicode shows as the replacement character in UTF-8.
  const wchar_t broken[] = {L'a', static_cast<wchar_t>(0xD800), 0};
  stage.setName(LANG_TYPE_ENGLISH, broken);
  EXPECT_STREQ(stage.getNameUtf8(LANG_TYPE_ENGLISH), "a\xEF\xBF\xBD");

  // A name read as wide text once and then replaced reads as the new text; the others stay.
  stage.setName(LANG_TYPE_KOREAN, L"별");
  EXPECT_STREQ(stage.getName(LANG_TYPE_KOREAN), L"별");
  EXPECT_EQ(std::wstring(stage.getName(LANG_TYPE_JAPANESE)), longName.substr(0, 255));
  stage.init();
  EXPECT_STREQ(stage.getName(LANG_TYPE_KOREAN), L"");
  EXPECT_STREQ(stage.getNameUtf8(LANG_TYPE_JAPANESE), "");
}

}  // namespace
