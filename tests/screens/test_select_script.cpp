// A script run from a fresh start through the selection screens, as the game's --script runs it:
// home (first-run question answered NO) -> START -> world 0 -> stage 0 tapped twice -> the play
// screen -> back to the stage selection -> back to the worlds -> big-world mode -> a big world's
// 25 stages. The play screen is the router's stand-in, which counts that it was asked for.
#include <sstream>

#include "catalogue/manager/tool_manager.h"
#include "framework/headless/script_runner.h"
#include "framework/runtime/director.h"
#include "records/setting_data.h"
#include "screens/home_scene.h"
#include "screens/stage_scene.h"
#include "screens/world_scene.h"
#include "select_fixture.h"

namespace {

using screenstest::SelectTest;

class SelectScriptTest : public SelectTest {
 protected:
  // Runs the lines; false with the reason when a line fails.
  void run(const std::string& lines) {
    std::istringstream in(lines);
    std::ostringstream out;
    fw::ScriptRunner runner(driver_, out);
    ASSERT_EQ(runner.run(in), fw::ScriptRunner::kExitOk) << runner.error();
  }
  fw::Node* screen() const {
    fw::Scene* scene = fw::Director::getInstance()->getRunningScene();
    return scene && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
  }
  std::string screenType() const { return screen() ? screen()->typeName() : ""; }
};

TEST_F(SelectScriptTest, FromHomeThroughAWorldToPlayAndBackToABigWorld) {
  SettingData::getInstance()->setShowFirstTutorialQuestion(true);
  addWorld(0, 3);
  addWorld(1, 2);
  addBigWorld(0);
  runScene(HomeScene::scene());
  run("wait 1\n"
      "tap 194 571\n"  // NO to the first-run question
      "wait 0.5\n"
      "tap 360 516\n"  // START
      "wait 0.5\n");
  ASSERT_EQ(screenType(), "WorldScene");
  EXPECT_EQ(static_cast<WorldScene*>(screen())->getPageMode(), SELECT_TYPE_WORLD);

  run("tap 142 804\n"  // the card of world 0
      "wait 0.5\n");
  ASSERT_EQ(screenType(), "StageScene");
  auto* stages = static_cast<StageScene*>(screen());
  EXPECT_EQ(stages->getNavigationTitle()->getString(), "World 0");

  run("tap 106 868\n"  // stage 0: selected
      "wait 0.3\n");
  EXPECT_EQ(stages->getSelectedStage(), 0);
  EXPECT_EQ(playRequests(), 0);
  run("tap 106 868\n"  // stage 0 again: play
      "wait 0.5\n");
  EXPECT_EQ(playRequests(), 1);
  ASSERT_EQ(screenType(), "PlayStandIn");
  EXPECT_EQ(CToolManager::getInstance()->getQuiltData()->getSelectedWorld()->getSelectedStageOrder(), 0);

  run("key back\n"
      "wait 0.5\n");
  ASSERT_EQ(screenType(), "StageScene");
  run("key back\n"
      "wait 0.5\n");
  ASSERT_EQ(screenType(), "WorldScene");

  run("tap 657 1046\n"  // BIG
      "wait 0.3\n");
  auto* worlds = static_cast<WorldScene*>(screen());
  EXPECT_EQ(worlds->getPageMode(), SELECT_TYPE_BIG_WORLD);
  EXPECT_EQ(worlds->getNavigationTitle()->getString(), "BIG");
  run("tap 142 804\n"  // the first big world
      "wait 0.5\n");
  ASSERT_EQ(screenType(), "StageScene");
  stages = static_cast<StageScene*>(screen());
  EXPECT_EQ(stages->getNavigationTitle()->getString(), "Big 0");
  for (int slot = 0; slot < 25; ++slot) EXPECT_NE(stages->getStageButton(slot), nullptr) << slot;
  EXPECT_EQ(stages->getStageButton(25), nullptr);
}

}  // namespace
