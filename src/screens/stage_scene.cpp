// The stage selection screen: frame and title, page view, the two taps on a stage, the resume
// question and the way back.
#include "screens/stage_scene.h"

#include <string>

#include "catalogue/manager/tool_manager.h"
#include "catalogue/quilt_data.h"
#include "framework/input/event_dispatcher.h"
#include "framework/runtime/transition.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "screens/logic/select_rules.h"
#include "screens/select_paging.h"
#include "screens/select_widgets.h"
#include "screens/world_scene.h"
#include "texts/select_texts.h"
#include "ui/question_popup_box.h"
#include "ui/screen_router.h"
#include "ui/ui_text.h"

namespace {
// The title keeps clear of the plate's rounded ends.
constexpr float kTitleMaxWidth = 360;

QuiltData* quiltData() {
  return CToolManager::getInstance()->getQuiltData();
}
}  // namespace

fw::Scene* StageScene::scene() {
  pxl::GScene* scene = pxl::GScene::create();
  if (StageScene* layer = StageScene::create()) scene->addChild(layer);
  return scene;
}

StageScene* StageScene::create() {
  return fw::createAutoreleased<StageScene>();
}

StageScene::StageScene() {
  // Each touch starts as a tap, even when a stage button's menu takes it.
  touchWatch_.watch(this, [this](fw::Touch*, fw::Event*) { onTouchesBegan(); });
}

StageScene::~StageScene() {
  if (pageView_) pageView_->setDelegate(nullptr);
}

bool StageScene::isBigMode() const {
  return quiltData()->getSelectType() == SELECT_TYPE_BIG_WORLD;
}

bool StageScene::init() {
  if (!CommonUIScene::init()) return false;
  addBackground(BACKGROUND_TYPE_STAGE);
  addTitle();
  addItemInfoBox(true);
  initUI(this);
  addPageView();
  addStageBox();
  if (isBigMode()) {
    makeBigPage();
  } else {
    makeWorldPage();
  }
  return true;
}

bool StageScene::initUI(fw::Ref* target) {
  return CommonUIScene::initUI(target);
}

// The world's name and its clear count, "STAGE" and no count when nothing is selected.
void StageScene::addTitle() {
  QuiltData* data = quiltData();
  GameData* progress = GameData::getInstance();
  const auto language = static_cast<_e_langType>(SettingData::getInstance()->getLanguageType());
  std::string title = screens::kStageFallbackTitle;
  std::string line;
  const QuiltBase* entry = nullptr;
  if (data->getSelectType() == SELECT_TYPE_WORLD && data->getSelectedWorld()) {
    QuiltWorld* world = data->getSelectedWorld();
    entry = world;
    line = screens::progressText(progress->worldClearCount(data->getSelectedWorldIndex()),
                                 world->getStageCount());
  } else if (data->getSelectType() == SELECT_TYPE_BIG_WORLD && data->getSelectedBigWorld()) {
    QuiltBigWorld* big = data->getSelectedBigWorld();
    entry = big;
    line = screens::progressText(progress->bigClearCount(data->getSelectedBigWorldIndex()),
                                 big->getStageCount());
  }
  if (entry && entry->getNameUtf8(language)) title = entry->getNameUtf8(language);
  addNavigationBar(title.c_str());
  addNavigationWorldInfo(line.c_str());
  screens::fitStrokeLabel(getNavigationTitle(), kTitleMaxWidth);
}

void StageScene::addPageView() {
  pageView_ = screens::addPageView(this, fw::Size(kPageViewSize, kPageViewSize), getCenterPosition(), this);
  pageControl_ = screens::addPageDots(this, fw::Vec2(getCenterPosition().x, kPageControlY));
}

void StageScene::onExit() {
  GameData::getInstance()->setPrevSceneType(SCENE_TYPE_STAGE);
  CommonUIScene::onExit();
}

void StageScene::onKeyReleased(fw::EventKeyboard::KeyCode keyCode, fw::Event* event) {
  // The screen is left after either answer, so the key stays off for the rest of its life.
  if (resumeQuestionOpen_) return;
  CommonUIScene::onKeyReleased(keyCode, event);
}

