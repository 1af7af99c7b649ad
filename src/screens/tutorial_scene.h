// TutorialScene: twelve swiped picture pages that explain the rules before the guided first play.
// Each page shows a picture of the first stage's board, a text panel and the cat, whose eye follows
// the page; the bar imitates the play screen (title "???" and a clock that shows a sample
// countdown on the time pages). The last page's GO starts the guided play; back asks first and
// leads home.
#pragma once

#include "framework/core/ref.h"
#include "framework/core/scene.h"
#include "framework/render/label.h"
#include "framework/render/sprite.h"
#include "framework/widgets/scroll_view.h"
#include "screens/common_ui_scene.h"
#include "ui/qz_page_control.h"
#include "ui/qz_page_view.h"

class TutorialScene : public CommonUIScene, public fw::ScrollViewDelegate {
 public:
  static constexpr float kPageViewWidth = 720;
  static constexpr float kPageViewHeight = 1174;
  static constexpr float kPageControlY = 1138;
  static constexpr float kPictureX = 356;
  static constexpr float kPictureY = 810;
  static constexpr float kCatOffsetX = 247;
  static constexpr float kCatY = 173;
  static constexpr float kClockMarkY = 1193;
  static constexpr float kPenaltyOffsetX = 193;
  static constexpr float kPenaltyY = 1227;
  static constexpr int kMarkZOrder = 20000;
  static constexpr float kPanelY = 334;
  static constexpr float kPanelWidth = 686;
  static constexpr float kPanelHeight = 162;
  static constexpr float kTextFontSize = 30;
  static constexpr float kTextWidth = 640;
  static constexpr float kCrossPageTextWidth = 480;
  static constexpr float kCrossPageTextX = 403;
  static constexpr float kXMarkWidth = 110;
  static constexpr float kXMarkX = 87;
  static constexpr float kGoY = 160;
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr int kEyeCount = 6;

  static fw::Scene* scene();
  static TutorialScene* create();
  ~TutorialScene() override;

  bool init() override;
  bool initUI(fw::Ref* target) override;
  void makePage();
  void setPageInfo(int page);
  void setCatEye(int eye);

  void menuCallbackGo(fw::Ref* sender);
  void menuCallbackGoBack(fw::Ref* sender) override;
  void popupCallbackQuestion(fw::Ref* sender);

  void scrollViewDidScroll(fw::ScrollView* view) override;
  void scrollViewDidZoom(fw::ScrollView*) override {}

  // State for tests and the script's screenshots.
  QzPageView* getPageView() const { return _pageView.get(); }
  QzPageControl* getPageControl() const { return _pageControl.get(); }
  QzMenuItemSpriteZoom* getGoButton() const { return _goButton.get(); }
  fw::Label* getTutorialText() const { return _tutorialText.get(); }
  fw::Sprite* getCatEye() const { return _tutorialCatEye.get(); }
  int getEyeIndex() const { return _tutorialEyeIndex; }
  int getEyeChanges() const { return _eyeChanges; }
  fw::Node* getClockMark() const { return _tutorialClockMark.get(); }
  fw::Node* getPenaltyMark() const { return _tutorialPenaltyMark.get(); }
  fw::Node* getXMark() const { return _tutorialXMark.get(); }
  int getShownPage() const { return _shownPage; }

  const char* typeName() const override { return "TutorialScene"; }

 private:
  void addPageView();
  void addCat();
  void addMarks();
  void addTextPanel();
  fw::Node* makePageLayer(int page);
  void addCaptions(fw::Node* page);
  void showPageExtras(int page);

  fw::RefPtr<QzMenuItemSpriteZoom> _goButton;
  fw::RefPtr<QzPageView> _pageView;
  fw::RefPtr<QzPageControl> _pageControl;
  int _pagesBuilt = 0;
  fw::RefPtr<fw::Label> _tutorialText;
  fw::RefPtr<fw::Sprite> _tutorialCatEye;
  int _tutorialEyeIndex = 0;
  fw::RefPtr<fw::Node> _tutorialClockMark;
  fw::RefPtr<fw::Node> _tutorialPenaltyMark;
  fw::RefPtr<fw::Node> _tutorialXMark;
  // Beyond the table: the page whose information is shown, how often the eye picture was
  // replaced, and GO pressed (a second press before the switch does nothing).
  int _shownPage = -1;
  int _eyeChanges = 0;
  bool _leaving = false;
};
