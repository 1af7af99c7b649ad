// The shop: the shelf's pages and cards, picking and the buy question, buying and its two
// failures, the colour-set exclusion, the question of card 10 (whose tag is the cover's), a swipe
// that is no tap, selling, the free-gold button and the way back.
#include <ostream>
#include <string>
#include <vector>

#include "framework/render/label.h"
#include "framework/runtime/config.h"
#include "framework/runtime/director.h"
#include "records/game_data.h"
#include "records/game_item_data.h"
#include "records/setting_data.h"
#include "records/user_data.h"
#include "screens/logic/shop_goods_rules.h"
#include "screens/shop_scene.h"
#include "screens_fixture.h"
#include "ui/cover_layer.h"
#include "ui/message_popup_box.h"
#include "ui/pxl_layers.h"
#include "ui/qz_label_ttf_stroke.h"
#include "ui/screen_router.h"
#include "ui/swapline_box.h"

namespace {

using screenstest::ScreensTest;

constexpr const char* kBagIn = "effect.play sounds/FX/bag_in.mp3";
constexpr const char* kBagOut = "effect.play sounds/FX/bag_out.mp3";
constexpr int kTwelveColours = 10;  // catalogue position of the full colour set (id 6)

// What the router opens for the screens the shop returns to.
template <int N>
class StandIn : public pxl::GSceneLayer {
 public:
  static fw::Scene* scene() {
    pxl::GScene* scene = pxl::GScene::create();
    scene->addChild(fw::createAutoreleased<StandIn<N>>());
    return scene;
  }
  const char* typeName() const override {
    return N == 0 ? "HomeStandIn" : N == 2 ? "WorldStandIn" : "StageStandIn";
  }
};

// Every text of the labels below a node (an outlined label's as given, without the breaks it
// added to fit).
void collectTexts(const fw::Node* node, std::vector<std::string>& out) {
  if (auto* stroke = dynamic_cast<const QzLabelTTFStroke*>(node)) {
    out.push_back(stroke->getString());
    return;
  }
  if (auto* label = dynamic_cast<const fw::Label*>(node)) out.push_back(label->getString());
  for (const fw::Node* child : node->getChildren()) collectTexts(child, out);
}

std::vector<std::string> textsOf(const fw::Node* node) {
  std::vector<std::string> out;
  collectTexts(node, out);
  return out;
}

class ShopSceneTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    UserData::getInstance()->reload();
    GameData::getInstance()->setPrevSceneType(SCENE_TYPE_NONE);
  }
  void TearDown() override {
    for (ScreenId id : {ScreenId::Home, ScreenId::WorldSelect, ScreenId::StageSelect})
      ui::registerScreen(id, nullptr);
    ScreensTest::TearDown();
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

  ShopScene* runShop() {
    fw::Director::getInstance()->runWithScene(ShopScene::scene());
    step();
    clearAudioLog();
    return find<ShopScene>("ShopScene");
  }

  // Taps a card, turning the page view to its page first.
  void tapCard(ShopScene* shop, int position) {
    shop->getPageView()->setDefaultPage(position / ShopScene::kGoodsPerPage);
    step();
    tapNode(shop->getGoodsButton(position));
  }

  ShopPopupBox* askToBuy(ShopScene* shop, int position) {
    tapCard(shop, position);
    tapCard(shop, position);
    wait(0.6);
    return find<ShopPopupBox>("ShopPopupBox");
  }

  void answer(PopupBox* popup, int tag) { tapNode(popup->getMenuItems()[tag].get()); }

  static bool coverUp(const ShopScene* shop) {
    return shop->getChildByTag(CommonUIScene::kCoverBoxTag) != nullptr && !shop->getMenu()->isEnabled();
  }
  static int coverLayers(const ShopScene* shop) {
    int n = 0;
    for (const fw::Node* child : shop->getChildren()) n += dynamic_cast<const CoverLayer*>(child) ? 1 : 0;
    return n;
  }
  int heldCount() const {
    int n = 0;
    for (int slot = 0; slot < 4; ++slot) n += UserData::getInstance()->getOwnItemId(slot) != -1 ? 1 : 0;
    return n;
  }
};

