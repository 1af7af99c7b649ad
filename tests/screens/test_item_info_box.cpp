// The item info box of the screen frame: gold and slot icons, display mode (slots inert, SHOP
// opens the shop), shop mode (picking a slot, the sell question, the sale, NO and the back key),
// and damaged gold or slot values.
#include <string>
#include <vector>

#include "framework/render/label.h"
#include "framework/render/sprite.h"
#include "framework/runtime/director.h"
#include "records/setting_data.h"
#include "records/user_data.h"
#include "screens/common_ui_scene.h"
#include "screens_fixture.h"
#include "texts/item_box_texts.h"
#include "ui/pxl_layers.h"
#include "ui/qz_label_ttf_stroke.h"
#include "ui/screen_router.h"
#include "ui/shop_popup_box.h"
#include "ui/ui_text.h"

namespace {

using screenstest::ScreensTest;

constexpr const char* kClick = "effect.play sounds/FX/Button_01.mp3";

// A screen with the bar and the item box, counting the sales it hears of.
class BoxScreen : public CommonUIScene {
 public:
  static BoxScreen* create(bool displayMode) { return fw::createAutoreleased<BoxScreen>(displayMode); }
  using CommonUIScene::init;
  bool init(bool displayMode) {
    if (!CommonUIScene::init()) return false;
    addNavigationBar("T");
    addItemInfoBox(displayMode);
    return true;
  }
  void sellFinish() override {
    ++sales;
    showUICover(false);
  }
  const char* typeName() const override { return "BoxScreen"; }
  int sales = 0;
};

// What the router opens for the shop in these tests.
class ShopStandIn : public pxl::GSceneLayer {
 public:
  static fw::Scene* scene() {
    pxl::GScene* scene = pxl::GScene::create();
    scene->addChild(fw::createAutoreleased<ShopStandIn>());
    return scene;
  }
  const char* typeName() const override { return "ShopStandIn"; }
};

class ItemInfoBoxTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    UserData::getInstance()->reload();
  }

  // Gold and the four slots (the ids given, the rest empty) as a previous run left them.
  void setWallet(int gold, const std::vector<int>& ids) {
    fw::SettingsStore* store = sandbox_->store();
    store->setInt("_gg", gold);
    for (int slot = 0; slot < 4; ++slot) {
      store->setInt("_set_item" + std::to_string(slot), slot < static_cast<int>(ids.size()) ? ids[slot] : -1);
    }
    store->flush();
    UserData::getInstance()->reload();
  }

  BoxScreen* runScreen(bool displayMode) {
    pxl::GScene* scene = pxl::GScene::create();
    BoxScreen* screen = BoxScreen::create(displayMode);
    scene->addChild(screen);
    fw::Director::getInstance()->runWithScene(scene);
    step();
    clearAudioLog();
    return screen;
  }

  static std::string iconOf(const CommonUIScene* screen, int slot) {
    auto* icon =
        dynamic_cast<fw::Sprite*>(screen->getInfoBoxSlot(slot)->getChildByTag(CommonUIScene::kSlotIconTag));
    if (!icon) return "";
    const std::string& path = icon->getTexture()->getPath();
    return path.substr(path.rfind('/') + 1);
  }

  ShopPopupBox* openSellQuestion(BoxScreen* screen, int slot) {
    tapNode(screen->getInfoBoxSlot(slot));
    tapNode(screen->getInfoBoxSlot(slot));
    wait(0.6);
    return find<ShopPopupBox>("ShopPopupBox");
  }

  void answer(PopupBox* popup, int tag) { tapNode(popup->getMenuItems()[tag].get()); }

  static std::string messageOf(const fw::Node* popup) {
    for (const fw::Node* node : popup->getChildren()) {
      for (const fw::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<const QzLabelTTFStroke*>(child)) return label->getString();
      }
    }
    return "";
  }
};

TEST_F(ItemInfoBoxTest, ShowsTheGoldAndTheIconsOfTheHeldItemsInFourSlots) {
  setWallet(1234, {0, -1, 5, 6});  // +3 minutes, empty, 15 random squares, 12 colours
  BoxScreen* screen = runScreen(true);
  EXPECT_EQ(screen->getMoneyLabel()->getString(), "1234");
  const float expectedX[] = {102, 200, 298, 396};
  for (int slot = 0; slot < 4; ++slot) {
    QzMenuItemSpriteZoom* button = screen->getInfoBoxSlot(slot);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), 20 + slot);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->getPosition(), fw::Vec2(expectedX[slot], 56.5f)) << slot;
  }
  EXPECT_EQ(iconOf(screen, 0), "item_time_01.png");
  EXPECT_EQ(iconOf(screen, 1), "");
  EXPECT_EQ(iconOf(screen, 2), "item_random_03.png");
  EXPECT_EQ(iconOf(screen, 3), "item_12color.png");
  // The box sits on the screen at its place, the slots in a menu of their own inside it.
  fw::Node* box = screen->getInfoBoxSlot(0)->getParent()->getParent();
  EXPECT_EQ(box->getParent(), screen);
  EXPECT_EQ(box->getPosition(), fw::Vec2(360, 193.5f));
  EXPECT_EQ(box->getContentSize(), fw::Size(688, 145));
}

