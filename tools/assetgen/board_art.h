// The play board as the game builds it: the board picture, the clue digits, the cross marks and
// (for the tutorial pictures) a whole board with marks, grid lines, clues and miniature drawn at
// the positions the play screen uses. Coordinates here are image pixels of the 720 x 843 board,
// origin top-left; the game's board coordinates have y = 843 - image y.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "draw.h"

namespace assetgen {

constexpr int kBoardWidth = 720;
constexpr int kBoardHeight = 843;

enum class DigitVariant { Normal, TwoDigit, Satisfied };

struct GlyphSize {
  int w, h;
};
// Glyph size of the clue digits for a grid side n (5, 10, 15 or 20).
GlyphSize digitGlyphSize(int n);

// The board picture for side n.
void paintBoardPicture(cairo_t* cr, int n);
// One digit glyph filling box (as in the digit atlases).
void paintDigit(cairo_t* cr, char digit, Box box, DigitVariant variant);
// Cross and wrong-fill marks in a size x size box at the origin (the game's are 105).
void paintCrossMark(cairo_t* cr, double size);
void paintWrongMark(cairo_t* cr, double size);

// A whole board: rows of '#' (picture) and '.', and the marks on it.
struct BoardScene {
  std::vector<std::string> picture;         // n rows of n cells
  std::vector<std::string> marks;           // n rows: '#' filled, 'X' crossed, 'W' wrong, '.' empty
  std::vector<bool> greyRows, greyColumns;  // clues shown as satisfied
};

// Draws the scene at board image coordinates (720 x 843); the caller scales it.
void paintBoardScene(cairo_t* cr, const BoardScene& scene);

// Centre (image coordinates) of a cell, and of the k-th clue (from the grid outwards) of a row or
// column, as the play screen places them.
struct Point {
  double x, y;
};
Point cellCentre(int n, int row, int column);
std::vector<int> lineRuns(const std::string& cells);
Point rowClueCentre(const BoardScene& scene, int row, int fromGrid);
Point columnClueCentre(const BoardScene& scene, int column, int fromGrid);

}  // namespace assetgen
