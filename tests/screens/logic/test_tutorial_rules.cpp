// The tutorial's plain rules: the picture of each page and the stage the guided play opens.
#include <gtest/gtest.h>

#include <vector>

#include "catalogue/quilt_data.h"
#include "screens/logic/tutorial_rules.h"

namespace {

TEST(TutorialRules, PagesShowTheirPicturesAndTheLastPageTheFirstAgain) {
  EXPECT_EQ(screens::tutorialPicture(0), "tutorial/tuto_01.png");
  EXPECT_EQ(screens::tutorialPicture(9), "tutorial/tuto_10.png");
  EXPECT_EQ(screens::tutorialPicture(10), "tutorial/tuto_11.png");
  EXPECT_EQ(screens::tutorialPicture(11), "tutorial/tuto_01.png");
  EXPECT_EQ(screens::clampTutorialPage(-3), 0);
  EXPECT_EQ(screens::clampTutorialPage(40), 11);
}

struct WorldShape {
  unsigned short order;
  std::vector<unsigned short> stageOrders;
};

void build(QuiltData& data, const std::vector<WorldShape>& worlds) {
  data.init();
  data.setWorldCount(static_cast<unsigned>(worlds.size()));
  for (unsigned w = 0; w < worlds.size(); ++w) {
    data.setWorldOrder(w, worlds[w].order);
    QuiltWorld* world = data.getWorld(w);
    world->setStageCount(static_cast<unsigned>(worlds[w].stageOrders.size()));
    for (unsigned s = 0; s < worlds[w].stageOrders.size(); ++s)
      world->setStageOrder(s, worlds[w].stageOrders[s]);
  }
}

TEST(TutorialRules, TheGuidedPlayOpensTheFirstStageOrTheLowestOrderedOneThereIs) {
  struct Case {
    const char* what;
    std::vector<WorldShape> worlds;
    bool found;
    unsigned world, stage;
  };
  const Case cases[] = {
      {"the first stage of the first world", {{1, {0, 1}}, {0, {2, 0, 1}}}, true, 0, 0},
      {"no world of order 0", {{2, {0}}, {1, {1, 0}}}, true, 1, 0},
      {"the first world without a stage of order 0", {{0, {2, 1}}, {1, {0}}}, true, 0, 1},
      {"orders past the stage count", {{0, {5, 9}}, {1, {1, 0}}}, true, 1, 0},
      {"no stage at all", {{0, {}}, {1, {}}}, false, 0, 0},
      {"an empty catalogue", {}, false, 0, 0},
  };
  for (const Case& c : cases) {
    QuiltData data;
    build(data, c.worlds);
    const auto choice = screens::chooseTutorialStage(data);
    ASSERT_EQ(choice.has_value(), c.found) << c.what;
    if (!choice) continue;
    EXPECT_EQ(choice->worldOrder, c.world) << c.what;
    EXPECT_EQ(choice->stageOrder, c.stage) << c.what;
    // What was chosen is there to select.
    data.selectWorld(SELECT_TYPE_WORLD, choice->worldOrder);
    ASSERT_NE(data.getSelectedWorld(), nullptr) << c.what;
    data.getSelectedWorld()->selectStageForOrder(true, choice->stageOrder);
    EXPECT_NE(data.getSelectedWorld()->getSelectedStage(), nullptr) << c.what;
  }
}

}  // namespace
