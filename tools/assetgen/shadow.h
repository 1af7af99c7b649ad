// Soft shadows and glows: a shape is drawn into an alpha mask, blurred, and painted in one colour.
#pragma once

#include <cairo.h>

#include <functional>

#include "palette.h"

namespace assetgen {

// Draws the path made by shape (in the target's current user space, no transforms beyond a
// translation are expected) into a mask, blurs it by radius pixels and paints colour through it.
void paintBlurredShape(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double radius, Rgb colour,
                       double alpha);

// Box-blurs an A8 or ARGB32 image surface in place (three passes approximate a Gaussian).
void blurSurface(cairo_surface_t* surface, int radius);

}  // namespace assetgen