void StageScene::menuCallbackGoGame(fw::Ref* stageButton) {
  auto* button = dynamic_cast<fw::Node*>(stageButton);
  if (scrollMoved_ || !button || resumeQuestionOpen_) {
    scrollMoved_ = false;
    return;
  }
  playButtonEffect();
  const int tag = button->getTag();
  if (tag != selectedStage_) {
    // The first tap on a stage only selects it.
    selectedStage_ = tag;
    setStageBoxInfo(tag);
  } else {
    startSelectedStage();
  }
  scrollMoved_ = false;
}

void StageScene::startSelectedStage() {
  QuiltData* data = quiltData();
  GameData* progress = GameData::getInstance();
  const bool big = isBigMode();
  const int worldSlot = big ? data->getSelectedBigWorldIndex() : data->getSelectedWorldIndex();
  int stageSlot = -1;
  if (big && data->getSelectedBigWorld()) stageSlot = data->getSelectedBigWorld()->getSelectedStageIndex();
  if (!big && data->getSelectedWorld()) stageSlot = data->getSelectedWorld()->getSelectedStageIndex();
  // A stage the catalogue could not select, or one whose record lost its grid, cannot be played.
  const QuiltStage* stage = progress->getSelectedStage();
  if (worldSlot < 0 || stageSlot < 0 || !stage || !catalogue::isValidSide(stage->getCellType())) return;
  if (screens::isResumablePlay(*progress->getCurrentPlayUserData(), data->getSelectType(), worldSlot,
                               stageSlot)) {
    askResume();
    return;
  }
  progress->clearCurrentPlayUserData();
  openPlayScreen();
}

void StageScene::askResume() {
  QuestionPopupBox* question = QuestionPopupBox::create(ui::localize(screens::kResumeQuestion));
  if (!question) return;
  resumeQuestionOpen_ = true;
  showUICover(true);
  question->setBackgroundVisible(false);
  question->setMenuTarget(this, &StageScene::popupCallbackQuestion);
  question->show(this);
}

void StageScene::popupCallbackQuestion(fw::Ref* popup) {
  auto* question = dynamic_cast<PopupBox*>(popup);
  if (!question) return;
  const int answer = question->getSelectedItemTag();
  if (answer == PopupBox::kNoTag) {
    GameData::getInstance()->clearCurrentPlayUserData();
    openPlayScreen();
  } else if (answer == PopupBox::kYesTag) {
    openPlayScreen();
  }
}

void StageScene::openPlayScreen() {
  fw::Scene* play = ui::createScreen(ScreenId::Play);
  if (play) {
    replaceScene(fw::TransitionSlideInR::create(kSlideSeconds, play));
    return;
  }
  // Without a play screen the stage selection stays usable: the question, if any, goes away.
  if (auto* question = dynamic_cast<PopupBox*>(getChildByTag(kPopupTag))) question->hide();
  if (resumeQuestionOpen_) showUICover(false);
  resumeQuestionOpen_ = false;
}

void StageScene::menuCallbackGoBack(fw::Ref* sender) {
  CommonUIScene::menuCallbackGoBack(sender);
  QuiltData* data = quiltData();
  if (data->getSelectType() == SELECT_TYPE_BIG_WORLD && data->getSelectedBigWorld()) {
    data->getSelectedBigWorld()->selectStage(false, static_cast<unsigned>(-1));
  } else if (data->getSelectType() == SELECT_TYPE_WORLD && data->getSelectedWorld()) {
    data->getSelectedWorld()->selectStageForOrder(false, static_cast<unsigned>(-1));
  } else {
    return;
  }
  if (fw::Scene* worlds = WorldScene::scene())
    replaceScene(fw::TransitionSlideInL::create(kSlideSeconds, worlds));
}

void StageScene::onTouchesBegan() {
  scrollMoved_ = false;
}

void StageScene::scrollViewDidScroll(fw::ScrollView*) {
  if (!pageView_) return;
  if (!scrollMoved_ && screens::isSwipeOffset(pageView_->getContainLayerPos().x)) {
    screens::releasePressed(pageButtons_);
    scrollMoved_ = true;
  }
  pages_.refresh();
  if (pageControl_) pageControl_->setCurrentPage(pageView_->getCurPage());
}
