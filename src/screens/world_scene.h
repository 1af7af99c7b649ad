// WorldScene: the world selection screen. The catalogue's worlds, or its big worlds, six themed
// cards a page on swiped pages with their dots; a card selects its entry in the catalogue and
// opens the stage selection. Pages are built as they come near the view and only what the view
// shows is drawn, so a full catalogue of 200 entries opens and scrolls as fast as a short one.
#pragma once

#include <vector>

#include "catalogue/catalogue_types.h"
#include "framework/core/ref.h"
#include "framework/core/scene.h"
#include "framework/input/event_listener.h"
#include "framework/render/draw_node.h"
#include "framework/widgets/scroll_view.h"
#include "screens/common_ui_scene.h"
#include "screens/lazy_pages.h"
#include "screens/select_paging.h"
#include "ui/qz_page_control.h"
#include "ui/qz_page_view.h"

class QuiltBase;
class QuiltStage;
class QuiltWorld;
class QuiltBigWorld;

class WorldScene : public CommonUIScene, public fw::ScrollViewDelegate {
 public:
  static constexpr float kPageViewWidth = 720;
  static constexpr float kPageViewHeight = 690;
  static constexpr float kPageControlY = 1138;
  static constexpr float kModeButtonY = 1046;
  static constexpr float kWorldModeOffsetX = -277;
  static constexpr float kBigModeOffsetX = 297;
  static constexpr float kCardZoomScale = 1.1f;
  static constexpr float kSlideSeconds = 0.2f;

  // A new scene holding one world selection screen.
  static fw::Scene* scene();
  static WorldScene* create();

  WorldScene();
  ~WorldScene() override;

  bool init() override;
  bool initUI(fw::Ref* target) override;
  void onExit() override;

  // 2 shows the big worlds, anything else the worlds.
  void setMode(_e_selectType type);
  // Each does nothing when its mode is already built.
  void makeWorldPage();
  void makeBigPage();
  // The picture cells of `stage` in palette colour `colourIndex`, hanging from `origin`.
  void drawStageSymbol(fw::DrawNode* node, const QuiltStage* stage, const fw::Vec2& origin, float size,
                       int colourIndex);

  void menuCallbackWorldMode(fw::Ref* sender);
  void menuCallbackBigMode(fw::Ref* sender);
  void menuCallbackGoStage(fw::Ref* card);
  void menuCallbackGoBack(fw::Ref* sender) override;

  // Every touch starts as a tap.
  void onTouchesBegan();
  void scrollViewDidScroll(fw::ScrollView* view) override;
  void scrollViewDidZoom(fw::ScrollView*) override {}

  int getPageMode() const { return pageMode_; }
  QzPageView* getPageView() const { return pageView_.get(); }
  QzPageControl* getPageControl() const { return pageControl_.get(); }
  const std::vector<fw::RefPtr<QzMenuItemSpriteZoom>>& getPageButtons() const { return pageButtons_; }
  const screens::LazyPages& getPages() const { return pages_; }
  screens::LazyPages& getPages() { return pages_; }
  bool isScrollMoved() const { return scrollMoved_; }

  const char* typeName() const override { return "WorldScene"; }

 private:
  void addPageView();
  void rebuildPages(int mode, int entryCount, int selectedOrder);
  void buildPage(int page, fw::Node* layer);
  QzMenuItemSpriteZoom* makeCard(int order);
  void fillWorldCard(QzMenuItemSpriteZoom* card, int order);
  void fillBigCard(QzMenuItemSpriteZoom* card, int order);
  void addCardName(QzMenuItemSpriteZoom* card, const QuiltBase* entry);
  void addBigMosaic(QzMenuItemSpriteZoom* card, const QuiltBigWorld* big, int theme);
  void showModeButtons(int mode);

  screens::TouchStartWatch touchWatch_;
  fw::RefPtr<QzMenuItemSpriteZoom> worldModeButton_;
  fw::RefPtr<QzMenuItemSpriteZoom> bigModeButton_;
  fw::RefPtr<QzPageView> pageView_;
  fw::RefPtr<QzPageControl> pageControl_;
  std::vector<fw::RefPtr<QzMenuItemSpriteZoom>> pageButtons_;
  int pageMode_ = 0;
  bool scrollMoved_ = false;
  screens::LazyPages pages_;
};
