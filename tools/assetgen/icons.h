// Small vector icons shared by several pictures (clock, coin, bag, arrows, pencil, cross...).
// Each draws centred on (cx, cy) within a square of side size.
#pragma once

#include <cairo.h>

#include "palette.h"

namespace assetgen {

void iconClock(cairo_t* cr, double cx, double cy, double size, Rgb face, Rgb rim);
void iconHourglass(cairo_t* cr, double cx, double cy, double size, Rgb frame, Rgb sand);
void iconCoin(cairo_t* cr, double cx, double cy, double size);
void iconBag(cairo_t* cr, double cx, double cy, double size, Rgb cloth);
void iconArrow(cairo_t* cr, double cx, double cy, double size, double angle, Rgb colour);  // angle 0 = right
// A rounded triangle pointing along angle (0 = right).
void iconArrowHead(cairo_t* cr, double cx, double cy, double angle, Rgb colour, double size = 40);
void iconCross(cairo_t* cr, double cx, double cy, double size, Rgb colour, double width);
void iconPencil(cairo_t* cr, double cx, double cy, double size);
void iconGear(cairo_t* cr, double cx, double cy, double size, Rgb colour);
void iconBack(cairo_t* cr, double cx, double cy, double size, Rgb colour);
void iconTrophy(cairo_t* cr, double cx, double cy, double size);
void iconPodium(cairo_t* cr, double cx, double cy, double size);
void iconRetry(cairo_t* cr, double cx, double cy, double size, Rgb colour);
void iconShare(cairo_t* cr, double cx, double cy, double size, Rgb colour);
void iconGamepad(cairo_t* cr, double cx, double cy, double size);
void iconDice(cairo_t* cr, double cx, double cy, double size, int pips, Rgb body);
void iconEraser(cairo_t* cr, double cx, double cy, double size);
void iconUndo(cairo_t* cr, double cx, double cy, double size, Rgb colour);
void iconSmile(cairo_t* cr, double cx, double cy, double size);
// A pointing hand whose fingertip is at (tipX, tipY).
void iconHand(cairo_t* cr, double tipX, double tipY, double size);
void iconSparkle(cairo_t* cr, double cx, double cy, double size, Rgb colour);

}  // namespace assetgen
