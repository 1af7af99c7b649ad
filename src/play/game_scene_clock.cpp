// The course of a play in time: the GO effect, the clock, penalties shown on the clock, the
// greying of worked-out clues, and the end of the play (clear or time-out).
#include <cstdio>

#include "catalogue/quilt_stage.h"
#include "framework/core/actions.h"
#include "play/game_scene.h"

#include "framework/store/settings_store.h"
#include "play/logic/line_check.h"
#include "play/logic/play_clock.h"
#include "play/result_popup_box.h"
#include "records/game_data.h"
#include "records/pxl_sound.h"
#include "ui/cover_layer.h"

namespace {
constexpr const char* kGoImage = "txt_GO.png";
constexpr const char* kGoSound = "sounds/FX/go_02.mp3";
constexpr const char* kClearSound = "sounds/FX/Logic_Clear.mp3";
constexpr const char* kTimeOutSound = "sounds/FX/Time_Out.mp3";
constexpr float kGoRaise = 50;
constexpr float kTimeEffectOffsetX = 193;
constexpr float kPenaltyEffectY = 1247;
constexpr float kBonusEffectY = 1172;
constexpr uint8_t kTimeEffectOpacity = 64;

// A picture node, or an empty one when the image is missing, so the actions still run.
fw::Node* pictureOrEmpty(const char* file) {
  if (fw::Sprite* sprite = fw::Sprite::create(file)) return sprite;
  return fw::Node::create();
}
}  // namespace

// The GO picture stays in the scene once faded out, hidden, so the frames after it skip it.
void GameScene::startGoEffect() {
  fw::Node* go = pictureOrEmpty(kGoImage);
  go->setPosition(fw::Vec2(getCenterPosition().x, getCenterPosition().y + kGoRaise));
  go->setOpacity(0);
  go->setScale(10);
  addChild(go);
  auto* appear = fw::Ease::create(fw::EaseCurve::ExponentialIn,
                                  fw::Spawn::create(fw::FadeIn::create(0.5f), fw::ScaleTo::create(0.5f, 1)));
  auto* vanish = fw::Ease::create(fw::EaseCurve::ExponentialOut,
                                  fw::Spawn::create(fw::FadeOut::create(0.2f), fw::ScaleTo::create(0.2f, 4)));
  go->runAction(fw::Sequence::create(fw::DelayTime::create(0.1f), appear,
                                     fw::CallFunc::create([] { playGoEffect(); }),
                                     fw::DelayTime::create(0.6f), vanish, fw::Hide::create(),
                                     fw::CallFunc::create([this] { gameStart(); })));
}

void GameScene::playGoEffect() {
  pxlSound::getInstance()->playEffect(kGoSound, 0);
}

void GameScene::gameStart() {
  if (_state.phase != Phase::Starting) return;
  _state.phase = Phase::Running;
  setListenersEnabled(true);
  refreshHistoryButtons();
  if (!_tutorial) GameData::getInstance()->addPlayCount();
  // A popup opened during the GO effect keeps the clock stopped until it closes.
  if (!getChildByTag(kPopupTag) && !getChildByTag(kQuitQuestionTag)) startTimer();
  checkAlreadySolved();
}

void GameScene::checkAlreadySolved() {
  // A resumed play whose every picture cell is filled (or a picture without cells) has nothing
  // left to fill: it ends as a clear instead of waiting for a fill that cannot come.
  if (_stage && _state.filledCount >= _stage->getTotalEnabledCellCount()) calcGameResult(true);
}

void GameScene::gameTimer(float) {
  if (_state.phase != Phase::Running) return;
  const play::ClockChange change = play::tickClock(_state.remainingSeconds, _tutorial);
  _state.remainingSeconds = change.remaining;
  showRemainingTime();
  GameData* data = GameData::getInstance();
  data->getCurrentPlayUserData()->stage.time = change.elapsed;
  if (_tutorial) {
    if (change.stopClock) stopTimer();
    return;
  }
  if (change.timedOut) {
    calcGameResult(false);
    return;
  }
  data->saveCurrentPlayUserData();
}

void GameScene::showRemainingTime() {
  updateNavigationTimer(play::clockText(_state.remainingSeconds).c_str());
}

void GameScene::saveElapsedTime() {
  GameData* data = GameData::getInstance();
  data->getCurrentPlayUserData()->stage.time = play::elapsedSeconds(_state.remainingSeconds);
  savePlayRecord();
}

void GameScene::applyPenalty(int minutes) {
  const play::ClockChange change = play::applyPenaltyMinutes(_state.remainingSeconds, minutes, _tutorial);
  _state.remainingSeconds = change.remaining;
  char image[32];
  std::snprintf(image, sizeof image, "time_-%dmin.png", minutes);
  addTimeEffect(image, true);
  showRemainingTime();
  // The minutes are recorded with the wrong mark, not a tick later: leaving the play within
  // the same second must not give them back.
  saveElapsedTime();
  if (change.timedOut) {
    calcGameResult(false);
  } else if (change.stopClock) {
    stopTimer();
  }
}