TEST_F(ShopSceneTest, TwelveGoodsMakeTwoPagesOfCardsInCatalogueOrder) {
  ShopScene* shop = runShop();
  ASSERT_EQ(shop->getGoodsCount(), 12);
  EXPECT_EQ(shop->getPageView()->getPageCount(), 2);
  EXPECT_EQ(shop->getPageControl()->getNumberOfPages(), 2);
  EXPECT_EQ(shop->getPageControl()->getPosition(), fw::Vec2(360, 1138));
  const fw::Rect view = shop->getPageView()->getViewRect();
  EXPECT_EQ(view.origin, fw::Vec2(0, 712 - 395));
  EXPECT_EQ(view.size, fw::Size(720, 790));
  const fw::Vec2 points[] = {{184, 653}, {536, 653}, {184, 481}, {536, 481},
                             {184, 309}, {536, 309}, {184, 137}, {536, 137}};
  for (int k = 0; k < 12; ++k) {
    QzMenuItemSpriteZoom* card = shop->getGoodsButton(k);
    EXPECT_EQ(card->getTag(), k);
    EXPECT_EQ(card->getParent()->getPosition(), points[k % 8]) << k;
    EXPECT_EQ(card->getContentSize(), fw::Size(328, 154));
    EXPECT_TRUE(card->isEnabled()) << k;
  }
  // The second page holds the last four.
  EXPECT_EQ(shop->getGoodsButton(8)->getParent()->getParent(),
            shop->getGoodsButton(11)->getParent()->getParent());
  EXPECT_NE(shop->getGoodsButton(7)->getParent()->getParent(),
            shop->getGoodsButton(8)->getParent()->getParent());
  EXPECT_EQ(textsOf(shop->getGoodsButton(3)),
            (std::vector<std::string>{"Complete 10\nrandom squares", "700"}));
  EXPECT_EQ(textsOf(shop->getGoodsButton(10)), (std::vector<std::string>{"12 color bundle", "250"}));
  EXPECT_EQ(textsOf(shop->getGoodsButton(11)),
            (std::vector<std::string>{"Hint: one line\nsolved by logic", "200"}));
  EXPECT_TRUE(shop->getBuyButton()->isVisible());
  EXPECT_FALSE(shop->getBuyButton()->isEnabled());
  EXPECT_EQ(shop->getSelectedGoods(), -1);
}

// Every description sits in its card between the lower edge and the price panel (y 96), within
// the 180 points of its column, in all three languages.
TEST_F(ShopSceneTest, EveryDescriptionFitsItsCardInEveryLanguage) {
  for (auto language : {GAME_LANGUAGE_TYPE_ENGLISH, GAME_LANGUAGE_TYPE_KOREAN, GAME_LANGUAGE_TYPE_JAPANESE}) {
    SettingData::getInstance()->setLanguageType(language);
    ShopScene* shop = runShop();
    const GameItemData items(language);
    for (int k = 0; k < items.getGameItemCount(); ++k) {
      const _s_gameItemData* item = items.getGameItem(k);
      QzMenuItemSpriteZoom* card =
          shop->makeShopItemButton(item->type, item->description.c_str(), item->image.c_str(), item->price);
      const fw::Label* text = nullptr;
      for (const fw::Node* child : card->getNormalImage()->getChildren()) {
        auto* label = dynamic_cast<const fw::Label*>(child);
        if (label && label->getSystemFontSize() <= 20) text = label;
      }
      ASSERT_NE(text, nullptr) << item->description;
      const fw::Size size = text->getContentSize();
      const float height = size.height * text->getScaleY();
      EXPECT_GE(text->getPositionY() - height / 2, 4) << language << " " << item->description;
      EXPECT_LE(text->getPositionY() + height / 2, 96) << language << " " << item->description;
      EXPECT_LE(size.width * text->getScaleX(), 180) << language << " " << item->description;
      EXPECT_GE(text->getSystemFontSize(), 16) << language << " " << item->description;
    }
  }
}

