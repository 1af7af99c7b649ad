// The board the tutorial pictures show: the stage the guided first play starts on, marks that can
// only agree with its picture, and where the board and its parts land in a 640 x 620 tutorial
// picture (the play screen's board, cropped below the bar and scaled down onto a quilted card).
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "board_art.h"

namespace assetgen::tutorial {

// The rows of the stage the tutorial explains ('#' picture cell, '.' blank).
const std::vector<std::string>& stageRows();
int stageSide();
std::string stageColumn(int column);

// Marks on the tutorial stage. Fills land only on picture cells and crosses or wrong marks only
// on blanks, so a page can never show a board that contradicts the stage.
class Marks {
 public:
  Marks();
  // Fills the picture cells of rows r0..r1 and columns c0..c1 (inclusive).
  Marks& fill(int r0, int c0, int r1, int c1);
  Marks& fillRow(int r) { return fill(r, 0, r, stageSide() - 1); }
  Marks& fillColumn(int c) { return fill(0, c, stageSide() - 1, c); }
  Marks& fillAll() { return fill(0, 0, stageSide() - 1, stageSide() - 1); }
  // Crosses the blanks of the rectangle.
  Marks& cross(int r0, int c0, int r1, int c1);
  Marks& crossAll() { return cross(0, 0, stageSide() - 1, stageSide() - 1); }
  // A wrong fill on (r, c) when it is a blank.
  Marks& wrong(int r, int c);

  // The board with these marks; a line's clues are grey once all its picture cells are filled.
  // (The game also greys single runs closed off by crosses; the pages avoid such boards.)
  BoardScene scene() const;

 private:
  Marks& set(int r0, int c0, int r1, int c1, char mark, bool onPicture);
  std::vector<std::string> rows_;
};

// Picture coordinates of a point of the play screen's board image.
Point toPicture(Point boardImage);
Point cellAt(int row, int column);
// The k-th clue of a row or column, counted from the grid outwards.
Point rowClueAt(int row, int fromGrid);
Point columnClueAt(int column, int fromGrid);
// Number of clues of a row or column.
int rowClueCount(int row);
int columnClueCount(int column);
double cellPixels();
// The board crop's bounds in the picture.
Box boardBounds();

// The quilted card every tutorial picture sits on, and the board scene cropped onto it.
void paintCard(cairo_t* cr, int w, int h);
void paintBoardCrop(cairo_t* cr, const BoardScene& scene);

}  // namespace assetgen::tutorial
