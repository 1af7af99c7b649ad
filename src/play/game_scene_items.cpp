// Item slots during the play: the four slots with their icons, the time item, and the random
// item filling picture cells one after another. An item leaves the inventory (stored and
// flushed) before its effect starts.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "catalogue/quilt_stage.h"
#include "framework/core/scheduler.h"
#include "framework/widgets/menu.h"
#include "play/game_scene.h"

#include "framework/store/settings_store.h"
#include "play/item_paint/item_use.h"
#include "play/item_paint/random_fill.h"
#include "play/item_paint/time_item.h"
#include "play/logic/play_clock.h"
#include "records/game_data.h"
#include "records/game_item_data.h"
#include "records/pxl_sound.h"
#include "records/user_data.h"

namespace {
constexpr const char* kSlotImage = "item_bg.png";
constexpr const char* kRandomSound = "sounds/FX/Item_Random.mp3";
constexpr const char* kTimeSound = "sounds/FX/Item_Time_up.mp3";
constexpr const char* kPenSound = "sounds/FX/Draw_Touch_pen.mp3";
constexpr const char* kNoHintSound = "sounds/FX/Draw_Miss.mp3";
constexpr const char* kRandomStepKey = "useRandomItem";
constexpr float kRandomStepSeconds = 0.1f;

void playEffect(const char* file) {
  pxlSound::getInstance()->playEffect(file, 0);
}

fw::Node* slotPicture() {
  if (fw::Sprite* sprite = fw::Sprite::create(kSlotImage)) return sprite;
  fw::Node* empty = fw::Node::create();
  empty->setContentSize(fw::Size(88, 88));
  return empty;
}
}  // namespace

void GameScene::addItemSlot() {
  std::vector<fw::MenuItem*> items;
  for (int k = 0; k < kItemSlotCount; ++k) {
    QzMenuItemSpriteZoom* slot =
        QzMenuItemSpriteZoom::create(slotPicture(), this, &GameScene::menuCallbackUseItem);
    slot->setZoomScale(1.0f);
    slot->setTag(kItemSlotTagBase + k);
    _itemSlots[k] = slot;
    showItemIcon(k);
    items.push_back(slot);
  }
  fw::Menu* menu = fw::Menu::createWithArray(items);
  menu->setPosition(fw::Vec2(0, 0));
  addChild(menu, 0, kItemMenuTag);
}

void GameScene::showItemIcon(int slot) {
  QzMenuItemSpriteZoom* button = _itemSlots[slot].get();
  button->removeChildByTag(kItemIconTag, true);
  const std::string icon = play::slotIconImage(*UserData::getInstance(), *GameItemData::getInstance(), slot);
  if (icon.empty()) return;
  if (fw::Sprite* picture = fw::Sprite::create(icon)) {
    const fw::Size size = button->getContentSize();
    picture->setPosition(fw::Vec2(size.width / 2, size.height / 2));
    button->addChild(picture, 1, kItemIconTag);
  }
}

void GameScene::setItemMenuEnabled(bool enabled) {
  if (auto* menu = dynamic_cast<fw::Menu*>(getChildByTag(kItemMenuTag))) menu->setEnabled(enabled);
}

void GameScene::menuCallbackUseItem(fw::Ref* sender) {
  auto* button = dynamic_cast<fw::Node*>(sender);
  // Items act on a running play only: not during GO, a random item's run or after the end.
  if (!button || _state.phase != Phase::Running || _randomRun.isRunning() || _hintRunning || _state.colorMode)
    return;
  if (_tutorial) {
    useTutorialItem(button);
    return;
  }
  const int slot = button->getTag() - kItemSlotTagBase;
  // A hint is taken only when some line can be advanced: with none it stays in its slot.
  play::Hint hint;
  if (const _s_gameItemData* held =
          GameItemData::getInstance()->getGameItemForId(UserData::getInstance()->getOwnItemId(slot));
      held && held->type == GAME_ITEM_TYPE_HINT) {
    hint = findPlayHint();
    if (!hint.found) {
      playEffect(kNoHintSound);
      return;
    }
  }
  // The emptied slot, the play's item count and its clock land in one flush: a kill between
  // them can neither lose the item unused nor use it twice.
  fw::FlushBatch batch;
  const std::optional<play::UsedItem> item =
      play::takeItemForUse(*UserData::getInstance(), *GameItemData::getInstance(), slot);
  if (!item) return;  // empty slot or a colour set: nothing happens, the slot keeps what it holds
  button->removeChildByTag(kItemIconTag, true);
  if (item->type == GAME_ITEM_TYPE_TIME) {
    useTimeItem(item->amount);
  } else if (item->type == GAME_ITEM_TYPE_HINT) {
    play::countItemUse(*GameData::getInstance()->getCurrentPlayUserData(), GAME_ITEM_TYPE_HINT);
    saveElapsedTime();
    startHint(hint);
  } else {
    startRandomItem(item->amount);
  }
}