void GameScene::addTimeEffect(const char* image, bool penalty) {
  fw::Node* effect = pictureOrEmpty(image);
  const float cx = getCenterPosition().x;
  effect->setPosition(fw::Vec2(cx + kTimeEffectOffsetX, penalty ? kPenaltyEffectY : kBonusEffectY));
  effect->setOpacity(kTimeEffectOpacity);
  addChild(effect, kTimeEffectZOrder);
  const float first = penalty ? -20.0f : 50.0f;
  const float second = penalty ? -10.0f : 10.0f;
  auto* arrive =
      fw::Spawn::create(fw::MoveBy::create(0.2f, fw::Vec2(0, first)), fw::FadeTo::create(0.2f, 255));
  auto* fade = fw::Sequence::create(fw::DelayTime::create(0.6f), fw::FadeOut::create(0.2f));
  auto* drift = fw::Spawn::create(fw::MoveBy::create(0.8f, fw::Vec2(0, second)), fade);
  effect->runAction(fw::Sequence::create(arrive, drift, fw::RemoveSelf::create()));
}

void GameScene::checkComplete(int index) {
  if (!_stage || !_geometry.contains(index)) return;
  const int row = _geometry.rowOf(index);
  const int column = _geometry.columnOf(index);
  play::LineClues rowRuns;
  play::LineClues columnRuns;
  if (!play::rowClues(*_stage, row, &rowRuns) || !play::columnClues(*_stage, column, &columnRuns)) return;
  applyClueStates(rowRuns, true, row);
  applyClueStates(columnRuns, false, column);
}

void GameScene::applyClueStates(const play::LineClues& clues, bool row, int line) {
  // An empty line keeps its "0" in the satisfied image.
  if (clues.count == 0) return;
  const int n = _geometry.side();
  const int* status = GameData::getInstance()->getCurrentPlayUserData()->cellStatus;
  play::LineCells cells;
  for (int i = 0; i < n; ++i) {
    const int r = row ? line : i;
    const int c = row ? i : line;
    cells.status.push_back(status[r * n + c]);
    cells.picture.push_back(_stage->getCellEnabled(r, c));
  }
  const auto satisfied = play::satisfiedClues(cells, clues.count);
  for (int k = 0; k < clues.count; ++k) {
    const int slot = row ? play::rowClueSlot(line, k) : play::columnClueSlot(line, k);
    const signed char shown = satisfied[k] ? 1 : 0;
    if (slot < 0 || _clueShown[slot] == shown) continue;
    _clueShown[slot] = shown;
    setNumberInfo(getClueLabel(slot), satisfied[k]);
  }
}

void GameScene::refreshAllClues() {
  if (!_stage) return;
  for (int line = 0; line < _geometry.side(); ++line) {
    play::LineClues clues;
    if (play::rowClues(*_stage, line, &clues)) applyClueStates(clues, true, line);
    if (play::columnClues(*_stage, line, &clues)) applyClueStates(clues, false, line);
  }
}

void GameScene::calcGameResult(bool cleared) {
  // The play ends once: nothing after this restarts the clock, pays or submits again.
  if (_state.phase == Phase::Over) return;
  _state.phase = Phase::Over;
  refreshHistoryButtons();
  // What the stroke changed so far is saved before the play is scored and closed.
  flushStrokeSave();
  // Keys and controllers hold pad buttons in touch mode too.
  resetPadHolds();
  _backKeyEnabled = false;
  stopTimer();
  GameData* data = GameData::getInstance();
  _s_quiltPlayDataUser* play = data->getCurrentPlayUserData();
  play->stage.time = play::elapsedSeconds(_state.remainingSeconds);
  {
    // A clear's gold and the stage's record land in one flush: a kill between them can neither
    // pay twice for one clear nor keep the gold without the record.
    fw::FlushBatch batch;
    if (cleared) data->calcResult(_tutorial);
    _state.cleared = cleared;
    _resultPlayData = *play;
    if (!_tutorial) _state.newBest = data->submitCurrentPlayUserData();
  }
  if (cleared && !_tutorial) {
    startClearReveal();
    return;
  }
  showResult();
  if (_tutorial) tutorialAfterResult();
}

void GameScene::showResult() {
  if (!_tutorial) {
    if (CoverLayer* cover = CoverLayer::create()) addChild(cover, kCoverLayerZOrder, kResultCoverTag);
  }
  // The frame's buttons stay off under the result: the play is over, its clock never restarts.
  setMenuEnabled(false);
  setListenersEnabled(false);
  hideStrokeFeedback();
  // Painting may have brought the keys' cursor back after the end of the play.
  resetPadHolds();
  if (ResultPopupBox* result = ResultPopupBox::create()) {
    result->setBackgroundVisible(true);
    result->setMenuTarget(this, &GameScene::popupCallbackResult);
    result->setTutorial(_tutorial);
    result->setResultPlayUserData(&_resultPlayData);
    result->setBest(_state.newBest);
    result->makeResultContents();
    result->show(this);
  }
  pxlSound* sound = pxlSound::getInstance();
  sound->stopBackground();
  sound->playEffect(_state.cleared ? kClearSound : kTimeOutSound, 0);
}

void GameScene::popupCallbackResult(fw::Ref*) {}
