// Clue computation of QuiltStage lines, cell access and the cell type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage_helpers.h"

namespace {

struct LineCase {
  const char* line;  // the row, read left to right (also used as a column, top to bottom)
  int maxIndex;
  int expected;
  std::vector<int> values;  // expected run lengths; the rest of the array stays 0
};

QuiltStage stageWithRow(const std::string& line) {
  std::vector<std::string> rows(line.size(), std::string(line.size(), '.'));
  rows[0] = line;
  return stageFromRows(rows);
}

QuiltStage stageWithColumn(const std::string& line) {
  std::vector<std::string> rows(line.size(), std::string(line.size(), '.'));
  for (size_t r = 0; r < line.size(); ++r) rows[r][0] = line[r];
  return stageFromRows(rows);
}

class LineClue : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineClue, RowAndColumnGiveTheSameClue) {
  const LineCase& c = GetParam();
  std::vector<int> expected = c.values;
  expected.resize(c.maxIndex + 1, 0);
  for (bool asColumn : {false, true}) {
    const QuiltStage stage = asColumn ? stageWithColumn(c.line) : stageWithRow(c.line);
    std::vector<int> values(c.maxIndex + 1, 0);
    const int result = asColumn ? stage.getColumnValue(0, values.data(), c.maxIndex)
                                : stage.getRowValue(0, values.data(), c.maxIndex);
    EXPECT_EQ(result, c.expected) << c.line << (asColumn ? " as column" : " as row");
    // On -2 the values hold whatever was counted up to the overflow; only full clues are compared.
    if (c.expected >= 0) {
      EXPECT_EQ(values, expected) << c.line;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineClue,
    ::testing::Values(LineCase{"##.##", 7, 2, {2, 2}}, LineCase{".....", 7, 0, {}},
                      LineCase{"#####", 7, 1, {5}}, LineCase{"#.#.#", 7, 3, {1, 1, 1}},
                      LineCase{"..#..", 7, 1, {1}}, LineCase{"####################", 7, 1, {20}},
                      LineCase{"#.#.#.#.#.#.#.......", 7, 7, {1, 1, 1, 1, 1, 1, 1}},
                      // Eight runs: the eighth ends the line, so all eight values fit.
                      LineCase{"#.#.#.#.#.#.#.....##", 7, 8, {1, 1, 1, 1, 1, 1, 1, 2}},
                      // Eight runs followed by an empty cell overflow eight slots at that cell.
                      LineCase{"#.#.#.#.#.#.#.#.....", 7, -2, {}},
                      LineCase{"#.#.#.#.#.#.#.#.#...", 7, -2, {}},
                      LineCase{"#.#.#.#.#.#.#.......", 6, -2, {}},
                      // Nine runs never fit.
                      LineCase{"#.#.#.#.#.#.#.#...##", 7, -2, {}},
                      LineCase{"#.#.#.#.#.#.#.#.#.##", 7, -2, {}},
                      LineCase{"#.#.#.#.#.#.#.#.#.#.", 15, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
                      // maxIndex 0: one run fits only when it ends the line.
                      LineCase{"...##", 0, 1, {2}}, LineCase{"##...", 0, -2, {}}));

TEST(StageClue, EmptyLineLeavesValuesUntouched) {
  const QuiltStage stage = stageWithRow(".....");
  int values[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(stage.getRowValue(0, values, 7), 0);
  for (int v : values) EXPECT_EQ(v, 9);
}

TEST(StageClue, LinesOutsideTheGridOrWithoutRoomAreRefused) {
  const QuiltStage stage = stageWithRow("#.#.#");
  int values[8] = {};
  EXPECT_EQ(stage.getRowValue(5, values, 7), -1);
  EXPECT_EQ(stage.getColumnValue(5, values, 7), -1);
  EXPECT_EQ(stage.getRowValue(-1, values, 7), -1);
  EXPECT_EQ(QuiltStage().getRowValue(0, values, 7), -1) << "no grid";
  EXPECT_EQ(stage.getRowValue(0, values, -1), -2) << "no slot at all";
  EXPECT_EQ(stage.getRowValue(0, nullptr, 7), -2);
}

TEST(StageClue, ColumnsWalkFromTheTop) {
  const QuiltStage stage = stageFromRows({"#....", "#....", ".....", "#....", "....."});
  int values[8] = {};
  EXPECT_EQ(stage.getColumnValue(0, values, 7), 2);
  EXPECT_EQ(values[0], 2);
  EXPECT_EQ(values[1], 1);
}

TEST(StageCells, AccessStaysInsideTheGrid) {
  QuiltStage stage = stageFromRows({"#...#", ".....", ".....", ".....", "#...#"});
  EXPECT_TRUE(stage.getCellEnabled(0, 4));
  EXPECT_TRUE(stage.getCellEnabled(4, 0));
  EXPECT_FALSE(stage.getCellEnabled(0, 5));
  EXPECT_FALSE(stage.getCellEnabled(5, 0));
  EXPECT_FALSE(stage.getCellEnabled(-1, 0));
  stage.setCellEnabled(0, 5, true);  // outside: ignored
  EXPECT_EQ(stage.getTotalEnabledCellCount(), 4);
  stage.setCellEnabled(0, 0, true);  // already filled: the count stays
  stage.setCellEnabled(4, 4, false);
  EXPECT_EQ(stage.getTotalEnabledCellCount(), 3);
}

TEST(StageCells, CellTypeAcceptsOnlyTheFourSides) {
  QuiltStage stage;
  EXPECT_EQ(stage.getCellType(), 0);
  EXPECT_FALSE(stage.getCellEnabled(0, 0));
  for (int side : {5, 10, 15, 20}) {
    stage.setCellType(static_cast<_e_cellType>(side));
    EXPECT_EQ(stage.getCellType(), side);
  }
  for (int side : {12, 0, -5, 25}) {
    stage.setCellType(static_cast<_e_cellType>(side));
    EXPECT_EQ(stage.getCellType(), 20) << side;
  }
}

TEST(StageCells, InitClearsEverything) {
  QuiltStage stage = stageFromRows({"#####", "#####", ".....", ".....", "....."});
  stage.setName(LANG_TYPE_ENGLISH, L"Bar");
  stage.init();
  EXPECT_EQ(stage.getCellType(), 0);
  EXPECT_EQ(stage.getTotalEnabledCellCount(), 0);
  EXPECT_STREQ(stage.getName(LANG_TYPE_ENGLISH), L"");
  stage.setCellType(CELL_TYPE_5);
  EXPECT_FALSE(stage.getCellEnabled(0, 0));
}

}  // namespace
