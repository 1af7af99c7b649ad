// The picture measures: specks and dashes of a big picture, the frame of a stage, tile fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/quilt_big_world.h"
#include "catalogue/quilt_stage.h"
#include "picture_rules.h"

namespace {

quiltc::Bitmap bitmap(const std::vector<std::string>& rows) {
  quiltc::Bitmap b;
  b.height = static_cast<int>(rows.size());
  b.width = static_cast<int>(rows[0].size());
  for (const std::string& row : rows) {
    for (char c : row) b.cells.push_back(c == '#');
  }
  return b;
}

struct NoiseCase {
  const char* what;
  std::vector<std::string> rows;
  int specks, dashes;
};

TEST(PictureRules, SpecksAndDashes) {
  const std::string row25(25, '#'), row26(26, '#'), pad(28, '.');
  const NoiseCase cases[] = {
      {"one cell", {"...", ".#.", "..."}, 1, 0},
      {"diagonal cells are separate groups", {"#.", ".#"}, 2, 0},
      {"six cells bent", {"####..", "#.....", "#....."}, 1, 0},
      {"seven cells in a row", {"#######."}, 0, 1},
      {"seven cells in a column", {"#", "#", "#", "#", "#", "#", "#"}, 0, 1},
      {"seven cells bent", {"######", "#....."}, 0, 0},
      {"a two-cell-thick bar", {"#####", "#####"}, 0, 0},
      {"25 cells in a row", {row25 + "..."}, 0, 1},
      {"26 cells in a row", {row26 + ".."}, 0, 0},
      {"a speck, a dash and a figure", {"#.#######....", "..........###", ".....########"}, 1, 1},
      {"an empty picture", {pad}, 0, 0},
  };
  for (const NoiseCase& c : cases) {
    const quiltc::Noise noise = quiltc::countNoise(bitmap(c.rows));
    EXPECT_EQ(noise.specks, c.specks) << c.what;
    EXPECT_EQ(noise.dashes, c.dashes) << c.what;
  }
}

TEST(PictureRules, NoiseLimits) {
  EXPECT_EQ(quiltc::noiseProblem({15, 15}), "");
  EXPECT_NE(quiltc::noiseProblem({16, 0}).find("16 specks"), std::string::npos);
  const std::string both = quiltc::noiseProblem({16, 16});
  EXPECT_NE(both.find("16 specks"), std::string::npos) << both;
  EXPECT_NE(both.find("16 dashes"), std::string::npos) << both;
}

// Tile k of 25 gets a lone cell at (k % 20, k % 20) and, for tile 6, a dash on its last row
// that runs into tile 7: the groups are counted on the assembled picture, across tile edges.
TEST(PictureRules, BigPictureIsAssembledTileByTile) {
  QuiltBigWorld bigWorld;
  bigWorld.init();
  for (unsigned k = 0; k < 25; ++k) {
    QuiltStage& tile = *bigWorld.getStage(k);
    tile.setCellEnabled(static_cast<int>(k % 20), static_cast<int>(k % 20), true);
  }
  for (int c = 16; c < 20; ++c) bigWorld.getStage(6)->setCellEnabled(19, c, true);
  for (int c = 0; c < 4; ++c) bigWorld.getStage(7)->setCellEnabled(19, c, true);
  const quiltc::Bitmap picture = quiltc::assembleBigWorld(bigWorld);
  ASSERT_EQ(picture.width, 100);
  EXPECT_TRUE(picture.at(20 + 6, 20 + 6));   // tile 6: tile row 1, tile column 1
  EXPECT_TRUE(picture.at(80 + 4, 80 + 4));   // tile 24
  EXPECT_TRUE(picture.at(20 + 19, 40 + 3));  // tile 7's part of the dash
  const quiltc::Noise noise = quiltc::countNoise(picture);
  EXPECT_EQ(noise.specks, 25);  // the dash crosses the tile edge: 8 cells, not two specks of 4
  EXPECT_EQ(noise.dashes, 1);
}

QuiltStage stageOf(const std::vector<std::string>& rows) {
  QuiltStage stage;
  stage.init();
  stage.setCellType(static_cast<_e_cellType>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) stage.setCellEnabled(r, c, rows[r][c] == '#');
  }
  return stage;
}

