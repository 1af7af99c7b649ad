// StageScene: the stage selection screen. The stages of the world or big world picked on the
// world selection: twelve buttons a page for a world, the 25 parts of the big picture on one page
// for a big world. The first tap on a stage selects it and fills the stage box (size, name,
// stars, best score and time); a second tap on the same stage opens the play screen, after asking
// whether to go on with the stored unfinished play of that very stage.
#pragma once

#include <vector>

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

class QuiltStage;
struct _s_quiltStageUser;

class StageScene : public CommonUIScene, public fw::ScrollViewDelegate {
 public:
  static constexpr float kPageViewSize = 720;
  static constexpr float kPageControlY = 1138;
  static constexpr float kStageBoxWidth = 595;
  static constexpr float kStageBoxHeight = 136;
  static constexpr float kStageBoxRaise = 413;
  static constexpr float kStageZoomScale = 1.1f;
  static constexpr float kBigButtonSize = 125;
  static constexpr float kBigFrameSize = 140;
  // Height the big-world buttons are laid out for when the board picture cannot be loaded.
  static constexpr float kDefaultBoardHeight = 640;
  static constexpr float kSlideSeconds = 0.2f;

  // A new scene holding one stage selection screen.
  static fw::Scene* scene();
  static StageScene* create();

  StageScene();
  ~StageScene() override;

  bool init() override;
  bool initUI(fw::Ref* target) override;
  void onExit() override;
  // The back key does nothing while the resume question is up.
  void onKeyReleased(fw::EventKeyboard::KeyCode keyCode, fw::Event* event) override;

  void addStageBox();
  void makeWorldPage();
  void makeBigPage();
  // The first tap on a stage: selects it and fills the stage box.
  void setStageBoxInfo(int tag);
  // A cleared stage's picture in the colours of its record (stage slot `stageSlot` of the
  // selected world or big world).
  void drawStageSymbol(fw::DrawNode* node, const QuiltStage* stage, int stageSlot, const fw::Vec2& origin,
                       float size);

  void menuCallbackGoGame(fw::Ref* stageButton);
  void popupCallbackQuestion(fw::Ref* popup);
  void menuCallbackGoBack(fw::Ref* sender) override;

  void onTouchesBegan();
  void scrollViewDidScroll(fw::ScrollView* view) override;
  void scrollViewDidZoom(fw::ScrollView*) override {}

  QzPageView* getPageView() const { return pageView_.get(); }
  QzPageControl* getPageControl() const { return pageControl_.get(); }
  // The stage button with that tag (display order, or slot in a big world), once its page is built.
  QzMenuItemSpriteZoom* getStageButton(int tag) const;
  fw::Node* getStageInfoLayer() const { return stageInfoLayer_.get(); }
  fw::Node* getStageSelectFrame() const { return stageSelectFrame_.get(); }
  int getSelectedStage() const { return selectedStage_; }
  bool isResumeQuestionOpen() const { return resumeQuestionOpen_; }
  const screens::LazyPages& getPages() const { return pages_; }
  screens::LazyPages& getPages() { return pages_; }

  const char* typeName() const override { return "StageScene"; }

 private:
  bool isBigMode() const;
  void addTitle();
  void addPageView();
  void resetPages(int pageCount, int stageCount);
  void buildWorldPage(int page, fw::Node* layer);
  void buildBigPage(int page, fw::Node* layer);
  QzMenuItemSpriteZoom* makeWorldStageButton(int order);
  QzMenuItemSpriteZoom* makeBigStageButton(int slot);
  void keepButton(int tag, QzMenuItemSpriteZoom* button);
  void frameButton(int tag);
  void fillStageBox(const QuiltStage* stage, int stageSlot, bool cleared, const _s_quiltStageUser* record);
  void addBoxPicture(const QuiltStage* stage, int stageSlot, bool cleared);
  void addBoxName(const QuiltStage* stage, bool showName);
  void startSelectedStage();
  void askResume();
  void openPlayScreen();

  screens::TouchStartWatch touchWatch_;
  fw::RefPtr<QzPageView> pageView_;
  fw::RefPtr<QzPageControl> pageControl_;
  std::vector<fw::RefPtr<QzMenuItemSpriteZoom>> pageButtons_;
  bool scrollMoved_ = false;
  fw::RefPtr<fw::Node> stageBox_;
  fw::RefPtr<fw::Node> stageInfoLayer_;
  fw::RefPtr<fw::Node> stageSelectFrame_;
  int selectedStage_ = -1;
  bool resumeQuestionOpen_ = false;
  screens::LazyPages pages_;
};
