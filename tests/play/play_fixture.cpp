// The in-process play fixture.
#include "play_fixture.h"

#include <algorithm>

#include "framework/audio/audio_engine.h"
#include "framework/audio/audio_setup.h"
#include "framework/runtime/director.h"
#include "play/register_screens.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "records/user_data.h"
#include "screens/register_screens.h"

namespace playtest {

void PlayTest::SetUp() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  fw::selectAudioBackend(fw::AudioBackend::Silent);
  sandbox_ = std::make_unique<StoreSandbox>();
  setUpFiles(assetDir(), sandbox_->dir());
  setUpFramework(&target_);
  screens::registerScreens();
  play::registerScreens();
  SettingData* settings = SettingData::getInstance();
  settings->setLanguageType(GAME_LANGUAGE_TYPE_ENGLISH);
  settings->setBgmEnabled(true);
  settings->setEffectEnabled(true);
  settings->setGamepadEnabled(false);
  settings->setReviewAsked(false);
  // The process-wide wallet starts empty in every test.
  UserData* user = UserData::getInstance();
  user->addGold(-user->getGold());
  for (int slot = 0; slot < UserData::kSlotCount; ++slot) user->removeOwnItem(slot);
  clearAudioLog();
}

void PlayTest::TearDown() {
  tearDownFramework();
  sandbox_.reset();
}

void PlayTest::useStages(const std::vector<std::vector<std::string>>& stages, unsigned order, bool fresh) {
  catalogue_ = catalogueOf(stages);
  ASSERT_FALSE(catalogue_.empty());
  ASSERT_TRUE(loadCatalogue(&catalogue_));
  ASSERT_TRUE(selectWorldStage(0, order, fresh));
}

GameScene* PlayTest::open(bool go) {
  runScene(GameScene::scene());
  if (go) {
    for (int i = 0; i < 300 && game() && game()->getPhase() == GameScene::Phase::Starting; ++i) step();
  }
  return game();
}

fw::Vec2 PlayTest::at(int cell) const {
  const Point p = cellCentre(game(), cell);
  return fw::Vec2(p.x, p.y);
}

void PlayTest::tapCell(int cell) {
  driver_.tap(at(cell));
}

void PlayTest::stroke(const std::vector<int>& cells) {
  driver_.touchDown(at(cells.front()));
  step();
  for (std::size_t i = 1; i < cells.size(); ++i) {
    driver_.touchMove(at(cells[i]));
    step();
  }
  driver_.touchUp(at(cells.back()));
  step();
}

void PlayTest::tapNode(const fw::Node* node) {
  const fw::Size size = node->getContentSize();
  driver_.tap(node->convertToWorldSpace(fw::Vec2(size.width / 2, size.height / 2)));
}

void PlayTest::waitForReveal() {
  for (int i = 0; i < 300 && game() && game()->isRevealing(); ++i) step();
}

void PlayTest::setCrossMode(bool cross) {
  tapNode(cross ? game()->getEraseModeItem() : game()->getDrawModeItem());
}

int PlayTest::status(int cell) const {
  return play().cellStatus[cell];
}

const _s_quiltPlayDataUser& PlayTest::play() const {
  return *GameData::getInstance()->getCurrentPlayUserData();
}

int PlayTest::effectCount(const std::string& file) const {
  const auto& log = fw::AudioEngine::getInstance()->log();
  return static_cast<int>(std::count(log.begin(), log.end(), "effect.play " + file));
}

void PlayTest::clearAudioLog() {
  fw::AudioEngine::getInstance()->clearLog();
}

}  // namespace playtest
