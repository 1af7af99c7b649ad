// The contact sheet (see sheet.h).
#include "sheet.h"

#include <algorithm>
#include <cmath>

#include "draw.h"
#include "generate.h"
#include "image_out.h"
#include "manifest.h"
#include "text.h"

namespace assetgen {
namespace {

void checkerboard(cairo_t* cr, Box b) {
  cairo_save(cr);
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  cairo_clip(cr);
  setColor(cr, rgb8(236, 236, 240));
  cairo_paint(cr);
  setColor(cr, rgb8(212, 212, 220));
  for (double y = b.y; y < b.y + b.h; y += 10)
    for (double x = b.x + (static_cast<int>((y - b.y) / 10) % 2) * 10; x < b.x + b.w; x += 20)
      cairo_rectangle(cr, x, y, 10, 10);
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawCell(cairo_t* cr, const AssetEntry& entry, cairo_surface_t* img, Box cell) {
  Box area{cell.x + 6, cell.y + 6, cell.w - 12, cell.h - 46};
  checkerboard(cr, area);
  double k = std::min({area.w / entry.width, area.h / entry.height, 1.0});
  double w = entry.width * k, h = entry.height * k;
  cairo_save(cr);
  cairo_translate(cr, area.cx() - w / 2, area.cy() - h / 2);
  cairo_scale(cr, k, k);
  cairo_set_source_surface(cr, img, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  TextStyle st;
  st.size = 13;
  st.fill = pal::ink;
  std::string name(entry.name);
  st.size = fitTextSize(cr, name, st, cell.w - 8);
  drawText(cr, name, cell.cx(), cell.y + cell.h - 30, st);
  st.size = 13;
  st.fill = pal::plum;
  drawText(cr, std::to_string(entry.width) + " x " + std::to_string(entry.height), cell.cx(),
           cell.y + cell.h - 12, st);
}

}  // namespace

bool writeContactSheet(const std::string& path, const std::vector<std::string>& only, int cellSize,
                       std::string* error) {
  std::vector<const AssetEntry*> entries;
  for (const AssetEntry& s : manifest())
    if (isImage(s) && (only.empty() || std::find(only.begin(), only.end(), s.name) != only.end()))
      entries.push_back(&s);
  int cols = std::max(1, std::min(8, static_cast<int>(std::ceil(std::sqrt(entries.size() * 1.6)))));
  int rows = static_cast<int>((entries.size() + cols - 1) / cols);
  double cw = cellSize, ch = cellSize + 40;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(cw * cols), int(ch * rows));
  cairo_t* cr = cairo_create(sheet);
  setColor(cr, pal::white);
  cairo_paint(cr);
  bool ok = true;
  for (size_t i = 0; i < entries.size(); ++i) {
    cairo_surface_t* img = renderImage(*entries[i], error);
    if (!img) {
      ok = false;
      continue;
    }
    drawCell(cr, *entries[i], img, Box{cw * (i % cols), ch * (i / cols), cw, ch});
    cairo_surface_destroy(img);
  }
  cairo_destroy(cr);
  ok = writePng(sheet, path, error) && ok;
  cairo_surface_destroy(sheet);
  return ok;
}

}  // namespace assetgen
