// CommonUIScene: the frame every screen layer of the game is built on. It gives each screen a
// full-screen background, a navigation bar (back button, settings button, title, an optional
// second line or clock), one menu for all the screen's buttons above everything else, the UI cover
// that blocks the screen under a popup, the settings popup, the back key and a once-a-second timer.
#pragma once

#include "framework/core/color.h"
#include "framework/core/geometry.h"
#include "framework/core/layer.h"
#include "framework/core/ref.h"
#include "framework/input/event.h"
#include "framework/input/event_listener.h"
#include "framework/render/sprite.h"
#include "framework/widgets/menu.h"
#include "screens/screens_types.h"
#include "ui/popup_box.h"
#include "ui/pxl_layers.h"
#include "ui/qz_label_ttf_stroke.h"
#include "ui/qz_menu_item_sprite_zoom.h"

class CommonUIScene : public pxl::GSceneLayer {
 public:
  static constexpr int kCoverLayerTag = 10;
  static constexpr int kCoverBoxTag = 9999;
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
  static constexpr fw::Color3B kClockStrokeColor{255, 98, 38};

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

  const fw::Vec2& getCenterPosition() const { return centerPosition_; }

  // The background picture of the type, as wide as the window and cut from the picture's centre.
  void addBackground(_e_backgroundType type);
  void addNavigationBar(const char* title);
  void setNavigationTitle(const char* text);
  // A second, plain line under the title.
  void addNavigationWorldInfo(const char* text);
  // Moves the title to the left half and adds the clock reading "30:00" on the right.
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

  // The item box's sell question: its popup carries the slot number as tag instead of 9000.
  int selectedSellSlot_ = -1;
  bool sellQuestionOpen_ = false;

 private:
  void addNavigaiontBar();
  void addBarButtons();
  void addNavigationTitleLabel(const char* title);
  bool closePopupByBackKey();
  bool closeSellQuestionByBackKey();
  void removeUICover();

  fw::RefPtr<fw::EventListenerKeyboard> keyListener_;
  fw::RefPtr<fw::Layer> uiLayer_;
  fw::RefPtr<fw::Menu> menu_;
  fw::Vec2 centerPosition_;
  fw::RefPtr<fw::Node> navigationInfo_;
  fw::RefPtr<QzLabelTTFStroke> navigationTitle_;
  fw::RefPtr<QzLabelTTFStroke> navigationTimer_;
  fw::RefPtr<QzMenuItemSpriteZoom> settingButton_;
};
