// Frame, tile fill and noise measures of pictures.
#include "picture_rules.h"

#include <algorithm>

#include "catalogue/quilt_big_world.h"
#include "catalogue/quilt_stage.h"

namespace quiltc {
namespace {

constexpr int kTilesPerSide = 5;
constexpr int kTileSide = 20;

struct Group {
  int cells = 0;
  int minRow = 0, maxRow = 0, minColumn = 0, maxColumn = 0;
  bool straight() const { return minRow == maxRow || minColumn == maxColumn; }
};

// The 4-connected group of filled cells around start; marks its cells as seen.
Group floodGroup(const Bitmap& picture, int start, std::vector<uint8_t>* seen, std::vector<int>* stack) {
  Group group;
  group.minRow = group.maxRow = start / picture.width;
  group.minColumn = group.maxColumn = start % picture.width;
  stack->assign(1, start);
  (*seen)[start] = 1;
  while (!stack->empty()) {
    const int cell = stack->back();
    stack->pop_back();
    const int row = cell / picture.width, column = cell % picture.width;
    group.cells += 1;
    group.minRow = std::min(group.minRow, row);
    group.maxRow = std::max(group.maxRow, row);
    group.minColumn = std::min(group.minColumn, column);
    group.maxColumn = std::max(group.maxColumn, column);
    const int neighbours[4][2] = {{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}};
    for (const auto& [r, c] : neighbours) {
      if (r < 0 || c < 0 || r >= picture.height || c >= picture.width) continue;
      const int next = r * picture.width + c;
      if (!picture.at(r, c) || (*seen)[next]) continue;
      (*seen)[next] = 1;
      stack->push_back(next);
    }
  }
  return group;
}

bool rowEmpty(const QuiltStage& stage, int row) {
  for (int c = 0; c < stage.getCellType(); ++c) {
    if (stage.getCellEnabled(row, c)) return false;
  }
  return true;
}

bool columnEmpty(const QuiltStage& stage, int column) {
  for (int r = 0; r < stage.getCellType(); ++r) {
    if (stage.getCellEnabled(r, column)) return false;
  }
  return true;
}

// Extent from the first to the last line that is not empty; 0 when all are.
template <typename IsEmpty>
int span(int side, IsEmpty isEmpty) {
  int first = -1, last = -1;
  for (int i = 0; i < side; ++i) {
    if (isEmpty(i)) continue;
    if (first < 0) first = i;
    last = i;
  }
  return first < 0 ? 0 : last - first + 1;
}

std::string percentText(int part, int whole) {
  return std::to_string(whole > 0 ? part * 100 / whole : 0) + " %";
}

}  // namespace

Bitmap bitmapOf(const QuiltStage& stage) {
  Bitmap bitmap;
  bitmap.width = bitmap.height = stage.getCellType();
  bitmap.cells.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
  for (int r = 0; r < bitmap.height; ++r) {
    for (int c = 0; c < bitmap.width; ++c) bitmap.cells[r * bitmap.width + c] = stage.getCellEnabled(r, c);
  }
  return bitmap;
}

Bitmap assembleBigWorld(const QuiltBigWorld& bigWorld) {
  Bitmap bitmap;
  bitmap.width = bitmap.height = kTilesPerSide * kTileSide;
  bitmap.cells.assign(static_cast<size_t>(bitmap.width) * bitmap.height, 0);
  const unsigned tiles = std::min<unsigned>(bigWorld.getStageCount(), kTilesPerSide * kTilesPerSide);
  for (unsigned k = 0; k < tiles; ++k) {
    const QuiltStage& tile = *bigWorld.getStage(k);
    const int top = static_cast<int>(k / kTilesPerSide) * kTileSide;
    const int left = static_cast<int>(k % kTilesPerSide) * kTileSide;
    const int side = std::min(tile.getCellType(), kTileSide);
    for (int r = 0; r < side; ++r) {
      for (int c = 0; c < side; ++c)
        bitmap.cells[(top + r) * bitmap.width + left + c] = tile.getCellEnabled(r, c);
    }
  }
  return bitmap;
}

Noise countNoise(const Bitmap& picture) {
  Noise noise;
  std::vector<uint8_t> seen(picture.cells.size(), 0);
  std::vector<int> stack;
  for (int cell = 0; cell < static_cast<int>(picture.cells.size()); ++cell) {
    if (!picture.cells[cell] || seen[cell]) continue;
    const Group group = floodGroup(picture, cell, &seen, &stack);
    if (group.cells <= kMaxSpeckCells) {
      noise.specks += 1;
    } else if (group.cells <= kMaxDashCells && group.straight()) {
      noise.dashes += 1;
    }
  }
  return noise;
}

std::string noiseProblem(const Noise& noise) {
  std::string problem;
  if (noise.specks > kMaxSpecks) {
    problem = std::to_string(noise.specks) + " specks (groups of at most " + std::to_string(kMaxSpeckCells) +
              " cells); at most " + std::to_string(kMaxSpecks) + " are allowed";
  }
  if (noise.dashes > kMaxDashes) {
    if (!problem.empty()) problem += "; ";
    problem += std::to_string(noise.dashes) + " dashes (straight groups of " +
               std::to_string(kMaxSpeckCells + 1) + " to " + std::to_string(kMaxDashCells) +
               " cells); at most " + std::to_string(kMaxDashes) + " are allowed";
  }
  return problem;
}

Frame measureFrame(const QuiltStage& stage) {
  Frame frame;
  frame.side = stage.getCellType();
  frame.spanRows = span(frame.side, [&](int row) { return rowEmpty(stage, row); });
  frame.spanColumns = span(frame.side, [&](int column) { return columnEmpty(stage, column); });
  for (int i = 0; i < frame.side; ++i) frame.emptyLines += rowEmpty(stage, i) + columnEmpty(stage, i);
  return frame;
}

bool frameRuleApplies(int side) {
  return side == 15 || side == 20;
}

std::vector<std::string> frameProblems(const Frame& frame) {
  std::vector<std::string> problems;
  if (!frameRuleApplies(frame.side)) return problems;
  const int least = (frame.side * 7 + 9) / 10;  // 70 % of the side, rounded up
  const std::string side = std::to_string(frame.side);
  if (frame.spanColumns < least) {
    problems.push_back("the picture spans " + std::to_string(frame.spanColumns) + " of " + side +
                       " columns; it must span at least " + std::to_string(least));
  }
  if (frame.spanRows < least) {
    problems.push_back("the picture spans " + std::to_string(frame.spanRows) + " of " + side +
                       " rows; it must span at least " + std::to_string(least));
  }
  const int lines = 2 * frame.side;
  if (frame.emptyLines * 5 > lines) {
    problems.push_back(std::to_string(frame.emptyLines) + " of its " + std::to_string(lines) +
                       " lines are empty; at most " + std::to_string(lines / 5) + " may be");
  }
  return problems;
}

int fillPercent(const QuiltStage& stage) {
  const int n = stage.getCellType();
  return n > 0 ? stage.getTotalEnabledCellCount() * 100 / (n * n) : 0;
}

std::string tileFillProblem(const QuiltStage& stage) {
  const int n = stage.getCellType();
  const int filled = stage.getTotalEnabledCellCount();
  const int cells = n * n;
  if (filled * 100 >= kMinTilePercent * cells && filled * 100 <= kMaxTilePercent * cells) return "";
  return "the tile holds " + std::to_string(filled) + " picture cells (" + percentText(filled, cells) +
         "); a tile holds " + std::to_string(kMinTilePercent) + " % to " + std::to_string(kMaxTilePercent) +
         " %";
}

}  // namespace quiltc
