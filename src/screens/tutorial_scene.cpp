// The tutorial screen: pages, their texts and extras, the cat's eye, GO and the way back home.
#include "screens/tutorial_scene.h"

#include <cstdio>
#include <string>

#include "catalogue/manager/tool_manager.h"
#include "catalogue/quilt_data.h"
#include "framework/render/texture_cache.h"
#include "framework/runtime/transition.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "screens/logic/tutorial_rules.h"
#include "screens/panel_text.h"
#include "screens/screen_widgets.h"
#include "texts/tutorial_pages.h"
#include "ui/question_popup_box.h"
#include "ui/screen_router.h"
#include "ui/ui_helper.h"
#include "ui/ui_text.h"

namespace {
constexpr const char* kPanelImage = "pop-up_bg.png";
constexpr const char* kCatBodyImage = "cat_body.png";
constexpr const char* kClockMarkImage = "tutorial/tuto_01_3.png";
constexpr const char* kPenaltyMarkImage = "time_-1min.png";
constexpr const char* kXMarkImage = "btn_X_b.png";
constexpr float kCaptionFontSize = 30;
constexpr float kCaptionWidth = 480;
constexpr float kCaptionHeight = 100;
constexpr float kFirstCaptionOffsetX = -176;
constexpr float kFirstCaptionY = 1005;
constexpr float kSecondCaptionOffsetX = -206;
constexpr float kSecondCaptionY = 870;
// The lines of a page's text keep this much of the panel's height clear of its rim.
constexpr float kTextMaxHeight = 146;
constexpr float kSmallestTextSize = 22;

std::string eyeFile(int eye) {
  char file[32];
  std::snprintf(file, sizeof file, "cat_eye_%02d.png", eye + 1);
  return file;
}

int selectedTag(fw::Ref* sender) {
  auto* popup = dynamic_cast<PopupBox*>(sender);
  return popup ? popup->getSelectedItemTag() : -1;
}
}  // namespace

fw::Scene* TutorialScene::scene() {
  pxl::GScene* scene = pxl::GScene::create();
  if (TutorialScene* layer = TutorialScene::create()) scene->addChild(layer);
  return scene;
}

TutorialScene* TutorialScene::create() {
  return fw::createAutoreleased<TutorialScene>();
}

TutorialScene::~TutorialScene() {
  if (_pageView) _pageView->setDelegate(nullptr);
}

bool TutorialScene::init() {
  if (!CommonUIScene::init()) return false;
  addBackground(BACKGROUND_TYPE_WORLD);
  addNavigationBar(screens::kTutorialTitle);
  addNavigationTimer();
  initUI(this);
  addPageView();
  makePage();
  addCat();
  addMarks();
  addTextPanel();
  setPageInfo(0);
  return true;
}

bool TutorialScene::initUI(fw::Ref* target) {
  CommonUIScene::initUI(target);
  _goButton = UIHelper::makeButton(screens::kTutorialGoText, this, &TutorialScene::menuCallbackGo);
  _goButton->setPosition(fw::Vec2(getCenterPosition().x, kGoY));
  _goButton->setEnabled(false);
  _goButton->setVisible(false);
  if (fw::Menu* menu = getMenu()) menu->addChild(_goButton.get());
  return true;
}

void TutorialScene::addPageView() {
  const fw::Vec2 c = getCenterPosition();
  _pageView = QzPageView::create(fw::Size(kPageViewWidth, kPageViewHeight), 0, fw::Color4B(0, 0, 0, 0));
  if (_pageView) {
    _pageView->setIgnoreAnchorPointForPosition(false);
    _pageView->setAnchorPoint(fw::Vec2(0.5f, 0));
    _pageView->setPosition(fw::Vec2(c.x, 0));
    _pageView->setDelegate(this);
    addChild(_pageView.get());
  }
  _pageControl = QzPageControl::create();
  if (_pageControl) {
    _pageControl->setPosition(fw::Vec2(c.x, kPageControlY));
    addChild(_pageControl.get());
  }
}

