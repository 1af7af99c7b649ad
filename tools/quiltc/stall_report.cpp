// Drawing the stalled grid and the second solution as text.
#include "stall_report.h"

#include <algorithm>

namespace quiltc {
namespace {

int unknownCells(const Grid& grid) {
  return static_cast<int>(std::count(grid.cells.begin(), grid.cells.end(), Cell::Unknown));
}

char symbol(Cell cell) {
  return cell == Cell::Filled ? '#' : cell == Cell::Empty ? '.' : '?';
}

std::string drawStalled(const Grid& grid) {
  std::string text;
  for (int r = 0; r < grid.size; ++r) {
    text += "    ";
    for (int c = 0; c < grid.size; ++c) text += symbol(grid.at(r, c));
    text += "\n";
  }
  return text;
}

// '+': filled in the other solution, empty in the picture; '-': the reverse.
std::string drawOther(const Grid& other, const Grid& picture) {
  std::string text;
  for (int r = 0; r < other.size; ++r) {
    text += "    ";
    for (int c = 0; c < other.size; ++c) {
      const Cell cell = other.at(r, c);
      text += cell == picture.at(r, c) ? symbol(cell) : cell == Cell::Filled ? '+' : '-';
    }
    text += "\n";
  }
  return text;
}

int differences(const Grid& a, const Grid& b) {
  int count = 0;
  for (size_t i = 0; i < a.cells.size(); ++i) count += a.cells[i] != b.cells[i] ? 1 : 0;
  return count;
}

}  // namespace

std::string stallReport(const StageVerdict& verdict, const Grid& picture) {
  if (verdict.verdict == Verdict::LineUnique || verdict.stalled.size != picture.size) return "";
  const Grid& stalled = verdict.stalled;
  std::string text = "  line logic stalls with " + std::to_string(unknownCells(stalled)) + " of " +
                     std::to_string(stalled.cells.size()) + " cells unknown ('?'):\n" + drawStalled(stalled);
  if (verdict.verdict != Verdict::Multiple) return text;
  const Grid& other =
      differences(verdict.search.first, picture) > 0 ? verdict.search.first : verdict.search.second;
  text += "  another picture with the same clues, " + std::to_string(differences(other, picture)) +
          " cells away ('+' filled only there, '-' empty only there):\n" + drawOther(other, picture);
  return text;
}

}  // namespace quiltc
