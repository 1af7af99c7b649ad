// The world selection screen: frame, mode buttons, page view, picking and swiping, the way back.
#include "screens/world_scene.h"

#include "catalogue/manager/tool_manager.h"
#include "catalogue/quilt_data.h"
#include "framework/input/event_dispatcher.h"
#include "framework/runtime/transition.h"
#include "records/game_data.h"
#include "screens/home_scene.h"
#include "screens/logic/select_rules.h"
#include "screens/screen_widgets.h"
#include "screens/select_paging.h"
#include "screens/stage_scene.h"
#include "texts/select_texts.h"

namespace {
constexpr const char* kWorldActive = "btn_world_a.png";
constexpr const char* kWorldInactive = "btn_world_b.png";
constexpr const char* kBigActive = "btn_big_a.png";
constexpr const char* kBigInactive = "btn_big_b.png";

QuiltData* quiltData() {
  return CToolManager::getInstance()->getQuiltData();
}
}  // namespace

fw::Scene* WorldScene::scene() {
  pxl::GScene* scene = pxl::GScene::create();
  if (WorldScene* layer = WorldScene::create()) scene->addChild(layer);
  return scene;
}

WorldScene* WorldScene::create() {
  return fw::createAutoreleased<WorldScene>();
}

WorldScene::WorldScene() {
  // Each touch starts as a tap, even when a card's menu takes it.
  touchWatch_.watch(this, [this](fw::Touch*, fw::Event*) { onTouchesBegan(); });
}

WorldScene::~WorldScene() {
  if (pageView_) pageView_->setDelegate(nullptr);
}

bool WorldScene::init() {
  if (!CommonUIScene::init()) return false;
  addBackground(BACKGROUND_TYPE_WORLD);
  addNavigationBar(screens::kWorldModeTitle);
  addItemInfoBox(true);
  initUI(this);
  addPageView();
  setMode(quiltData()->getSelectType());
  return true;
}

bool WorldScene::initUI(fw::Ref* target) {
  CommonUIScene::initUI(target);
  const fw::Vec2 c = getCenterPosition();
  worldModeButton_ = screens::makePictureButton(kWorldActive, this, &WorldScene::menuCallbackWorldMode);
  worldModeButton_->setPosition(fw::Vec2(c.x + kWorldModeOffsetX, kModeButtonY));
  bigModeButton_ = screens::makePictureButton(kBigInactive, this, &WorldScene::menuCallbackBigMode);
  bigModeButton_->setPosition(fw::Vec2(c.x + kBigModeOffsetX, kModeButtonY));
  if (fw::Menu* menu = getMenu()) {
    menu->addChild(worldModeButton_.get());
    menu->addChild(bigModeButton_.get());
  }
  return true;
}

void WorldScene::addPageView() {
  pageView_ =
      screens::addPageView(this, fw::Size(kPageViewWidth, kPageViewHeight), getCenterPosition(), this);
  pageControl_ = screens::addPageDots(this, fw::Vec2(getCenterPosition().x, kPageControlY));
}

void WorldScene::onExit() {
  GameData::getInstance()->setPrevSceneType(SCENE_TYPE_WORLD);
  CommonUIScene::onExit();
}

void WorldScene::setMode(_e_selectType type) {
  if (type == SELECT_TYPE_BIG_WORLD) {
    makeBigPage();
  } else {
    makeWorldPage();
  }
}

void WorldScene::makeWorldPage() {
  if (pageMode_ == SELECT_TYPE_WORLD) return;
  showModeButtons(SELECT_TYPE_WORLD);
  rebuildPages(SELECT_TYPE_WORLD, static_cast<int>(quiltData()->getWorldCount()),
               quiltData()->getSelectedWorldOrder());
}

void WorldScene::makeBigPage() {
  if (pageMode_ == SELECT_TYPE_BIG_WORLD) return;
  showModeButtons(SELECT_TYPE_BIG_WORLD);
  rebuildPages(SELECT_TYPE_BIG_WORLD, static_cast<int>(quiltData()->getBigWorldCount()),
               quiltData()->getSelectedBigWorldOrder());
}

void WorldScene::showModeButtons(int mode) {
  const bool big = mode == SELECT_TYPE_BIG_WORLD;
  if (worldModeButton_)
    worldModeButton_->setNormalImage(screens::makePicture(big ? kWorldInactive : kWorldActive));
  if (bigModeButton_) bigModeButton_->setNormalImage(screens::makePicture(big ? kBigActive : kBigInactive));
  setNavigationTitle(big ? screens::kBigModeTitle : screens::kWorldModeTitle);
}

void WorldScene::rebuildPages(int mode, int entryCount, int selectedOrder) {
  pageMode_ = mode;
  scrollMoved_ = false;
  pageButtons_.clear();
  const int pages = screens::pageCountFor(entryCount, screens::kWorldCardsPerPage);
  pages_.reset(pageView_.get(), pages, [this](int page, fw::Node* layer) { buildPage(page, layer); });
  if (pageControl_) pageControl_->setNumberOfPages(pages);
  if (!pageView_) return;
  pageView_->setDefaultPage(screens::pageForSelectedOrder(selectedOrder, screens::kWorldCardsPerPage));
  pages_.refresh();
  if (pageControl_) pageControl_->setCurrentPage(pageView_->getCurPage());
}

void WorldScene::menuCallbackWorldMode(fw::Ref*) {
  playButtonEffect();
  makeWorldPage();
}

void WorldScene::menuCallbackBigMode(fw::Ref*) {
  playButtonEffect();
  makeBigPage();
}

void WorldScene::menuCallbackGoStage(fw::Ref* card) {
  auto* node = dynamic_cast<fw::Node*>(card);
  if (scrollMoved_ || !node) {
    scrollMoved_ = false;
    return;
  }
  scrollMoved_ = false;
  quiltData()->selectWorld(static_cast<_e_selectType>(pageMode_), static_cast<unsigned>(node->getTag()));
  playButtonEffect();
  if (fw::Scene* next = StageScene::scene())
    replaceScene(fw::TransitionSlideInR::create(kSlideSeconds, next));
}

void WorldScene::menuCallbackGoBack(fw::Ref* sender) {
  CommonUIScene::menuCallbackGoBack(sender);
  quiltData()->selectWorld(SELECT_TYPE_NONE, static_cast<unsigned>(-1));
  if (fw::Scene* home = HomeScene::scene()) replaceScene(fw::TransitionSlideInL::create(kSlideSeconds, home));
}

void WorldScene::onTouchesBegan() {
  scrollMoved_ = false;
}

void WorldScene::scrollViewDidScroll(fw::ScrollView*) {
  if (!pageView_) return;
  if (!scrollMoved_ && screens::isSwipeOffset(pageView_->getContainLayerPos().x)) {
    screens::releasePressed(pageButtons_);
    scrollMoved_ = true;
  }
  pages_.refresh();
  if (pageControl_) pageControl_->setCurrentPage(pageView_->getCurPage());
}
