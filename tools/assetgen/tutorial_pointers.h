// Pointers the tutorial pictures draw over the board, in picture coordinates: red rings round
// clues and cells, a highlighted box round a clue panel, and bold drag arrows.
#pragma once

#include <cairo.h>

#include "board_art.h"
#include "draw.h"

namespace assetgen::tutorial {

// An ellipse of radii rx, ry round c.
void ring(cairo_t* cr, Point c, double rx, double ry);
// An ellipse round the clues from a to b (centres of the outermost ones), padded by pad.
void ringClues(cairo_t* cr, Point a, Point b, double pad);
// A rounded box with a light orange wash.
void boxRing(cairo_t* cr, Box b);
// A drag from a to b: a bold arrow with a white edge.
void dragArrow(cairo_t* cr, Point a, Point b);
// A dashed frame inside a cell of the given size centred on c: the cell a drag skips.
void skippedCell(cairo_t* cr, Point c, double cell);

}  // namespace assetgen::tutorial
