// CommonUIScene: the frame every screen layer of the game is built on. It gives each screen a
// full-screen background, a navigation bar (back button, settings button, title, an optional
// second line or clock), one menu for all the screen's buttons above everything else, the UI cover
// that blocks the screen under a popup, the settings popup, the back key and a once-a-second timer.
// It also carries the item info box (gold, the four item slots, SHOP or BUY and SELL) and the
// selling of held items (common_ui_item_box.cpp, common_ui_sell.cpp).
#pragma once

#include <array>

#include "framework/core/color.h"
#include "framework/core/geometry.h"
#include "framework/core/layer.h"
#include "framework/core/ref.h"
#include "framework/input/event.h"
#include "framework/input/event_listener.h"
#include "framework/render/label.h"
#include "framework/render/sprite.h"
#include "framework/widgets/menu.h"
#include "screens/screens_types.h"
#include "screens/ui_cover.h"
#include "ui/popup_box.h"
#include "ui/pxl_layers.h"
#include "ui/qz_label_ttf_stroke.h"
#include "ui/qz_menu_item_sprite_zoom.h"
#include "ui/shop_popup_box.h"

class CommonUIScene : public pxl::GSceneLayer {
 public:
  static constexpr int kCoverLayerTag = screens::UICover::kLayerTag;
  static constexpr int kCoverBoxTag = screens::UICover::kBoxTag;
  static constexpr int kPopupTag = PopupBox::kPopupTag;
  static constexpr int kNavigationBarZOrder = 1000;
  static constexpr int kUILayerZOrder = 10000;
  // Right under the UI layer: the cover blocks every touch of the screen's own content, and the
  // menu above it is switched off while it is up.
  static constexpr int kCoverLayerZOrder = kUILayerZOrder - 1;
  static constexpr float kNavigationBarHeight = 118;
  static constexpr float kNavigationBarWidth = 720;
  // Each bar button sits 59 from its end of the 720-wide bar.
  static constexpr float kBarButtonOffset = 301;
  // The clock and the left-aligned title sit this far right and left of the bar centre.
  static constexpr float kClockOffset = 136;
  static constexpr float kTimerInterval = 1.0f;
  static constexpr const char* kButtonEffect = "sounds/FX/Button_01.mp3";
  static constexpr const char* kInitialClockText = "30:00";
  static constexpr fw::Color3B kTitleStrokeColor{116, 89, 120};
  static constexpr fw::Color3B kClockStrokeColor{236, 88, 30};
  // The item info box: the slot buttons carry 20 + their index, a slot's icon 100.
  static constexpr int kSlotCount = 4;
  static constexpr int kSlotTagBase = 20;
  static constexpr int kSlotIconTag = 100;
  static constexpr float kItemBoxY = 193.5f;
  static constexpr float kItemBoxButtonOffsetX = 222;
  static constexpr float kItemBoxButtonY = 178.5f;
  // The notice that progress cannot be saved: on every screen while it holds.
  static constexpr const char* kNotSavingName = "notSavingNotice";
  static constexpr float kNotSavingY = 110;
  static constexpr float kNotSavingFontSize = 22;

  CommonUIScene();
  ~CommonUIScene() override;

  bool init() override;
  // The back key (Escape on the desktop); other keys are ignored.
  virtual void onKeyReleased(fw::EventKeyboard::KeyCode keyCode, fw::Event* event);

  // Builds the screen's buttons; nothing here. Overrides call it first.
  virtual bool initUI(fw::Ref* target);
  virtual void setMenuEnabled(bool enabled);
  // Called every second between startTimer() and stopTimer(); nothing here.
  virtual void gameTimer(float dt);
  // The bar's back button: the click only. Every screen overrides it and calls it first.
  virtual void menuCallbackGoBack(fw::Ref* sender);
  virtual void menuCallbackShowSetting(fw::Ref* sender);
  virtual void popupCallbackShowSetting(fw::Ref* sender);

  // The item info box near the bottom: display mode (true) shows the slots and a SHOP button;
  // shop mode (false) lets a filled slot be picked and sold and carries BUY and SELL. Called from
  // the screen's init after the navigation bar.
  void addItemInfoBox(bool displayMode);
  // Places the four slot buttons in their row and shows them.
  void updateInfoBoxSlot();
  // Brings the slot icons in line with what the slots hold.
  void updateInfoBoxSlotItem();
  // The gold label shows the current gold.
  void updateMoneyLabel();
  // showBuy: BUY shown (enabled as given), SELL hidden, no slot picked. Otherwise SELL shown in
  // BUY's place. The shop overrides it and calls this first.
  virtual void setItemBoxButton(bool showBuy, bool enabled);
  // Selector of the slot buttons: the first tap picks a filled slot, the second asks to sell it.
  void menuCallbackSellItem(fw::Ref* slotButton);
  // Selector of the SHOP button: the shop at once.
  void menuCallbackGoShop(fw::Ref* sender);
  // Selector of BUY: the click only; the shop overrides it.
  virtual void menuCallbackBuy(fw::Ref* sender);
  // Selector of SELL: the click, then sellItem().
  virtual void menuCallbackSell(fw::Ref* sender);
  // Asks whether to sell the item of the picked slot for 60 % of its price.
  virtual void sellItem();
  // Target of the sell question.
  void popupCallbackShopSell(fw::Ref* popup);
  // After a successful sale; nothing here. The shop plays its sound, refreshes and drops the cover.
  virtual void sellFinish();

