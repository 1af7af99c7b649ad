// Soft shadows and glows (see shadow.h).
#include "shadow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {
namespace {

// One box-blur pass along rows (or columns when vertical) of one byte channel.
void boxPass(unsigned char* data, int width, int height, int stride, int bpp, int channel, int r,
             bool vertical) {
  int lines = vertical ? width : height;
  int len = vertical ? height : width;
  std::vector<int> line(len);
  for (int l = 0; l < lines; ++l) {
    auto at = [&](int i) -> unsigned char& {
      int x = vertical ? l : i, y = vertical ? i : l;
      return data[y * stride + x * bpp + channel];
    };
    for (int i = 0; i < len; ++i) line[i] = at(i);
    long sum = 0;
    int window = 2 * r + 1;
    for (int i = -r; i <= r; ++i) sum += line[std::clamp(i, 0, len - 1)];
    for (int i = 0; i < len; ++i) {
      at(i) = static_cast<unsigned char>(sum / window);
      sum += line[std::clamp(i + r + 1, 0, len - 1)] - line[std::clamp(i - r, 0, len - 1)];
    }
  }
}

}  // namespace

void blurSurface(cairo_surface_t* surface, int radius) {
  if (radius < 1) return;
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  bool a8 = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8;
  int bpp = a8 ? 1 : 4, channels = a8 ? 1 : 4;
  int r = std::max(1, radius / 2);
  for (int pass = 0; pass < 3; ++pass)
    for (int c = 0; c < channels; ++c) {
      boxPass(data, w, h, stride, bpp, c, r, false);
      boxPass(data, w, h, stride, bpp, c, r, true);
    }
  cairo_surface_mark_dirty(surface);
}

void paintBlurredShape(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double radius, Rgb colour,
                       double alpha) {
  // The mask covers the shape's extents plus room for the blur to spread.
  double x1, y1, x2, y2;
  cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* p = cairo_create(probe);
  shape(p);
  cairo_path_extents(p, &x1, &y1, &x2, &y2);
  cairo_destroy(p);
  cairo_surface_destroy(probe);
  int pad = static_cast<int>(std::ceil(radius * 2));
  int ox = static_cast<int>(std::floor(x1)) - pad, oy = static_cast<int>(std::floor(y1)) - pad;
  int w = static_cast<int>(std::ceil(x2)) - ox + pad, h = static_cast<int>(std::ceil(y2)) - oy + pad;
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* m = cairo_create(mask);
  cairo_translate(m, -ox, -oy);
  shape(m);
  cairo_set_source_rgba(m, 0, 0, 0, 1);
  cairo_fill(m);
  cairo_destroy(m);
  blurSurface(mask, static_cast<int>(std::lround(radius)));
  cairo_save(cr);
  setColor(cr, colour, alpha);
  cairo_mask_surface(cr, mask, ox, oy);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

}  // namespace assetgen