// A side x side grid whose filled cells form the rectangle rows [top, bottom) x columns [left, right),
// with the listed rows and columns cleared again.
std::vector<std::string> box(int side, int top, int bottom, int left, int right,
                             const std::vector<int>& clearedRows = {},
                             const std::vector<int>& clearedColumns = {}) {
  std::vector<std::string> rows(side, std::string(side, '.'));
  for (int r = top; r < bottom; ++r) {
    for (int c = left; c < right; ++c) rows[r][c] = '#';
  }
  for (int r : clearedRows) rows[r] = std::string(side, '.');
  for (int c : clearedColumns) {
    for (std::string& row : rows) row[c] = '.';
  }
  return rows;
}

struct FrameCase {
  const char* what;
  std::vector<std::string> rows;
  std::vector<const char*> problems;  // a part of each message, in order
};

TEST(PictureRules, FrameOfFifteenAndTwentyGrids) {
  const FrameCase cases[] = {
      {"15: 11 of 15 both ways, 8 empty lines", box(15, 2, 13, 2, 13), {"8 of its 30 lines"}},
      {"15: full but for three rows and three columns", box(15, 0, 15, 0, 15, {0, 7, 14}, {0, 7, 14}), {}},
      {"15: ten columns wide", box(15, 0, 15, 0, 10), {"spans 10 of 15 columns; it must span at least 11"}},
      {"15: ten rows high, then seven empty lines",
       box(15, 0, 10, 0, 15, {}, {3, 4}),
       {"spans 10 of 15 rows", "7 of its 30 lines are empty; at most 6"}},
      {"15: gaps inside count as empty lines",
       box(15, 0, 15, 0, 15, {2, 4, 6, 8}, {2, 4, 6}),
       {"7 of its 30 lines"}},
      {"20: 14 of 20 both ways", box(20, 3, 17, 3, 17), {"12 of its 40 lines"}},
      {"20: 16 both ways, 8 empty lines", box(20, 2, 18, 2, 18), {}},
      {"20: 13 rows high", box(20, 0, 13, 0, 20), {"spans 13 of 20 rows; it must span at least 14"}},
      {"10: no rule", box(10, 4, 6, 4, 6), {}},
      {"5: no rule", box(5, 0, 1, 0, 1), {}},
  };
  for (const FrameCase& c : cases) {
    const std::vector<std::string> problems = quiltc::frameProblems(quiltc::measureFrame(stageOf(c.rows)));
    ASSERT_EQ(problems.size(), c.problems.size()) << c.what << (problems.empty() ? "" : ": " + problems[0]);
    for (size_t i = 0; i < problems.size(); ++i)
      EXPECT_NE(problems[i].find(c.problems[i]), std::string::npos) << c.what << ": " << problems[i];
  }
}

TEST(PictureRules, FrameMeasures) {
  const quiltc::Frame frame = quiltc::measureFrame(stageOf(box(15, 1, 12, 3, 5, {6})));
  EXPECT_EQ(frame.spanRows, 11);  // row 6 is empty but lies inside the span
  EXPECT_EQ(frame.spanColumns, 2);
  EXPECT_EQ(frame.emptyLines, 5 + 13);
}

TEST(PictureRules, TileFillFromTenToEightyFivePercent) {
  const struct {
    int filled;
    bool ok;
  } cases[] = {{39, false}, {40, true}, {340, true}, {341, false}, {0, false}, {400, false}};
  for (const auto& c : cases) {
    QuiltStage tile;
    tile.init();
    tile.setCellType(static_cast<_e_cellType>(20));
    for (int i = 0; i < c.filled; ++i) tile.setCellEnabled(i / 20, i % 20, true);
    EXPECT_EQ(quiltc::tileFillProblem(tile).empty(), c.ok) << c.filled;
  }
}

}  // namespace
