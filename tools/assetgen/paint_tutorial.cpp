// Painters of the tutorial pictures. Each page shows the tutorial stage's board as the play screen
// draws it (board picture, clues, marks, grid lines, miniature) with marks and pointers for that
// page's text, plus the clock marker shown over the navigation bar on the time pages. The screen
// shows picture (page mod 11) + 1, so picture 01 opens the tutorial and closes it before GO.
#include <functional>
#include <string>
#include <vector>

#include "board_art.h"
#include "draw.h"
#include "icons.h"
#include "painters.h"
#include "text.h"
#include "tutorial_board.h"
#include "tutorial_pointers.h"

namespace assetgen {
namespace {

using tutorial::boxRing;
using tutorial::cellAt;
using tutorial::cellPixels;
using tutorial::columnClueAt;
using tutorial::columnClueCount;
using tutorial::dragArrow;
using tutorial::Marks;
using tutorial::paintBoardCrop;
using tutorial::paintCard;
using tutorial::ring;
using tutorial::ringClues;
using tutorial::rowClueAt;
using tutorial::rowClueCount;
using tutorial::skippedCell;
using tutorial::stageColumn;
using tutorial::stageRows;
using tutorial::stageSide;
using tutorial::toPicture;

// The lines the pages talk about: the full column on the left ("See '5' on the left?"), the
// column of three and the row of five the captions of the third page describe, and the rows with
// two numbers (the castle's gate).
constexpr int kLeftColumn = 0;
constexpr int kColumnOfThree = 2;
constexpr int kRowOfFive = 1;
constexpr int kGateRow = 3, kLastGateRow = 4;

using Page = std::function<void(cairo_t*, int, int)>;

Page boardPage(const Marks& marks, std::function<void(cairo_t*)> extras) {
  BoardScene s = marks.scene();
  return [s, extras](cairo_t* cr, int w, int h) {
    paintCard(cr, w, h);
    paintBoardCrop(cr, s);
    if (extras) extras(cr);
  };
}

// A ring round every clue of a row or column.
void ringRowClues(cairo_t* cr, int row) {
  ringClues(cr, rowClueAt(row, rowClueCount(row) - 1), rowClueAt(row, 0), 25);
}
void ringColumnClues(cairo_t* cr, int column) {
  ringClues(cr, columnClueAt(column, 0), columnClueAt(column, columnClueCount(column) - 1), 25);
}

// Picture 01, the welcome page and the last page before GO: the empty board of the first stage,
// its miniature asking what the picture will be (the bar's title is "???" too).
void paintWelcome(cairo_t* cr) {
  Point mini = toPicture(Point{70, 843 - 650});
  TextStyle st;
  st.size = 66;
  st.fill = pal::plum;
  st.fillAlpha = 0.55;
  drawText(cr, "?", mini.x, mini.y, st, true);
  iconSparkle(cr, 596, 52, 34, pal::butter);
  iconSparkle(cr, 560, 42, 18, pal::coral);
}

// Picture 02: the row clues (left) and the column clues (above the grid).
void paintClueBoxes(cairo_t* cr) {
  Point a = toPicture(Point{2, 843 - 592}), b = toPicture(Point{123, 843});
  boxRing(cr, Box{a.x - 2, a.y - 2, b.x - a.x + 4, b.y - a.y + 4});
  Point c = toPicture(Point{128, 843 - 640}), d = toPicture(Point{720, 843 - 596});
  boxRing(cr, Box{c.x - 2, c.y - 2, d.x - c.x, d.y - c.y + 4});
}

// Picture 03: the column of three and the row of five as strips of filled cells beside the two
// captions the screen writes on this picture (their boxes, 148..628 x 115..215 and
// 118..598 x 250..350, stay clear). Each strip is its line's run, its number the line's clue.
void paintCaptionPage(cairo_t* cr, int w, int h) {
  paintCard(cr, w, h);
  const double cell = 64;
  auto strip = [&](double x, double y, int count, bool vertical) {
    for (int i = 0; i < count; ++i) {
      double cx = vertical ? x : x + i * cell, cy = vertical ? y + i * cell : y;
      cairo_rectangle(cr, cx, cy, cell, cell);
      setColor(cr, rgb8(31, 31, 31));
      cairo_fill(cr);
      cairo_rectangle(cr, cx + 1, cy + 1, cell - 2, cell - 2);
      strokeSolid(cr, rgb8(0, 97, 218), 2);
    }
  };
  GlyphSize g = digitGlyphSize(stageSide());
  // Runs of a 5 x 5 board are single digits.
  auto clue = [&](int value, double cx, double cy) {
    paintDigit(cr, static_cast<char>('0' + value),
               Box{cx - g.w * 0.75, cy - g.h * 0.75, g.w * 1.5, g.h * 1.5}, DigitVariant::Normal);
  };
  int down = lineRuns(stageColumn(kColumnOfThree)).front();
  int across = lineRuns(stageRows()[kRowOfFive]).front();
  // The column's run under its clue, dragged downwards.
  clue(down, 75, 61.5);
  strip(43, 92, down, true);
  dragArrow(cr, Point{75, 104}, Point{75, 92 + down * cell - 14});
  // The row's run right of its clue, dragged across.
  clue(across, 77.5, 413.5);
  strip(118, 376, across, false);
  dragArrow(cr, Point{134, 408}, Point{118 + across * cell - 18, 408});
  iconHand(cr, 118 + across * cell - 8, 424, 96);
}

// Picture 04: "See '5' on the left?" The left column's clue, and the column being filled by a drag
// from its top cell down to its bottom cell.
void paintLeftColumnDrag(cairo_t* cr) {
  int last = stageSide() - 1;
  ringColumnClues(cr, kLeftColumn);
  Point top = cellAt(0, kLeftColumn), bottom = cellAt(last, kLeftColumn);
  bottom.y -= cellPixels() * 0.2;
  dragArrow(cr, Point{top.x, top.y - cellPixels() * 0.25}, bottom);
  iconHand(cr, bottom.x + 8, bottom.y + 4, 68);
}

// Picture 05: the finished column's clue has turned grey.
void paintGreyClue(cairo_t* cr) {
  ringColumnClues(cr, kLeftColumn);
}

// Picture 06: the rows with two numbers.
void paintTwoNumbers(cairo_t* cr) {
  for (int r = kGateRow; r <= kLastGateRow; ++r) ringRowClues(cr, r);
}

// Picture 07: the gate row coloured by two drags around the blank cell it leaves.
void paintTwoDrags(cairo_t* cr) {
  ringRowClues(cr, kGateRow);
  const std::string& row = stageRows()[kGateRow];
  int n = stageSide();
  for (int c = 0; c < n;) {
    if (row[c] != '#') {
      skippedCell(cr, cellAt(kGateRow, c), cellPixels());
      ++c;
      continue;
    }
    int end = c;
    while (end + 1 < n && row[end + 1] == '#') ++end;
    Point a = cellAt(kGateRow, c), b = cellAt(kGateRow, end);
    dragArrow(cr, Point{a.x - cellPixels() * 0.3, a.y}, Point{b.x + cellPixels() * 0.3, b.y});
    c = end + 1;
  }
}

// Picture 08: crosses on the blanks of the top row and the gate, the hand putting one more.
void paintCrosses(cairo_t* cr) {
  ring(cr, cellAt(0, 1), 40, 40);
  ring(cr, cellAt(0, 3), 40, 40);
  Point p = cellAt(kGateRow, 2);
  iconHand(cr, p.x + 16, p.y + 22, 84);
}

// Picture 09: the finished picture; the miniature shows what it is.
void paintFinished(cairo_t* cr) {
  ring(cr, toPicture(Point{70, 843 - 650}), 58, 58);
  // Sparkles in the lanes above the column clues, clear of the numbers.
  for (int i = 0; i < 4; ++i)
    iconSparkle(cr, 430 + i * 50, 44 + (i % 2) * 22, 30 - i * 4, i % 2 ? pal::coral : pal::butter);
}

// Picture 10: a big clock with the time limit, over the empty lower right of the board.
void paintTimeLimit(cairo_t* cr) {
  Box b{418, 430, 190, 150};
  softShadow(cr, b, 28, 5, 4, 0.4);
  roundedRectPath(cr, b, 28);
  fillVertical(cr, b.y, b.y + b.h, rgb8(255, 246, 230), rgb8(255, 222, 196));
  roundedRectPath(cr, b.inset(1.5), 26.5);
  strokeSolid(cr, pal::coral, 3);
  iconClock(cr, b.cx(), b.y + 52, 74, pal::cream, pal::coral);
  TextStyle st;
  st.size = 40;
  st.outline = rgb8(255, 98, 38);
  st.outlineWidth = 3;
  drawText(cr, "30:00", b.cx(), b.y + 118, st, true);
}

// Picture 11: a wrong tap on a blank of the top row and the penalty badge it sends up.
constexpr int kWrongRow = 0, kWrongColumn = 3;
void paintPenalty(cairo_t* cr) {
  Point p = cellAt(kWrongRow, kWrongColumn);
  Box b{420, 470, 170, 64};
  dragArrow(cr, Point{p.x + 40, p.y + 70}, Point{b.cx(), b.y - 8});
  cairo_save(cr);
  cairo_translate(cr, b.x, b.y);
  PatchStyle st;
  st.face = rgb8(232, 70, 70);
  st.seam = darker(st.face, 0.35);
  st.thread = lighter(st.face, 0.6);
  st.radius = 28;
  st.stitchInset = 5;
  sewnPatch(cr, Box{0, 0, b.w, b.h}, st);
  iconClock(cr, 32, b.h / 2, 40, pal::cream, lighter(st.face, 0.5));
  TextStyle ts;
  ts.size = 30;
  ts.outline = darker(st.face, 0.45);
  ts.outlineWidth = 2.5;
  drawText(cr, "-1 min", 108, b.h / 2, ts, true);
  cairo_restore(cr);
  iconHand(cr, p.x + 8, p.y + 10, 90);
}

// The clock marker over the navigation bar: a ring round the clock (right half of the title
// plate) and an arrow pointing up at it from below the bar.
void paintClockMarker(cairo_t* cr, int w, int h) {
  // Centred at (cx, 1193) in the game; the clock's middle is at (cx + 88, 1221), i.e. (268, 32) here.
  ring(cr, Point{268, 32}, 66, 24);
  // The arrow starts just below the bar (y 1157), clear of the page dots at 1138.
  dragArrow(cr, Point{212, 100}, Point{246, 62});
  (void)w;
  (void)h;
}

}  // namespace

void addTutorialPainters(PainterMap& map) {
  int last = stageSide() - 1;
  map["tutorial/tuto_01.png"] = boardPage(Marks(), paintWelcome);
  map["tutorial/tuto_02.png"] = boardPage(Marks(), paintClueBoxes);
  map["tutorial/tuto_03.png"] = paintCaptionPage;
  // Mid-drag: the finger has not reached the last cell, so the clue is not grey yet.
  map["tutorial/tuto_04.png"] =
      boardPage(Marks().fill(0, kLeftColumn, last - 1, kLeftColumn), paintLeftColumnDrag);
  map["tutorial/tuto_05.png"] = boardPage(Marks().fillColumn(kLeftColumn), paintGreyClue);
  map["tutorial/tuto_06.png"] = boardPage(Marks(), paintTwoNumbers);
  map["tutorial/tuto_07.png"] = boardPage(Marks().fillRow(kGateRow), paintTwoDrags);
  // The top rows done with crosses on the top row's blanks, one cross in the gate so far (a run
  // the game would grey on its own never shows up on these boards).
  map["tutorial/tuto_08.png"] = boardPage(
      Marks().fill(0, 0, kGateRow - 1, last).cross(0, 0, 0, last).cross(kGateRow, 0, kGateRow, last),
      paintCrosses);
  map["tutorial/tuto_09.png"] = boardPage(Marks().fillAll().crossAll(), paintFinished);
  Marks halfway = Marks().fillColumn(kLeftColumn).fillRow(1).fillRow(2);
  map["tutorial/tuto_10.png"] = boardPage(halfway, paintTimeLimit);
  map["tutorial/tuto_11.png"] = boardPage(Marks(halfway).wrong(kWrongRow, kWrongColumn), paintPenalty);
  map["tutorial/tuto_01_3.png"] = paintClockMarker;
}

}  // namespace assetgen