void TutorialScene::makePage() {
  if (_pagesBuilt == 1 || !_pageView) return;
  _pagesBuilt = 1;
  _pageView->removeAllPages();
  if (_pageControl) _pageControl->setNumberOfPages(screens::kTutorialPageCount);
  for (int i = 0; i < screens::kTutorialPageCount; ++i) _pageView->addPage(makePageLayer(i));
}

fw::Node* TutorialScene::makePageLayer(int page) {
  pxl::GLayer* layer = pxl::GLayer::create();
  fw::Node* picture = screens::makePicture(screens::tutorialPicture(page).c_str());
  picture->setPosition(fw::Vec2(kPictureX, kPictureY));
  layer->addChild(picture);
  if (page == screens::kTutorialCaptionPage) addCaptions(layer);
  return layer;
}

// In page coordinates: a page is as wide as the page view, whatever the screen's width.
void TutorialScene::addCaptions(fw::Node* page) {
  const float cx = kPageViewWidth / 2;
  const fw::Vec2 positions[2] = {fw::Vec2(cx + kFirstCaptionOffsetX, kFirstCaptionY),
                                 fw::Vec2(cx + kSecondCaptionOffsetX, kSecondCaptionY)};
  for (int k = 0; k < 2; ++k) {
    fw::Label* caption = UIHelper::makeLabel("", kCaptionFontSize);
    screens::setPanelText(caption, ui::localize(screens::kTutorialCaptions[k]),
                          {kCaptionWidth, kCaptionHeight, kCaptionFontSize, kSmallestTextSize});
    caption->setDimensions(fw::Size(kCaptionWidth, kCaptionHeight));
    caption->setAnchorPoint(fw::Vec2(0, 1));
    caption->setColor(fw::Color3B(0, 0, 0));
    caption->setPosition(positions[k]);
    page->addChild(caption);
  }
}

void TutorialScene::addCat() {
  const fw::Vec2 at(getCenterPosition().x + kCatOffsetX, kCatY);
  fw::Node* body = screens::makePicture(kCatBodyImage);
  body->setPosition(at);
  addChild(body);
  fw::TextureCache* cache = fw::TextureCache::getInstance();
  for (int eye = 0; eye < kEyeCount; ++eye) cache->addImage(eyeFile(eye));
  _tutorialCatEye = fw::Sprite::create(eyeFile(0));
  if (!_tutorialCatEye) _tutorialCatEye = fw::Sprite::create();
  _tutorialCatEye->setPosition(at);
  addChild(_tutorialCatEye.get());
}

void TutorialScene::addMarks() {
  const float cx = getCenterPosition().x;
  _tutorialClockMark = screens::makePicture(kClockMarkImage);
  _tutorialClockMark->setPosition(fw::Vec2(cx, kClockMarkY));
  _tutorialPenaltyMark = screens::makePicture(kPenaltyMarkImage);
  _tutorialPenaltyMark->setPosition(fw::Vec2(cx + kPenaltyOffsetX, kPenaltyY));
  for (fw::Node* mark : {_tutorialClockMark.get(), _tutorialPenaltyMark.get()}) {
    mark->setVisible(false);
    addChild(mark, kMarkZOrder);
  }
}

void TutorialScene::addTextPanel() {
  fw::Node* panel = screens::makePanel(kPanelImage, fw::Size(kPanelWidth, kPanelHeight));
  panel->setPosition(fw::Vec2(getCenterPosition().x, kPanelY));
  addChild(panel);
  _tutorialText = UIHelper::makeLabel("", kTextFontSize);
  _tutorialText->setColor(fw::Color3B(255, 255, 255));
  _tutorialText->setHorizontalAlignment(fw::TextHAlignment::Center);
  _tutorialText->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  _tutorialText->setPosition(fw::Vec2(kPanelWidth / 2, kPanelHeight / 2));
  panel->addChild(_tutorialText.get());
  _tutorialXMark = screens::makePicture(kXMarkImage);
  const float width = _tutorialXMark->getContentSize().width;
  if (width > 0) _tutorialXMark->setScale(kXMarkWidth / width);
  _tutorialXMark->setPosition(fw::Vec2(kXMarkX, kPanelHeight / 2));
  _tutorialXMark->setVisible(false);
  panel->addChild(_tutorialXMark.get());
}