TEST_F(ShopSceneTest, FreeGoldButtonShowsInKoreanOnlyAndOpensThePartnerGamesBox) {
  for (auto language : {GAME_LANGUAGE_TYPE_ENGLISH, GAME_LANGUAGE_TYPE_JAPANESE}) {
    SettingData::getInstance()->setLanguageType(language);
    EXPECT_EQ(runShop()->getFreeGoldButton(), nullptr) << language;
  }
  // No service answers here: the box says so and still closes.
  fw::Config::getInstance()->set("swapline.url", "https://127.0.0.1:9/Client");
  SettingData::getInstance()->setLanguageType(GAME_LANGUAGE_TYPE_KOREAN);
  ShopScene* shop = runShop();
  QzMenuItemSpriteZoom* button = shop->getFreeGoldButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getParent(), shop->getMenu());
  EXPECT_EQ(button->getPosition(), fw::Vec2(360, 316));
  EXPECT_EQ(textsOf(button), std::vector<std::string>{"골드 무료 추가"});
  tapNode(button);
  wait(0.6);
  auto* box = find<SwaplineBox>("SwaplineBox");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getParent(), shop);
  EXPECT_FALSE(box->isBackgroundVisible());
  EXPECT_TRUE(coverUp(shop));
  // Gold paid while the box was up shows when it closes.
  UserData::getInstance()->addGold(500);
  answer(box, SwaplineBox::kClose);
  EXPECT_EQ(find<SwaplineBox>("SwaplineBox"), nullptr);
  EXPECT_FALSE(coverUp(shop));
  EXPECT_EQ(coverLayers(shop), 0);
  EXPECT_EQ(shop->getMoneyLabel()->getString(), std::to_string(UserData::getInstance()->getGold()));
}

TEST_F(ShopSceneTest, FirstTapPicksSecondTapAsksAndAnotherCardMovesTheFrame) {
  ShopScene* shop = runShop();
  tapCard(shop, 0);
  EXPECT_EQ(shop->getSelectedGoods(), 0);
  EXPECT_EQ(shop->getGoodsSelectFrame()->getParent(), shop->getGoodsButton(0));
  EXPECT_TRUE(shop->getBuyButton()->isEnabled());
  tapCard(shop, 3);
  EXPECT_EQ(shop->getSelectedGoods(), 3);
  EXPECT_EQ(shop->getGoodsSelectFrame()->getParent(), shop->getGoodsButton(3));
  EXPECT_EQ(find<ShopPopupBox>("ShopPopupBox"), nullptr);
  tapCard(shop, 3);
  wait(0.6);
  auto* question = find<ShopPopupBox>("ShopPopupBox");
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->getTag(), 3);
  EXPECT_TRUE(shop->isBuyQuestionOpen());
  EXPECT_TRUE(coverUp(shop));
  EXPECT_NE(find<QzLabelTTFStroke>("QzLabelTTFStroke"), nullptr);
  bool found = false;
  for (const std::string& text : textsOf(question))
    found |= text == "'Complete 10 random squares'\nWould you like to buy this item?";
  EXPECT_TRUE(found);
  answer(question, 0);  // NO
  EXPECT_FALSE(shop->isBuyQuestionOpen());
  EXPECT_FALSE(coverUp(shop));
  EXPECT_EQ(coverLayers(shop), 0);
  EXPECT_EQ(shop->getSelectedGoods(), 3);
}

TEST_F(ShopSceneTest, YesBuysIntoTheFirstFreeSlotAndTheCardStaysPickedForAnother) {
  setWallet(120, {-1, 3});
  ShopScene* shop = runShop();
  ShopPopupBox* question = askToBuy(shop, 0);  // +3 minutes for 50
  ASSERT_NE(question, nullptr);
  answer(question, 1);
  EXPECT_EQ(UserData::getInstance()->getGold(), 70);
  EXPECT_EQ(UserData::getInstance()->getOwnItemId(0), 0);
  EXPECT_EQ(shop->getMoneyLabel()->getString(), "70");
  EXPECT_NE(shop->getInfoBoxSlot(0)->getChildByTag(CommonUIScene::kSlotIconTag), nullptr);
  EXPECT_EQ(audioLogCount(kBagIn), 1);
  EXPECT_FALSE(coverUp(shop));
  EXPECT_EQ(coverLayers(shop), 0);
  EXPECT_EQ(shop->getSelectedGoods(), 0);
  EXPECT_TRUE(shop->getBuyButton()->isEnabled());

  tapNode(shop->getBuyButton());  // the same item again, into slot 2
  wait(0.6);
  answer(find<ShopPopupBox>("ShopPopupBox"), 1);
  EXPECT_EQ(UserData::getInstance()->getOwnItemId(2), 0);
  EXPECT_EQ(shop->getMoneyLabel()->getString(), "20");

  sandbox_->restart();
  UserData::getInstance()->reload();
  EXPECT_EQ(UserData::getInstance()->getGold(), 20);
  EXPECT_EQ(UserData::getInstance()->getOwnItemId(0), 0);
  EXPECT_EQ(UserData::getInstance()->getOwnItemId(1), 3);
  EXPECT_EQ(UserData::getInstance()->getOwnItemId(2), 0);
}

