// Grades of a catalogue in display order, and the climb targets measured on graded worlds.
#include <gtest/gtest.h>

#include <memory>

#include "catalogue/quilt_data.h"
#include "grades.h"

namespace {

using quiltc::ClimbTarget;
using quiltc::Grade;
using quiltc::LineDepth;
using quiltc::StageGrade;
using quiltc::WorldGrades;

const char* const kBlock[5] = {"#####", "#####", "#####", "#####", "#####"};  // P1 overlap
const char* const kDeep[5] = {"..###", "#.#..", ".#.#.", "#....", "....."};   // P5 enumeration

void draw(QuiltStage* stage, const char* const rows[5]) {
  stage->setCellType(static_cast<_e_cellType>(5));
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 5; ++c) stage->setCellEnabled(r, c, rows[r][c] == '#');
  }
}

TEST(CatalogueGrades, WorldsAndStagesInDisplayOrderWithTheirGrades) {
  auto data = std::make_unique<QuiltData>();
  data->init();
  data->setWorldCount(2);
  data->setWorldOrder(0, 1);
  data->setWorldOrder(1, 0);
  data->getWorld(0)->setName(LANG_TYPE_ENGLISH, L"Second");
  QuiltWorld& first = *data->getWorld(1);
  first.setName(LANG_TYPE_ENGLISH, L"First");
  first.setStageCount(2);
  draw(first.getStage(0), kDeep);
  first.setStageOrder(0, 1);
  draw(first.getStage(1), kBlock);
  first.setStageOrder(1, 0);
  data->getWorld(0)->getStage(0)->setCellType(static_cast<_e_cellType>(5));
  data->getWorld(0)->setStageOrder(0, 0);

  const std::vector<WorldGrades> worlds = quiltc::gradeCatalogue(*data);
  ASSERT_EQ(worlds.size(), 2u);
  EXPECT_EQ(worlds[0].name, "First");
  EXPECT_EQ(worlds[0].slot, 1u);
  ASSERT_EQ(worlds[0].stages.size(), 2u);
  EXPECT_EQ(worlds[0].stages[0].slot, 1u);
  EXPECT_EQ(quiltc::gradeText(worlds[0].stages[0].grade), "P1 overlap");
  EXPECT_EQ(quiltc::gradeText(worlds[0].stages[1].grade), "P5 enumeration");
  EXPECT_EQ(quiltc::difficultyScore(worlds[0].stages[1].grade), 13);
  // An empty 5 x 5 is solved in one pass by overlap.
  EXPECT_EQ(quiltc::gradeText(worlds[1].stages[0].grade), "P1 overlap");

  const std::string table = quiltc::gradeTable(worlds);
  EXPECT_LT(table.find("First"), table.find("Second")) << table;
  EXPECT_NE(table.find("2/0/0/0      1/5/5               1/0/1"), std::string::npos) << table;
}

Grade grade(int passes, LineDepth depth = LineDepth::Overlap) {
  return {true, passes, depth};
}

WorldGrades world(int order, int size, const std::vector<Grade>& grades, bool bigWorld = false) {
  WorldGrades world{bigWorld, 0, order, "w" + std::to_string(order), {}};
  for (const Grade& g : grades) world.stages.push_back({0, 0, size, "s", g});
  return world;
}

const ClimbTarget& target(const std::vector<ClimbTarget>& targets, const std::string& start) {
  for (const ClimbTarget& t : targets) {
    if (t.name.rfind(start, 0) == 0) return t;
  }
  static const ClimbTarget none{"missing", false, ""};
  ADD_FAILURE() << "no target " << start;
  return none;
}

TEST(ClimbTargets, MetByARisingCatalogue) {
  std::vector<WorldGrades> worlds = {world(0, 5, {grade(1), grade(2), grade(3)}),
                                     world(1, 20, {grade(4), grade(6), grade(9, LineDepth::Ranges)}),
                                     world(2, 20, {grade(5), grade(8), grade(10, LineDepth::Enumeration)})};
  std::vector<Grade> deep(40, grade(8, LineDepth::Ranges));
  worlds.push_back(world(0, 20, deep, true));
  for (const ClimbTarget& t : quiltc::climbTargets(worlds)) EXPECT_TRUE(t.met) << t.name << ": " << t.figures;
}

TEST(ClimbTargets, EachMissNamesWhatFallsShort) {
  const std::vector<WorldGrades> worlds = {
      world(0, 5, {grade(5), grade(1), grade(1)}),                              // falls, and not gentle
      world(1, 20, {grade(3), grade(3), grade(8)}),                             // 20x20 mean 4.7
      world(2, 20, {grade(2), grade(2), grade(3)}),                             // 20x20 mean 2.3: falls
      world(3, 15, {{false, 0, LineDepth::Enumeration}, grade(1), grade(2)})};  // stalls
  const std::vector<ClimbTarget> targets = quiltc::climbTargets(worlds);
  const std::pair<const char*, const char*> misses[] = {
      {"every stage unique", "stalls: world 3 \"w3\" stage 0"},
      {"in every world the last third", "0: 5.0 -> 1.0 (not harder)"},
      {"20x20 stages of later worlds", "2: 2.3 (falls)"},
      {"a quarter of the 20x20", "1 of 6"},
      {"at least 40 stages", "0 stages"},
      {"the first world and every 5x5", "is P5 overlap"}};
  for (const auto& [name, figure] : misses) {
    const ClimbTarget& t = target(targets, name);
    EXPECT_FALSE(t.met) << name;
    EXPECT_NE(t.figures.find(figure), std::string::npos) << name << ": " << t.figures;
  }
  // A single world with 15 x 15 stages has nothing to climb from, so it cannot rise.
  EXPECT_FALSE(target(targets, "15x15 stages").met);
  EXPECT_NE(quiltc::climbReport(targets).find("climb MISSED: a quarter"), std::string::npos);
}

}  // namespace