void GameScene::useTutorialItem(fw::Node* button) {
  // The tutorial's own slot shows the first time item of the catalogue; using it takes nothing
  // from the inventory and counts nothing in the play record, which the tutorial never saves.
  const _s_gameItemData* item = GameItemData::getInstance()->getGameItemForId(0);
  if (!item || item->type != GAME_ITEM_TYPE_TIME) return;
  addItemMinutes(item->amount);
  button->removeChildByTag(kItemIconTag, true);
  if (_tutorialItemSlot) _tutorialItemSlot->setEnabled(false);
  showTutorialInfo();
}

void GameScene::useTimeItem(int minutes) {
  addItemMinutes(minutes);
  play::countItemUse(*GameData::getInstance()->getCurrentPlayUserData(), GAME_ITEM_TYPE_TIME);
  // The minutes are saved with the count at once: a resume must find them on the clock.
  saveElapsedTime();
}

void GameScene::addItemMinutes(int minutes) {
  playEffect(kTimeSound);
  _state.remainingSeconds = play::remainingAfterTimeItem(_state.remainingSeconds, minutes);
  // The floating image shows the item's own minutes, also when the clock took fewer.
  char image[32];
  std::snprintf(image, sizeof image, "time_+%dmin.png", minutes);
  addTimeEffect(image, false);
  showRemainingTime();
}

void GameScene::holdPlayForItem() {
  // A stroke or a pad button held now would never see its lift while the listener is off: the
  // stroke is dropped and the pad let go, as at the end of a play.
  if (_input.touchActive) endStroke(false);
  if (_input.padEnabled) resetPadHolds();
  setListenersEnabled(false);
  // The frame's buttons too: no quit question or settings box while cells fill by themselves.
  setMenuEnabled(false);
  stopTimer();
  setItemMenuEnabled(false);
}

void GameScene::startRandomItem(int cells) {
  playEffect(kRandomSound);
  holdPlayForItem();
  _randomRun.start(cells);
  _randomItemRemaining = _randomRun.remaining();
  play::countItemUse(*GameData::getInstance()->getCurrentPlayUserData(), GAME_ITEM_TYPE_RANDOM);
  saveElapsedTime();
  schedule([this](float dt) { useRandomItem(dt); }, kRandomStepSeconds, fw::Scheduler::kRepeatForever, 0,
           kRandomStepKey);
}

void GameScene::useRandomItem(float) {
  if (!_stage || _state.phase != Phase::Running) {
    endRandomItem(false);
    return;
  }
  GameData* data = GameData::getInstance();
  const play::RandomItemRun::Step step =
      _randomRun.step(*_stage, data->getCurrentPlayUserData()->cellStatus, std::rand());
  _randomItemRemaining = _randomRun.remaining();
  if (step.cell >= 0) {
    playEffect(kPenSound);
    // addMark replaces a cross on the cell, records the fill and saves the play.
    addMark(step.cell, CELL_STATUS_FILLED, kMarkTagBase + step.cell, true);
    ++_state.filledCount;
  }
  if (step.cleared) {
    endRandomItem(false);
    calcGameResult(true);
  } else if (step.finished) {
    endRandomItem(true);
  }
}

void GameScene::endRandomItem(bool resumePlay) {
  unschedule(kRandomStepKey);
  _randomRun.stop();
  _randomItemRemaining = 0;
  if (!resumePlay) return;
  setListenersEnabled(true);
  setMenuEnabled(true);
  startTimer();
  setItemMenuEnabled(true);
}

QzMenuItemSpriteZoom* GameScene::getItemSlot(int slot) const {
  return slot >= 0 && slot < kItemSlotCount ? _itemSlots[slot].get() : nullptr;
}
