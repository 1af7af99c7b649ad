// The selection screens over catalogues that a damaged file left half read: at every cut of the
// file, both modes of the world selection and the stage selection of every world and big world
// open, and every card and stage button can be tapped twice without a crash.
#include <string>
#include <vector>

#include "catalogue/grd_writer.h"
#include "catalogue/manager/tool_manager.h"
#include "screens/stage_scene.h"
#include "screens/world_scene.h"
#include "select_fixture.h"

namespace {

using screenstest::SelectTest;

class SelectBadDataTest : public SelectTest {
 protected:
  // Three worlds (one without stages) and two big worlds, as file bytes.
  std::vector<unsigned char> catalogueFile() {
    addWorld(0, 14);
    addWorld(1, 0);
    addWorld(2, 3);
    addBigWorld(0);
    addBigWorld(1, 0);
    std::vector<unsigned char> bytes;
    std::string error;
    EXPECT_TRUE(grd::writeCatalogue(*CToolManager::getInstance()->getQuiltData(), &bytes, &error)) << error;
    return bytes;
  }

  void tapEverything(StageScene* stages) {
    for (int tag = 0; tag < 30; ++tag) {
      QzMenuItemSpriteZoom* button = stages->getStageButton(tag);
      if (!button) continue;
      stages->menuCallbackGoGame(button);
      stages->menuCallbackGoGame(button);
      step();
      if (!find<StageScene>("StageScene")) return;  // a play started
    }
  }

  void openEverything() {
    QuiltData* data = CToolManager::getInstance()->getQuiltData();
    for (_e_selectType mode : {SELECT_TYPE_WORLD, SELECT_TYPE_BIG_WORLD}) {
      data->selectWorld(mode, 0);
      WorldScene* worlds = open<WorldScene>("WorldScene");
      ASSERT_NE(worlds, nullptr);
      worlds->menuCallbackWorldMode(nullptr);
      worlds->menuCallbackBigMode(nullptr);
      const unsigned count = mode == SELECT_TYPE_WORLD ? data->getWorldCount() : data->getBigWorldCount();
      for (unsigned order = 0; order < count + 1; ++order) {
        data->selectWorld(mode, order);
        StageScene* stages = open<StageScene>("StageScene");
        ASSERT_NE(stages, nullptr);
        tapEverything(stages);
        step(20);
      }
    }
  }
};

TEST_F(SelectBadDataTest, EveryCutOfTheFileLeavesScreensThatOpenAndButtonsThatWork) {
  const std::vector<unsigned char> file = catalogueFile();
  ASSERT_GT(file.size(), 100u);
  const size_t cuts[] = {0,
                         9,
                         20,
                         file.size() / 5,
                         file.size() / 3,
                         file.size() / 2,
                         file.size() * 3 / 4,
                         file.size() - 30,
                         file.size() - 1};
  for (size_t cut : cuts) {
    SCOPED_TRACE(cut);
    EXPECT_FALSE(CToolManager::getInstance()->loadData(file.data(), cut));
    reloadRecords();
    openEverything();
  }
  // The whole file reads, and the same walk still works.
  ASSERT_TRUE(CToolManager::getInstance()->loadData(file.data(), file.size()));
  reloadRecords();
  openEverything();
  EXPECT_GT(playRequests(), 0);
}

}  // namespace
