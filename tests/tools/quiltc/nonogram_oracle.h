// Brute-force answers for small nonograms, written independently of the solver under test:
// run lengths of a line, every assignment of a short line, and the solution count of a small
// grid by trying every combination of row placements.
#pragma once

#include <string>
#include <vector>

#include "nonogram.h"

namespace oracle {

inline std::vector<int> runsOf(const std::vector<bool>& line) {
  std::vector<int> runs;
  int length = 0;
  for (bool filled : line) {
    if (filled) {
      ++length;
    } else if (length > 0) {
      runs.push_back(length);
      length = 0;
    }
  }
  if (length > 0) runs.push_back(length);
  return runs;
}

// Every filling of n cells whose runs are the clue.
inline std::vector<std::vector<bool>> placements(const std::vector<int>& clue, int n) {
  std::vector<std::vector<bool>> out;
  for (unsigned bits = 0; bits < (1u << n); ++bits) {
    std::vector<bool> line(n);
    for (int i = 0; i < n; ++i) line[i] = (bits >> i) & 1;
    if (runsOf(line) == clue) out.push_back(line);
  }
  return out;
}

// The cells every fitting placement agrees on, as '#', '.' and '?'; "" when none fits. before
// gives the known cells the same way.
inline std::string forcedCells(const std::vector<int>& runs, const std::string& before) {
  const int n = static_cast<int>(before.size());
  std::string forced;
  bool any = false;
  for (const std::vector<bool>& line : placements(runs, n)) {
    bool agrees = true;
    for (int i = 0; i < n; ++i) agrees = agrees && (before[i] == '?' || (before[i] == '#') == line[i]);
    if (!agrees) continue;
    std::string text;
    for (bool filled : line) text += filled ? '#' : '.';
    if (!any) forced = text;
    for (int i = 0; i < n; ++i) forced[i] = forced[i] == text[i] ? forced[i] : '?';
    any = true;
  }
  return any ? forced : "";
}

inline quiltc::Clues cluesOfRows(const std::vector<std::string>& rows) {
  quiltc::Clues clues;
  clues.size = static_cast<int>(rows.size());
  for (int i = 0; i < clues.size; ++i) {
    std::vector<bool> row, column;
    for (int j = 0; j < clues.size; ++j) {
      row.push_back(rows[i][j] == '#');
      column.push_back(rows[j][i] == '#');
    }
    clues.rows.push_back(runsOf(row));
    clues.columns.push_back(runsOf(column));
  }
  return clues;
}

// Number of grids (up to limit) that meet every clue.
inline int countSolutions(const quiltc::Clues& clues, int limit = 2) {
  const int n = clues.size;
  std::vector<std::vector<std::vector<bool>>> rowOptions;
  for (const auto& clue : clues.rows) rowOptions.push_back(placements(clue, n));
  std::vector<int> pick(n, 0);
  int found = 0;
  std::vector<std::vector<bool>> grid(n);
  // Odometer over the row choices.
  while (found < limit) {
    bool empty = false;
    for (int r = 0; r < n; ++r) {
      if (rowOptions[r].empty()) empty = true;
    }
    if (empty) return 0;
    for (int r = 0; r < n; ++r) grid[r] = rowOptions[r][pick[r]];
    bool columnsMatch = true;
    for (int c = 0; c < n && columnsMatch; ++c) {
      std::vector<bool> column;
      for (int r = 0; r < n; ++r) column.push_back(grid[r][c]);
      columnsMatch = runsOf(column) == clues.columns[c];
    }
    found += columnsMatch ? 1 : 0;
    int r = n - 1;
    while (r >= 0 && ++pick[r] == static_cast<int>(rowOptions[r].size())) pick[r--] = 0;
    if (r < 0) break;
  }
  return found;
}

// Full passes (every row, then every column, each deduced by brute force) until the grid is
// complete; 0 when a pass changes nothing first.
inline int passesToSolve(const quiltc::Clues& clues) {
  const int n = clues.size;
  std::vector<std::string> grid(n, std::string(n, '?'));
  for (int passes = 1;; ++passes) {
    const std::vector<std::string> before = grid;
    for (int r = 0; r < n; ++r) grid[r] = forcedCells(clues.rows[r], grid[r]);
    for (int c = 0; c < n; ++c) {
      std::string column;
      for (int r = 0; r < n; ++r) column += grid[r][c];
      column = forcedCells(clues.columns[c], column);
      for (int r = 0; r < n; ++r) grid[r][c] = column[r];
    }
    bool complete = true;
    for (const std::string& row : grid) complete = complete && row.find('?') == std::string::npos;
    if (complete) return passes;
    if (grid == before) return 0;
  }
}

}  // namespace oracle