TEST_F(ItemInfoBoxTest, DisplayModeSlotsStayInertAndShopOpensTheShop) {
  ui::registerScreen(ScreenId::Shop, &ShopStandIn::scene);
  setWallet(100, {1});
  BoxScreen* screen = runScreen(true);
  EXPECT_EQ(screen->getBuyButton(), nullptr);
  EXPECT_EQ(screen->getSellButton(), nullptr);
  QzMenuItemSpriteZoom* slot = screen->getInfoBoxSlot(0);
  EXPECT_FALSE(slot->isEnabled());
  EXPECT_EQ(slot->getNormalImage()->getColor(), fw::Color3B(255, 255, 255));  // not greyed out
  tapNode(slot);
  EXPECT_EQ(screen->getSellSlotIndex(), -1);
  EXPECT_TRUE(audioLog().empty());

  ASSERT_NE(screen->getShopButton(), nullptr);
  EXPECT_EQ(screen->getShopButton()->getParent(), screen->getMenu());
  EXPECT_EQ(screen->getShopButton()->getPosition(), fw::Vec2(582, 178.5f));
  tapNode(screen->getShopButton());
  step();
  EXPECT_EQ(audioLogCount(kClick), 1);
  EXPECT_NE(find<ShopStandIn>("ShopStandIn"), nullptr);
  ui::registerScreen(ScreenId::Shop, nullptr);
}

TEST_F(ItemInfoBoxTest, ShopModePicksFilledSlotsAndShowsSellInBuysPlace) {
  setWallet(0, {1, -1, 4});
  BoxScreen* screen = runScreen(false);
  QzMenuItemSpriteZoom* buy = screen->getBuyButton();
  QzMenuItemSpriteZoom* sell = screen->getSellButton();
  ASSERT_NE(buy, nullptr);
  ASSERT_NE(sell, nullptr);
  EXPECT_TRUE(buy->isVisible());
  EXPECT_FALSE(buy->isEnabled());
  EXPECT_FALSE(sell->isVisible());
  EXPECT_EQ(buy->getPosition(), sell->getPosition());

  tapNode(screen->getInfoBoxSlot(1));  // empty: only the click
  EXPECT_EQ(screen->getSellSlotIndex(), -1);
  EXPECT_TRUE(buy->isVisible());
  EXPECT_EQ(audioLogCount(kClick), 1);

  tapNode(screen->getInfoBoxSlot(0));
  EXPECT_EQ(screen->getSellSlotIndex(), 0);
  EXPECT_EQ(screen->getSellSelectFrame()->getParent(), screen->getInfoBoxSlot(0));
  EXPECT_FALSE(buy->isVisible());
  EXPECT_TRUE(sell->isVisible());
  EXPECT_TRUE(sell->isEnabled());

  tapNode(screen->getInfoBoxSlot(2));  // another filled slot: the frame moves, no question
  EXPECT_EQ(screen->getSellSlotIndex(), 2);
  EXPECT_EQ(screen->getSellSelectFrame()->getParent(), screen->getInfoBoxSlot(2));
  EXPECT_EQ(find<ShopPopupBox>("ShopPopupBox"), nullptr);

  screen->setItemBoxButton(true, true);  // what the shop does when a goods card is picked
  EXPECT_EQ(screen->getSellSlotIndex(), -1);
  EXPECT_EQ(screen->getSellSelectFrame()->getParent(), nullptr);
  EXPECT_TRUE(buy->isEnabled());
  EXPECT_FALSE(sell->isVisible());
}

