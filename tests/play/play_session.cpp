// Play test support.
#include "play_session.h"

#include "catalogue/grd_writer.h"
#include "catalogue/manager/tool_manager.h"
#include "framework/runtime/director.h"
#include "framework/runtime/file_utils.h"
#include "framework/store/settings_store.h"
#include "play/game_scene.h"
#include "records/game_data.h"

#ifndef QUILTOPIA_ASSET_DIR
#define QUILTOPIA_ASSET_DIR "assets"
#endif

namespace playtest {

std::string assetDir() {
  return QUILTOPIA_ASSET_DIR;
}

void setUpFiles(const std::string& assets, const std::string& dataDir) {
  fw::FileUtils* files = fw::FileUtils::getInstance();
  files->setAssetRoot(assets);
  files->setSearchPaths({"images/720x1280", "images/"});
  files->setWritablePath(dataDir);
  fw::SettingsStore::getInstance()->open(files->getWritablePath());
}

bool loadCatalogue(const std::string* bytes) {
  CToolManager* tools = CToolManager::getInstance();
  const bool loaded =
      bytes ? tools->loadData(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size())
            : tools->loadData();
  GameData* data = GameData::getInstance();
  data->loadDataFile();
  data->loadCurrentPlayUserData();
  return loaded;
}

bool selectWorldStage(unsigned worldOrder, unsigned stageOrder, bool fresh) {
  QuiltData* catalogue = CToolManager::getInstance()->getQuiltData();
  catalogue->selectWorld(SELECT_TYPE_WORLD, worldOrder);
  QuiltWorld* world = catalogue->getSelectedWorld();
  if (!world) return false;
  world->selectStageForOrder(true, stageOrder);
  if (!world->getSelectedStage()) return false;
  if (fresh) GameData::getInstance()->clearCurrentPlayUserData();
  return true;
}

GameScene* runningGameScene() {
  fw::Scene* scene = fw::Director::getInstance()->getRunningScene();
  if (!scene) return nullptr;
  for (fw::Node* child : scene->getChildren()) {
    if (auto* game = dynamic_cast<GameScene*>(child)) return game;
  }
  return nullptr;
}

std::vector<int> boardMarks(GameScene* scene) {
  std::vector<int> marks;
  if (!scene || !scene->getStage()) return marks;
  const int n = scene->getStage()->getCellType();
  for (int i = 0; i < n * n; ++i) {
    fw::Node* node = scene->getBoard()->getChildByTag(GameScene::kMarkTagBase + i);
    int status = node ? -1 : 0;
    if (node && node->getName() == GameScene::kFillName) status = 1;
    if (node && node->getName() == GameScene::kCrossName) status = 2;
    if (node && node->getName() == GameScene::kWrongName) status = 3;
    marks.push_back(status);
  }
  return marks;
}

Point cellCentre(GameScene* scene, int index) {
  const int n = scene->getStage()->getCellType();
  const float c = 592.0f / static_cast<float>(n);
  const float x = 128 + c * static_cast<float>(index % n) + (c - 2) / 2;
  const float y = 592 - c * static_cast<float>(index / n) - (c - 2) / 2;
  const fw::Vec2 world = scene->getBoard()->convertToWorldSpace(fw::Vec2(x, y));
  return {world.x, world.y};
}

std::string catalogueOf(const std::vector<std::vector<std::string>>& stages, const wchar_t* name) {
  QuiltData data;
  data.setWorldCount(1);
  data.setWorldOrder(0, 0);
  QuiltWorld* world = data.getWorld(0);
  for (int l = 0; l < 3; ++l) world->setName(static_cast<_e_langType>(l), L"World");
  world->setStageCount(static_cast<unsigned>(stages.size()));
  for (unsigned s = 0; s < stages.size(); ++s) {
    world->setStageOrder(s, static_cast<unsigned short>(s));
    QuiltStage* stage = world->getStage(s);
    const auto& rows = stages[s];
    stage->setCellType(static_cast<_e_cellType>(rows.size()));
    for (int l = 0; l < 3; ++l) stage->setName(static_cast<_e_langType>(l), name);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
        stage->setCellEnabled(r, c, rows[r][c] == '#');
    }
  }
  std::vector<unsigned char> bytes;
  std::string error;
  if (!grd::writeCatalogue(data, &bytes, &error)) return {};
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace playtest
