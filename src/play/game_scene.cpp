// The play screen's construction, its scene, the selected stage, the listeners and the way back
// to the selection screens.
#include "play/game_scene.h"

#include "catalogue/catalogue_types.h"
#include "catalogue/quilt_stage.h"
#include "framework/input/event_dispatcher.h"
#include "play/logic/cell_status.h"
#include "play/logic/play_clock.h"
#include "play/play_navigation.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "screens/select_widgets.h"
#include "texts/play_texts.h"
#include "ui/message_popup_box.h"
#include "ui/pxl_layers.h"
#include "ui/ui_text.h"

static_assert(play::kEmpty == CELL_STATUS_EMPTY && play::kFilled == CELL_STATUS_FILLED &&
                  play::kCrossed == CELL_STATUS_CROSSED && play::kWrong == CELL_STATUS_WRONG,
              "the play rules and the play record share the cell statuses");
static_assert(play::kPlaySeconds == records::kPlaySeconds, "one play clock");

fw::Scene* GameScene::scene() {
  pxl::GScene* scene = pxl::GScene::create();
  if (GameScene* layer = GameScene::create()) scene->addChild(layer);
  return scene;
}

GameScene* GameScene::create() {
  return fw::createAutoreleased<GameScene>();
}

GameScene::GameScene() {
  registerTouchListener();
}

GameScene::~GameScene() {
  fw::EventDispatcher::getInstance()->removeEventListener(_touchListener.get());
  GameData* data = GameData::getInstance();
  if (data->getGameScene() == this) data->setGameScene(nullptr);
}

void GameScene::registerTouchListener() {
  _touchListener = fw::EventListenerTouchAllAtOnce::create();
  _touchListener->onTouchesBegan = [this](const std::vector<fw::Touch*>& t, fw::Event* e) {
    onTouchesBegan(t, e);
  };
  _touchListener->onTouchesMoved = [this](const std::vector<fw::Touch*>& t, fw::Event* e) {
    onTouchesMoved(t, e);
  };
  _touchListener->onTouchesEnded = [this](const std::vector<fw::Touch*>& t, fw::Event* e) {
    onTouchesEnded(t, e);
  };
  _touchListener->onTouchesCancelled = [this](const std::vector<fw::Touch*>& t, fw::Event* e) {
    onTouchesCancelled(t, e);
  };
  fw::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
}

void GameScene::setListenersEnabled(bool enabled) {
  _touchListener->setEnabled(enabled);
  _backKeyEnabled = enabled;
}

bool GameScene::init() {
  if (!CommonUIScene::init()) return false;
  const bool haveStage = readSelectedStage();
  const _s_quiltStageUser* record = GameData::getInstance()->getSelectedStageUserData();
  const char* title = play::kUnknownTitle;
  if (haveStage && record && record->clearCount >= 1) {
    const char* name =
        _stage->getNameUtf8(static_cast<_e_langType>(SettingData::getInstance()->getLanguageType()));
    if (name && *name) title = name;
  }
  addBackground(BACKGROUND_TYPE_PLAY);
  addNavigationBar(title);
  addNavigationTimer();
  fitTitleBesideClock();
  initUI(this);
  setListenersEnabled(false);
  if (!haveStage) {
    showMissingStage();
    return true;
  }
  makeGameBase();
  addItemSlot();
  restorePlay();
  showRemainingTime();
  addCatAnimation();
  startGoEffect();
  updateUI(SettingData::getInstance()->getGamepadEnabled());
  return true;
}

void GameScene::fitTitleBesideClock() {
  QzLabelTTFStroke* clock = getNavigationTimer();
  const float clockWidth = clock && clock->getTextLabel() ? clock->getTextLabel()->getContentSize().width : 0;
  // The title starts as far left of the plate's centre as the clock ends right of it.
  screens::fitStrokeLabel(getNavigationTitle(), 2 * kClockOffset - clockWidth - kTitleClockGap);
}

bool GameScene::readSelectedStage() {
  QuiltStage* stage = GameData::getInstance()->getSelectedStage();
  if (!stage || !catalogue::isValidSide(stage->getCellType())) return false;
  _stage = stage;
  _geometry = play::BoardGeometry(stage->getCellType());
  return true;
}

void GameScene::showMissingStage() {
  _state.phase = Phase::Over;
  showUICover(true);
  MessagePopupBox* box = MessagePopupBox::create(ui::localize(play::kMissingStageMessage));
  if (!box) return;
  box->setBackgroundVisible(false);
  box->setMenuTarget(this, &GameScene::popupCallbackMissingStage);
  box->show(this);
}

void GameScene::popupCallbackMissingStage(fw::Ref*) {
  playButtonEffect();
  goBackToSelection(_tutorial);
}

void GameScene::goBackToSelection(bool tutorialHome) {
  if (fw::Scene* next = play::backToSelectionScene(tutorialHome)) replaceScene(next);
}

fw::LabelAtlas* GameScene::getClueLabel(int slot) const {
  if (slot < 0 || slot >= kClueSlots) return nullptr;
  return _clueLabels[slot].get();
}