void TutorialScene::setPageInfo(int page) {
  page = screens::clampTutorialPage(page);
  _shownPage = page;
  const screens::TutorialPage& info = screens::kTutorialPages[page];
  const bool crossPage = page == screens::kTutorialCrossPage;
  const float width = crossPage ? kCrossPageTextWidth : kTextWidth;
  if (_tutorialText) {
    screens::setPanelText(_tutorialText.get(), ui::localize(info.text),
                          {width, kTextMaxHeight, kTextFontSize, kSmallestTextSize});
    _tutorialText->setPosition(fw::Vec2(crossPage ? kCrossPageTextX : kPanelWidth / 2, kPanelHeight / 2));
  }
  if (_tutorialXMark) _tutorialXMark->setVisible(crossPage);
  setCatEye(info.eye);
  showPageExtras(page);
}

void TutorialScene::showPageExtras(int page) {
  updateNavigationTimer(screens::kTutorialPages[page].clock);
  if (_tutorialClockMark)
    _tutorialClockMark->setVisible(page == screens::kTutorialTimePage ||
                                   page == screens::kTutorialPenaltyPage);
  if (_tutorialPenaltyMark) _tutorialPenaltyMark->setVisible(page == screens::kTutorialPenaltyPage);
  if (_goButton) {
    const bool last = page == screens::kTutorialLastPage;
    _goButton->setVisible(last);
    _goButton->setEnabled(last);
  }
}

void TutorialScene::setCatEye(int eye) {
  if (eye == _tutorialEyeIndex || !_tutorialCatEye) return;
  _tutorialEyeIndex = eye;
  if (fw::Texture* texture = fw::TextureCache::getInstance()->addImage(eyeFile(eye))) {
    _tutorialCatEye->setTexture(texture);
    ++_eyeChanges;
  }
}

void TutorialScene::scrollViewDidScroll(fw::ScrollView*) {
  if (!_pageView) return;
  const int page = _pageView->getCurPage();
  if (_pageControl) _pageControl->setCurrentPage(page);
  if (page - 1 != _shownPage) setPageInfo(page - 1);
}

void TutorialScene::menuCallbackGo(fw::Ref*) {
  if (_leaving) return;
  playButtonEffect();
  QuiltData* catalogue = CToolManager::getInstance()->getQuiltData();
  const std::optional<screens::TutorialStage> stage = screens::chooseTutorialStage(*catalogue);
  if (stage) {
    catalogue->selectWorld(SELECT_TYPE_WORLD, stage->worldOrder);
    if (QuiltWorld* world = catalogue->getSelectedWorld())
      world->selectStageForOrder(true, stage->stageOrder);
  } else {
    // The play screen tells the player that there is no stage and leads home.
    catalogue->selectWorld(SELECT_TYPE_NONE, static_cast<unsigned>(-1));
  }
  // The guided play starts from nothing and saves nothing: a play the player left unfinished
  // elsewhere stays in the store and is read back when the tutorial play ends.
  *GameData::getInstance()->getCurrentPlayUserData() = {};
  SettingData::getInstance()->setGamepadEnabled(false);
  if (fw::Scene* play = ui::createScreen(ScreenId::TutorialPlay)) {
    _leaving = true;
    replaceScene(play);
  }
}

void TutorialScene::menuCallbackGoBack(fw::Ref* sender) {
  if (_leaving) return;
  CommonUIScene::menuCallbackGoBack(sender);
  showUICover(true);
  QuestionPopupBox* question = QuestionPopupBox::create(ui::localize(screens::kQuitTutorialQuestion));
  if (!question) return;
  question->setBackgroundVisible(false);
  question->setMenuTarget(this, &TutorialScene::popupCallbackQuestion);
  question->show(this);
}

void TutorialScene::popupCallbackQuestion(fw::Ref* sender) {
  playButtonEffect();
  const int answer = selectedTag(sender);
  if (answer == PopupBox::kYesTag) {
    if (fw::Scene* home = ui::createScreen(ScreenId::Home)) {
      _leaving = true;
      replaceScene(fw::TransitionSlideInL::create(kSlideSeconds, home));
    }
  } else if (answer == PopupBox::kNoTag) {
    showUICover(false);
  }
}