struct RefusalCase {
  const char* name;
  int gold;
  std::vector<int> held;
  const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class ShopRefusal : public ShopSceneTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ShopRefusal, ShowsItsMessageChangesNothingAndKeepsTheCoverUntilOk) {
  const RefusalCase& c = GetParam();
  setWallet(c.gold, c.held);
  fw::SettingsStore* store = sandbox_->store();
  ShopScene* shop = runShop();
  const long long writes = store->writeCount();
  answer(askToBuy(shop, 0), 1);
  wait(0.6);
  auto* message = find<MessagePopupBox>("MessagePopupBox");
  ASSERT_NE(message, nullptr) << c.name;
  EXPECT_EQ(textsOf(message).front(), c.message) << c.name;
  EXPECT_TRUE(coverUp(shop)) << c.name;
  EXPECT_EQ(UserData::getInstance()->getGold(), c.gold) << c.name;
  EXPECT_EQ(heldCount(), static_cast<int>(c.held.size())) << c.name;
  EXPECT_EQ(store->writeCount(), writes) << c.name;
  EXPECT_EQ(audioLogCount(kBagIn), 0) << c.name;
  answer(message, 0);
  EXPECT_FALSE(coverUp(shop)) << c.name;
  EXPECT_EQ(coverLayers(shop), 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ShopRefusal,
    ::testing::Values(
        RefusalCase{"too little gold", 40, {}, "Not enough gold! There’re other stages to earn your gold."},
        RefusalCase{"no free slot", 5000, {1, 1, 1, 1}, "There is no space in this or more items slot!"},
        RefusalCase{"both: gold first",
                    10,
                    {1, 1, 1, 1},
                    "Not enough gold! There’re other stages to earn your gold."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::to_string(info.index); });

TEST_F(ShopSceneTest, CardTenQuestionSharesTheCoverTagAndStillClosesRight) {
  setWallet(1000, {});
  ShopScene* shop = runShop();
  ShopPopupBox* question = askToBuy(shop, kTwelveColours);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->getTag(), CommonUIScene::kCoverLayerTag);
  // The back key closes the question itself, not the cover that carries the same tag.
  keyBack();
  EXPECT_EQ(find<ShopPopupBox>("ShopPopupBox"), nullptr);
  EXPECT_FALSE(shop->isBuyQuestionOpen());
  EXPECT_FALSE(coverUp(shop));
  EXPECT_EQ(coverLayers(shop), 0);
  EXPECT_NE(find<ShopScene>("ShopScene"), nullptr);  // the shop stays

  // YES buys it, and the cover goes with the question.
  tapNode(shop->getBuyButton());
  wait(0.6);
  answer(find<ShopPopupBox>("ShopPopupBox"), 1);
  EXPECT_EQ(UserData::getInstance()->getOwnItemId(0), 6);
  EXPECT_EQ(UserData::getInstance()->getGold(), 750);
  EXPECT_EQ(coverLayers(shop), 0);
  EXPECT_EQ(find<ShopPopupBox>("ShopPopupBox"), nullptr);
}

TEST_F(ShopSceneTest, HeldColourSetsCloseTheOtherKindAndASaleOpensThemAgain) {
  setWallet(0, {6});  // the twelve colours
  ShopScene* shop = runShop();
  for (int k = 0; k < 11; ++k) {
    const bool threeColours = k == 4 || k == 5 || k == 6 || k == 9;
    EXPECT_EQ(shop->getGoodsButton(k)->isEnabled(), !threeColours) << k;
  }
  tapNode(shop->getInfoBoxSlot(0));
  tapNode(shop->getInfoBoxSlot(0));
  wait(0.6);
  answer(find<ShopPopupBox>("ShopPopupBox"), 1);
  EXPECT_EQ(audioLogCount(kBagOut), 1);
  EXPECT_EQ(shop->getMoneyLabel()->getString(), "150");
  EXPECT_FALSE(coverUp(shop));
  for (int k = 0; k < 11; ++k) EXPECT_TRUE(shop->getGoodsButton(k)->isEnabled()) << k;

  setWallet(0, {9});  // a three-colour set
  shop = runShop();
  for (int k = 0; k < 11; ++k) EXPECT_EQ(shop->getGoodsButton(k)->isEnabled(), k != kTwelveColours) << k;
}

TEST(ShopGoodsRules, TheFirstHeldColourSetDecides) {
  const GameItemData catalogue(GAME_LANGUAGE_TYPE_ENGLISH);
  auto closed = [&](const std::vector<int>& held) {
    std::vector<int> out;
    const std::vector<bool> enabled = screens::shopGoodsEnabled(catalogue, held);
    for (size_t k = 0; k < enabled.size(); ++k)
      if (!enabled[k]) out.push_back(static_cast<int>(k));
    return out;
  };
  EXPECT_EQ(closed({-1, -1, -1, -1}), std::vector<int>{});
  EXPECT_EQ(closed({0, 3, 99, -7}), std::vector<int>{});
  EXPECT_EQ(closed({6}), (std::vector<int>{4, 5, 6, 9}));
  EXPECT_EQ(closed({0, 8}), std::vector<int>{10});
  // Both kinds held (only a damaged store gets there): the lower slot decides, and a card the
  // other kind closed before is open again.
  EXPECT_EQ(closed({7, 6}), std::vector<int>{10});
  EXPECT_EQ(closed({6, 7}), (std::vector<int>{4, 5, 6, 9}));
}

TEST_F(ShopSceneTest, ASwipeIsNoTapAndTheNextTapOnACardPicksIt) {
  ShopScene* shop = runShop();
  const fw::Vec2 start = worldCentre(shop->getGoodsButton(1));
  driver_.touchDown(start);
  step();
  for (int i = 1; i <= 10; ++i) {
    driver_.touchMove(start - fw::Vec2(30.0f * static_cast<float>(i), 0));
    step();
  }
  driver_.touchUp(start - fw::Vec2(300, 0));
  step();
  wait(1.0);
  EXPECT_EQ(shop->getSelectedGoods(), -1);
  EXPECT_EQ(shop->getPageView()->getCurPage(), 2);
  EXPECT_EQ(shop->getPageControl()->getCurrentPage(), 2);
  tapNode(shop->getGoodsButton(9));
  EXPECT_EQ(shop->getSelectedGoods(), 9);
}

TEST_F(ShopSceneTest, BackReturnsToTheScreenTheShopWasOpenedFrom) {
  ui::registerScreen(ScreenId::Home, &StandIn<0>::scene);
  ui::registerScreen(ScreenId::WorldSelect, &StandIn<2>::scene);
  ui::registerScreen(ScreenId::StageSelect, &StandIn<3>::scene);
  const std::pair<_e_sceneType, const char*> cases[] = {{SCENE_TYPE_STAGE, "StageStandIn"},
                                                        {SCENE_TYPE_WORLD, "WorldStandIn"},
                                                        {SCENE_TYPE_HOME, "HomeStandIn"},
                                                        {SCENE_TYPE_NONE, "HomeStandIn"}};
  for (const auto& [from, screen] : cases) {
    GameData::getInstance()->setPrevSceneType(from);
    runShop();
    keyBack();
    step();
    EXPECT_NE(driver_.findByType(screen), nullptr) << from;
    EXPECT_EQ(GameData::getInstance()->getPrevSceneType(), SCENE_TYPE_SHOP);
    EXPECT_EQ(audioLogCount("effect.play sounds/FX/Button_01.mp3"), 1);
  }
}

}  // namespace
