// Shape helpers over cairo: rounded outlines, stars, hearts, stitched seams, soft gradients and
// the "sewn patch" look (fill, seam, stitches) that most pictures are built from.
#pragma once

#include <cairo.h>

#include <functional>

#include "palette.h"

namespace assetgen {

struct Box {
  double x, y, w, h;
  Box inset(double d) const { return Box{x + d, y + d, w - 2 * d, h - 2 * d}; }
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
};

// Path builders (they only add to the current path).
void roundedRectPath(cairo_t* cr, Box b, double radius);
void circlePath(cairo_t* cr, double cx, double cy, double r);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5);
// A closed polygon of `corners` points evenly spread round (cx, cy) from angle `start` (radians,
// clockwise on the picture); corner i lies radiusAt(i) from the centre. Stars and gear wheels.
void radialPolygonPath(cairo_t* cr, double cx, double cy, int corners, double start,
                       const std::function<double(int)>& radiusAt);
void heartPath(cairo_t* cr, double cx, double cy, double size);

// Fills the current path with a vertical gradient from top to bottom colour (path is consumed).
void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);
// Fills the current path with a radial glow around (cx, cy) (path is consumed).
void fillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double alpha = 1.0);

// Strokes the current path as a running stitch (short dashes with round ends); path is consumed.
void strokeStitches(cairo_t* cr, Rgb thread, double width, double dash, double gap, double alpha = 1.0);
void strokeSolid(cairo_t* cr, Rgb c, double width, double alpha = 1.0);

struct PatchStyle {
  Rgb face;    // the fabric colour
  Rgb seam;    // outline colour
  Rgb thread;  // stitch colour
  double radius = 16;
  double seamWidth = 3;
  double stitchInset = 6;  // distance of the stitch line from the edge
  double stitchWidth = 2;
  bool gloss = true;  // a light top sheen
  bool stitches = true;
};

// A sewn patch: soft shadow, gradient face, seam outline and a stitched border inside it.
void sewnPatch(cairo_t* cr, Box b, const PatchStyle& s);
// The same without shadow, used inside other patches.
void sewnPatchFlat(cairo_t* cr, Box b, const PatchStyle& s);

// A soft blurred shadow of a rounded box (offset downwards).
void softShadow(cairo_t* cr, Box b, double radius, double blur, double dy, double alpha);

// Clears the whole surface to transparent.
void clearSurface(cairo_t* cr);

}  // namespace assetgen
