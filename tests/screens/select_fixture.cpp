// World and stage selection test support.
#include "select_fixture.h"

#include "catalogue/manager/tool_manager.h"
#include "framework/render/label.h"
#include "framework/render/sprite.h"
#include "framework/runtime/director.h"
#include "framework/runtime/transition.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "screens/register_screens.h"
#include "support/stand_in_assets.h"
#include "support/stand_in_images.h"
#include "ui/pxl_layers.h"
#include "ui/qz_label_ttf_stroke.h"
#include "ui/screen_router.h"

namespace screenstest {
namespace {

// The pictures of the selection screens sized by the asset manifest.
constexpr fwtest::StandIn kSelectPictures[] = {
    {"btn_world_a.png", {230, 120, 60}},   {"btn_world_b.png", {200, 200, 200}},
    {"btn_big_a.png", {230, 120, 60}},     {"btn_big_b.png", {200, 200, 200}},
    {"theme_bg_a.png", {213, 111, 1}},     {"theme_bg_b.png", {190, 51, 8}},
    {"theme_bg_c.png", {133, 187, 1}},     {"theme_bg_d.png", {0, 147, 113}},
    {"theme_bg_e.png", {0, 89, 189}},      {"theme_bg_f.png", {108, 35, 169}},
    {"theme_bg_g.png", {215, 94, 199}},    {"theme_bg_j.png", {146, 71, 25}},
    {"theme_bg_k.png", {130, 130, 130}},   {"theme_bg_l.png", {39, 39, 39}},
    {"theme_q_a.png", {250, 250, 250}},    {"theme_q_b.png", {250, 250, 250}},
    {"theme_q_c.png", {250, 250, 250}},    {"theme_q_d.png", {250, 250, 250}},
    {"theme_q_e.png", {250, 250, 250}},    {"theme_q_f.png", {250, 250, 250}},
    {"theme_q_g.png", {250, 250, 250}},    {"theme_q_j.png", {250, 250, 250}},
    {"theme_q_k.png", {250, 250, 250}},    {"theme_q_l.png", {250, 250, 250}},
    {"new_puzzle.png", {250, 60, 60}},     {"world_bg.png", {240, 240, 220}},
    {"world_q.png", {180, 160, 220}},      {"world_star_a.png", {200, 200, 200}},
    {"world_star_b.png", {250, 220, 40}},  {"world_star_c.png", {250, 180, 40}},
    {"stage_select.png", {250, 140, 40}},  {"big_select.png", {250, 140, 40}},
    {"big_stage_bg.png", {230, 220, 240}}, {"item_info_bg.png", {110, 80, 120}},
};

int playRequestCount = 0;

fw::Scene* countedPlayScreen() {
  ++playRequestCount;
  return PlayStandIn::scene();
}

void collectTexts(const fw::Node* node, std::vector<std::string>& out) {
  if (auto* stroke = dynamic_cast<const QzLabelTTFStroke*>(node)) {
    out.push_back(stroke->getString());
    return;
  }
  if (auto* label = dynamic_cast<const fw::Label*>(node)) out.push_back(label->getString());
  for (const fw::Node* child : node->getChildren()) collectTexts(child, out);
}

}  // namespace

void SelectTest::SetUp() {
  ScreensTest::SetUp();
  std::string failed;
  ASSERT_TRUE(fwtest::writeStandIns(assetDir_ + "/images", kSelectPictures, &failed)) << failed;
  SettingData::getInstance()->setShowFirstTutorialQuestion(false);
  playRequestCount = 0;
  screens::registerScreens();
  ui::registerScreen(ScreenId::Play, &countedPlayScreen);
  resetCatalogue();
}

void SelectTest::TearDown() {
  ui::registerScreen(ScreenId::Play, nullptr);
  ScreensTest::TearDown();
  CToolManager::getInstance()->getQuiltData()->init();
  GameData::getInstance()->loadDataFile();
}

QuiltData* SelectTest::resetCatalogue() {
  QuiltData* data = CToolManager::getInstance()->getQuiltData();
  data->init();
  reloadRecords();
  return data;
}

QuiltWorld* SelectTest::addWorld(int order, int stages, bool isNew) {
  QuiltData* data = CToolManager::getInstance()->getQuiltData();
  const unsigned slot = data->getWorldCount();
  data->setWorldCount(slot + 1);
  data->setWorldOrder(slot, static_cast<unsigned short>(order));
  data->setWorldNew(slot, isNew);
  QuiltWorld* world = data->getWorld(slot);
  const std::wstring name = L"World " + std::to_wstring(slot);
  for (int lang = 0; lang < 3; ++lang) world->setName(static_cast<_e_langType>(lang), name.c_str());
  world->setStageCount(static_cast<unsigned>(stages));
  for (int s = 0; s < stages; ++s) {
    world->setStageOrder(static_cast<unsigned>(s), static_cast<unsigned short>(s));
    QuiltStage* stage = world->getStage(static_cast<unsigned>(s));
    stage->setCellType(CELL_TYPE_5);
    stage->setCellEnabled(0, 0, true);
    const std::wstring stageName = L"Stage " + std::to_wstring(s);
    for (int lang = 0; lang < 3; ++lang) stage->setName(static_cast<_e_langType>(lang), stageName.c_str());
  }
  reloadRecords();
  return world;
}

QuiltBigWorld* SelectTest::addBigWorld(int order, int stages) {
  QuiltData* data = CToolManager::getInstance()->getQuiltData();
  const unsigned slot = data->getBigWorldCount();
  data->setBigWorldCount(slot + 1);
  data->setBigWorldOrder(slot, static_cast<unsigned short>(order));
  QuiltBigWorld* big = data->getBigWorld(slot);
  const std::wstring name = L"Big " + std::to_wstring(slot);
  for (int lang = 0; lang < 3; ++lang) big->setName(static_cast<_e_langType>(lang), name.c_str());
  big->setStageCount(static_cast<unsigned>(stages));
  for (int s = 0; s < stages; ++s) {
    QuiltStage* stage = big->getStage(static_cast<unsigned>(s));
    stage->setCellEnabled(s % 20, 0, true);
    const std::wstring stageName = L"Piece " + std::to_wstring(s);
    for (int lang = 0; lang < 3; ++lang) stage->setName(static_cast<_e_langType>(lang), stageName.c_str());
  }
  reloadRecords();
  return big;
}

void SelectTest::reloadRecords() {
  GameData::getInstance()->loadDataFile();
}

_s_quiltStageUser* SelectTest::worldRecord(int worldSlot, int stageSlot) {
  return GameData::getInstance()->getUserData()->world(worldSlot, stageSlot);
}

_s_quiltStageUser* SelectTest::bigRecord(int bigSlot, int stageSlot) {
  return GameData::getInstance()->getUserData()->bigWorld(bigSlot, stageSlot);
}

void SelectTest::clear(_s_quiltStageUser* record, int bestScore, int bestTime, int bestRank) {
  record->playCount = 1;
  record->clearCount = 1;
  record->score = bestScore;
  record->bestScore = bestScore;
  record->time = bestTime;
  record->bestTime = bestTime;
  record->rank = bestRank;
  record->bestRank = bestRank;
}

bool SelectTest::transitionRunning() const {
  return dynamic_cast<fw::TransitionScene*>(fw::Director::getInstance()->getRunningScene()) != nullptr;
}

std::vector<std::string> SelectTest::texts(const fw::Node* node) {
  std::vector<std::string> out;
  if (node) collectTexts(node, out);
  return out;
}

bool SelectTest::hasText(const fw::Node* node, const std::string& text) {
  for (const std::string& t : texts(node))
    if (t == text) return true;
  return false;
}

std::string SelectTest::imageOf(const fw::Node* node) {
  auto* sprite = dynamic_cast<const fw::Sprite*>(node);
  if (!sprite || !sprite->getTexture()) return {};
  const std::string& path = sprite->getTexture()->getPath();
  return path.substr(path.rfind('/') + 1);
}

int SelectTest::countImages(const fw::Node* node, const std::string& file) {
  if (!node) return 0;
  int n = imageOf(node) == file ? 1 : 0;
  for (const fw::Node* child : node->getChildren()) n += countImages(child, file);
  return n;
}

void SelectTest::swipe(const fw::Vec2& from, float dx, int steps) {
  driver_.touchDown(from);
  step();
  for (int i = 1; i <= steps; ++i) {
    driver_.touchMove(fw::Vec2(from.x + dx * static_cast<float>(i) / static_cast<float>(steps), from.y));
    step();
  }
  driver_.touchUp(fw::Vec2(from.x + dx, from.y));
  step();
}

int SelectTest::playRequests() {
  return playRequestCount;
}

fw::Scene* PlayStandIn::scene() {
  pxl::GScene* scene = pxl::GScene::create();
  if (auto* layer = fw::createAutoreleased<PlayStandIn>()) scene->addChild(layer);
  return scene;
}

bool PlayStandIn::init() {
  if (!CommonUIScene::init()) return false;
  addNavigationBar("PLAY");
  return true;
}

void PlayStandIn::menuCallbackGoBack(fw::Ref* sender) {
  CommonUIScene::menuCallbackGoBack(sender);
  if (fw::Scene* stages = ui::createScreen(ScreenId::StageSelect)) replaceScene(stages);
}

}  // namespace screenstest
