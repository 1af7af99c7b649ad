// ShopScene: the item catalogue as cards on swiped pages, eight to a page, over the item info box
// in shop mode. Picking a card frames it and enables BUY; BUY or a second tap on the card asks
// the buy question and YES buys into the first free slot. The colour sets exclude each other on
// the shelf. In Korean a free-gold button under the shelf opens the partner-games box, which pays
// gold for installed partner games. Back returns to the screen the
// shop was opened from.
#pragma once

#include <vector>

#include "framework/core/ref.h"
#include "framework/input/event_listener.h"
#include "framework/widgets/scroll_view.h"
#include "records/records_types.h"
#include "screens/common_ui_scene.h"
#include "screens/select_paging.h"
#include "ui/qz_page_control.h"
#include "ui/qz_page_view.h"
#include "ui/screen_router.h"
#include "ui/shop_popup_box.h"

class ShopScene : public CommonUIScene, public fw::ScrollViewDelegate {
 public:
  static constexpr int kGoodsPerPage = 8;
  static constexpr float kPageWidth = 720;
  static constexpr float kPageHeight = 790;
  static constexpr float kPageViewRaise = 72;
  static constexpr float kPageControlY = 1138;
  static constexpr float kFreeGoldButtonY = 316;
  static constexpr const char* kBagInEffect = "sounds/FX/bag_in.mp3";
  static constexpr const char* kBagOutEffect = "sounds/FX/bag_out.mp3";

  // A new scene holding one shop.
  static fw::Scene* scene();
  static ShopScene* create();

  ShopScene();
  ~ShopScene() override;

  bool init() override;
  bool initUI(fw::Ref* target) override;
  void onExit() override;

  // Builds every page of the shelf from the item catalogue (again, when called again).
  void makeShopPage();
  QzMenuItemSpriteZoom* makeShopItemButton(_e_gameItemType type, const char* description, const char* image,
                                           int price);
  QzMenuItemSpriteZoom* makeGetFreeGoldButton();
  // Enables the cards the held colour sets allow and disables the others.
  void checkHaveColorItem();

  // Selector of the cards: the first tap picks the card, the second asks the buy question.
  void menuCallbackBuyItem(fw::Ref* card);
  void buyItem();
  void popupCallbackShop(fw::Ref* popup);
  // Target of the messages and of the partner-games box: the cover goes, the gold is shown anew.
  void popupCallbackMessage(fw::Ref* popup);
  // The free-gold button: the partner-games box.
  void menuCallbackGetFreeGold(fw::Ref* sender);

  void menuCallbackBuy(fw::Ref* sender) override;
  void setItemBoxButton(bool showBuy, bool enabled) override;
  void sellFinish() override;
  void menuCallbackGoBack(fw::Ref* sender) override;

  // The start of every touch on the screen: a new touch is a tap until it swipes.
  void onTouchesBegan(const std::vector<fw::Touch*>& touches, fw::Event* event);
  void scrollViewDidScroll(fw::ScrollView* view) override;
  void scrollViewDidZoom(fw::ScrollView* view) override;

  QzPageView* getPageView() const { return pageView_.get(); }
  QzPageControl* getPageControl() const { return pageControl_.get(); }
  // The card of catalogue position k, or none.
  QzMenuItemSpriteZoom* getGoodsButton(int position) const;
  int getGoodsCount() const { return static_cast<int>(pageButtons_.size()); }
  QzMenuItemSpriteZoom* getFreeGoldButton() const { return freeGoldButton_.get(); }
  fw::Node* getGoodsSelectFrame() const { return goodsSelectFrame_.get(); }
  int getSelectedGoods() const { return selectedGoods_; }
  bool isBuyQuestionOpen() const { return buyQuestionOpen_; }

  const char* typeName() const override { return "ShopScene"; }

 private:
  void addShelf();
  fw::Node* makeShelfPage(int page);
  void pickGoods(QzMenuItemSpriteZoom* card, int position);
  void unpickGoods();
  void finishPurchase(int position);
  void showMessage(const char* text);
  bool closeBuyQuestion();
  ScreenId screenToReturnTo() const;

  screens::TouchStartWatch touchWatch_;
  fw::RefPtr<QzPageView> pageView_;
  fw::RefPtr<QzPageControl> pageControl_;
  std::vector<fw::RefPtr<QzMenuItemSpriteZoom>> pageButtons_;
  bool scrollMoved_ = false;
  fw::RefPtr<fw::Node> goodsSelectFrame_;
  int selectedGoods_ = -1;
  bool buyQuestionOpen_ = false;
  // The open buy question. It carries the card's position as tag, which may equal the cover's
  // tag (10), so it is never looked up by tag.
  fw::RefPtr<ShopPopupBox> buyQuestion_;
  fw::RefPtr<QzMenuItemSpriteZoom> freeGoldButton_;
};