  fw::Label* getMoneyLabel() const { return moneyLabel_.get(); }
  QzMenuItemSpriteZoom* getInfoBoxSlot(int index) const;
  QzMenuItemSpriteZoom* getShopButton() const { return shopButton_.get(); }
  QzMenuItemSpriteZoom* getBuyButton() const { return buyButton_.get(); }
  QzMenuItemSpriteZoom* getSellButton() const { return sellButton_.get(); }
  fw::Node* getSellSelectFrame() const { return sellSelectFrame_.get(); }
  int getSellSlotIndex() const { return selectedSellSlot_; }
  bool isSellQuestionOpen() const { return sellQuestionOpen_; }

  const fw::Vec2& getCenterPosition() const { return centerPosition_; }

  // The background picture of the type, as wide as the window and cut from the picture's centre;
  // mirrored copies around it fill the margins of a frame or window of another shape.
  void addBackground(_e_backgroundType type);
  void addNavigationBar(const char* title);
  void setNavigationTitle(const char* text);
  // A second, plain line under the title.
  void addNavigationWorldInfo(const char* text);
  // Moves the title to the left, from the back button to the clock, and adds the clock reading
  // "30:00" on the right.
  void addNavigationTimer();
  void updateNavigationTimer(const char* text);
  void startTimer();
  void stopTimer();

  // The old menu (if any) leaves the UI layer; `menu` takes its place.
  void setMenu(fw::Menu* menu);
  fw::Menu* getMenu() const { return menu_.get(); }
  QzMenuItemSpriteZoom* getSettingButton() const { return settingButton_.get(); }

  // On: the menu off, a touch-swallowing cover and a dimming cover box on the screen. Off: the
  // menu on and one cover of each kind removed, whatever number of "on" calls came before.
  void showUICover(bool on);
  void playButtonEffect();

  fw::Layer* getUILayer() const { return uiLayer_.get(); }
  fw::Node* getNavigationInfo() const { return navigationInfo_.get(); }
  QzLabelTTFStroke* getNavigationTitle() const { return navigationTitle_.get(); }
  QzLabelTTFStroke* getNavigationTimer() const { return navigationTimer_.get(); }

  const char* typeName() const override { return "CommonUIScene"; }

 protected:
  // After the back key closed an open popup (which is not told); the play screen restarts its
  // clock here when that popup was its settings box. Nothing here.
  virtual void popupClosedByBackKey(PopupBox* popup);

  // The item box's sell question: its popup carries the slot number as tag instead of 9000. The
  // popup itself is kept, so the back key closes it, not whatever else carries that tag.
  int selectedSellSlot_ = -1;
  bool sellQuestionOpen_ = false;
  fw::RefPtr<GPopupBox> sellQuestion_;

 private:
  void addMirroredNeighbours(fw::Sprite* background, fw::Texture* texture, const fw::Rect& crop);
  void addNavigaiontBar();
  void addBarButtons();
  float titleReach() const;
  void addNavigationTitleLabel(const char* title);
  bool closePopupByBackKey();
  bool closeSellQuestionByBackKey();
  void removeUICover();
  void addGoldPanel(fw::Node* box);
  void addSlotButtons(fw::Node* box);
  void addDisplayModeButton();
  void addShopModeButtons();
  void addItemBoxButtons(QzMenuItemSpriteZoom* first, QzMenuItemSpriteZoom* second);
  void pickSellSlot(int slot);
  void refreshNotSavingNotice();

  fw::RefPtr<fw::EventListenerKeyboard> keyListener_;
  screens::UICover cover_;
  fw::RefPtr<fw::Layer> uiLayer_;
  fw::RefPtr<fw::Menu> menu_;
  fw::Vec2 centerPosition_;
  fw::RefPtr<fw::Node> navigationInfo_;
  fw::RefPtr<QzLabelTTFStroke> navigationTitle_;
  fw::RefPtr<QzLabelTTFStroke> navigationTimer_;
  fw::RefPtr<QzMenuItemSpriteZoom> settingButton_;
  float barButtonHalfWidth_ = 0;
  fw::RefPtr<fw::Label> moneyLabel_;
  std::array<fw::RefPtr<QzMenuItemSpriteZoom>, kSlotCount> infoBoxSlots_;
  fw::RefPtr<QzMenuItemSpriteZoom> shopButton_;
  fw::RefPtr<QzMenuItemSpriteZoom> buyButton_;
  fw::RefPtr<QzMenuItemSpriteZoom> sellButton_;
  fw::RefPtr<fw::Node> sellSelectFrame_;
};
