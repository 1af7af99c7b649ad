// Rules about how a picture looks, beyond being solvable: a 15x15 or 20x20 picture fills its frame,
// a big world's tiles are neither near empty nor near full, and the assembled big picture is free
// of the stray specks and dashes that repairs leave behind. build refuses what breaks them; check
// reports them on a compiled catalogue.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QuiltBigWorld;
class QuiltStage;

namespace quiltc {

// A rectangle of filled (1) and empty (0) cells, row-major.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> cells;
  bool at(int row, int column) const { return cells[static_cast<size_t>(row) * width + column] != 0; }
};

Bitmap bitmapOf(const QuiltStage& stage);
// The big picture: tile k at tile row k / 5, tile column k % 5 (missing tiles stay empty).
Bitmap assembleBigWorld(const QuiltBigWorld& bigWorld);

// Specks are 4-connected groups of at most 6 filled cells; dashes are groups of 7 to 25 cells that
// lie in a single row or column. Both read as noise on a large picture.
constexpr int kMaxSpeckCells = 6;
constexpr int kMaxDashCells = 25;
constexpr int kMaxSpecks = 15;
constexpr int kMaxDashes = 15;

struct Noise {
  int specks = 0;
  int dashes = 0;
};
Noise countNoise(const Bitmap& picture);
// Empty when both counts are within their limits, else what is over.
std::string noiseProblem(const Noise& noise);

// Extent of the filled cells of a stage and how many of its rows and columns are empty.
struct Frame {
  int side = 0;
  int spanRows = 0, spanColumns = 0;
  int emptyLines = 0;  // rows and columns together
};
Frame measureFrame(const QuiltStage& stage);
// The frame rule holds for 15x15 and 20x20 pictures: they span at least 70 % of the side both ways
// and at most a fifth of their 2 x side lines are empty.
bool frameRuleApplies(int side);
// One message per broken part of the frame rule (none when it holds or does not apply).
std::vector<std::string> frameProblems(const Frame& frame);

// Big world tiles hold between 10 % and 85 % picture cells.
constexpr int kMinTilePercent = 10;
constexpr int kMaxTilePercent = 85;
int fillPercent(const QuiltStage& stage);  // rounded down
std::string tileFillProblem(const QuiltStage& stage);

}  // namespace quiltc