TEST_F(ItemInfoBoxTest, YesSellsForSixTenthsStoresBothAndResetsTheButtons) {
  setWallet(10, {1, 5});  // slot 1: 15 random squares for 1200
  BoxScreen* screen = runScreen(false);
  ShopPopupBox* question = openSellQuestion(screen, 1);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->getTag(), 1);
  EXPECT_EQ(question->getParent(), screen);
  EXPECT_EQ(messageOf(question), "'Complete 15 random squares'\nThis item would sell for 720G?");
  EXPECT_TRUE(screen->isSellQuestionOpen());
  EXPECT_FALSE(screen->getMenu()->isEnabled());

  answer(question, 1);
  EXPECT_EQ(screen->sales, 1);
  EXPECT_FALSE(screen->isSellQuestionOpen());
  EXPECT_EQ(screen->getMoneyLabel()->getString(), "10");  // the shop refreshes it in sellFinish
  screen->updateMoneyLabel();
  EXPECT_EQ(screen->getMoneyLabel()->getString(), "730");
  EXPECT_EQ(iconOf(screen, 1), "");
  EXPECT_EQ(iconOf(screen, 0), "item_time_02.png");
  EXPECT_TRUE(screen->getBuyButton()->isVisible());
  EXPECT_FALSE(screen->getBuyButton()->isEnabled());
  EXPECT_EQ(screen->getSellSelectFrame()->getParent(), nullptr);
  EXPECT_EQ(screen->getSellSlotIndex(), -1);

  sandbox_->restart();
  UserData::getInstance()->reload();
  EXPECT_EQ(UserData::getInstance()->getGold(), 730);
  EXPECT_EQ(UserData::getInstance()->getOwnItemId(1), -1);
  EXPECT_EQ(UserData::getInstance()->getOwnItemId(0), 1);
}

TEST_F(ItemInfoBoxTest, NoAndTheBackKeyCloseTheQuestionAndKeepTheItem) {
  setWallet(0, {4});
  BoxScreen* screen = runScreen(false);
  ShopPopupBox* question = openSellQuestion(screen, 0);
  ASSERT_NE(question, nullptr);
  answer(question, 0);
  EXPECT_EQ(find<ShopPopupBox>("ShopPopupBox"), nullptr);
  EXPECT_FALSE(screen->isSellQuestionOpen());
  EXPECT_TRUE(screen->getMenu()->isEnabled());
  EXPECT_EQ(screen->getChildByTag(CommonUIScene::kCoverLayerTag), nullptr);

  // SELL asks again; the back key closes it without a click, the slot staying picked.
  tapNode(screen->getSellButton());
  wait(0.6);
  ASSERT_NE(find<ShopPopupBox>("ShopPopupBox"), nullptr);
  clearAudioLog();
  keyBack();
  EXPECT_EQ(find<ShopPopupBox>("ShopPopupBox"), nullptr);
  EXPECT_FALSE(screen->isSellQuestionOpen());
  EXPECT_TRUE(audioLog().empty());
  EXPECT_EQ(screen->getChildByTag(CommonUIScene::kCoverLayerTag), nullptr);
  EXPECT_EQ(screen->getSellSlotIndex(), 0);
  EXPECT_TRUE(screen->getSellButton()->isVisible());
  EXPECT_EQ(UserData::getInstance()->getOwnItemId(0), 4);
  EXPECT_EQ(screen->sales, 0);
}

TEST_F(ItemInfoBoxTest, DamagedGoldAndSlotsStillGiveAWorkingBox) {
  fw::SettingsStore* store = sandbox_->store();
  store->setString("_gg", "lots");
  store->setInt("_set_item0", 9999);
  store->setString("_set_item1", "x");
  store->setInt("_set_item2", -42);
  store->setInt("_set_item3", 3);
  store->flush();
  UserData::getInstance()->reload();
  BoxScreen* screen = runScreen(false);
  EXPECT_EQ(screen->getMoneyLabel()->getString(), "0");
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(iconOf(screen, slot), "") << slot;
  EXPECT_EQ(iconOf(screen, 3), "item_random_01.png");
  tapNode(screen->getInfoBoxSlot(0));  // an id no item has: nothing to sell
  EXPECT_EQ(screen->getSellSlotIndex(), -1);
  ShopPopupBox* question = openSellQuestion(screen, 3);
  ASSERT_NE(question, nullptr);
  answer(question, 1);
  EXPECT_EQ(UserData::getInstance()->getGold(), 180);
}

TEST(ItemBoxTexts, SellQuestionTakesTheDescriptionThenThePriceInEveryLanguage) {
  for (int language = 0; language < 3; ++language) {
    const std::string format = ui::localizeFor(screens::kSellQuestion, language);
    const auto text = format.find("%s");
    ASSERT_NE(text, std::string::npos) << language;
    EXPECT_NE(format.find("%d", text), std::string::npos) << language;
    EXPECT_EQ(format.find('%', format.find('%', text + 2) + 1), std::string::npos) << language;
  }
}

}  // namespace
