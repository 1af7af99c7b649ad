// The clue numbers of a board: the runs of each line, the label slot of every clue, the image a
// clue label shows, the glyph sizes and where the labels of one line go.
#pragma once

#include <array>
#include <string>
#include <vector>

class QuiltStage;

namespace play {

// A line of 20 cells holds at most 10 runs, so every line of every board has a slot for each of
// its clues: rows first (slot row x 10 + k), then columns (200 + column x 10 + k).
inline constexpr int kMaxSide = 20;
inline constexpr int kCluesPerLine = (kMaxSide + 1) / 2;
inline constexpr int kClueSlotCount = 2 * kMaxSide * kCluesPerLine;

// Slot of the k-th clue of a row or a column; -1 when the line or k is out of range.
int rowClueSlot(int row, int k);
int columnClueSlot(int column, int k);

// The runs of one line, nearest the left (or top) first. An empty line has count 0.
struct LineClues {
  int count = 0;
  std::array<int, kCluesPerLine> runs{};
};

// The runs of a row or column of the stage; false for a line outside the grid.
bool rowClues(const QuiltStage& stage, int row, LineClues* out);
bool columnClues(const QuiltStage& stage, int column, LineClues* out);

struct GlyphSize {
  int width;
  int height;
};

// Digit glyph size of the clue atlas of a board side (25 x 34 for any other side).
GlyphSize clueGlyphSize(int side);

// "number/number_<side>_size_<variant>.png": "b" when satisfied, else "a" for one character and
// "red" for longer texts (two-digit runs).
std::string clueImage(int side, bool satisfied, const std::string& text);

// Where the labels of one line go. Labels are laid out from the grid outwards, each `step` x
// its own extent (width for rows, height for columns) beyond the previous one; when the line's
// labels would not fit in `room` points they are all scaled down by `scale` (and the steps with
// them), so no label leaves the board.
struct LineLayout {
  std::vector<float> offsets;  // distance from the grid edge of each label, nearest first
  float scale = 1;
};
LineLayout layoutLine(const std::vector<float>& extents, float step, float room);

// Room beside the grid: rows from x 123 to the board's left edge, columns from y 597 to the top of
// the column highlight.
inline constexpr float kRowClueRoom = 121;
inline constexpr float kColumnClueRoom = 246;
inline constexpr float kRowClueStep = 1.3f;
inline constexpr float kColumnClueStep = 1.1f;

}  // namespace play
