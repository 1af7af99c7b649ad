// Contact sheet drawn with cairo. Each world stage is a thumbnail in a 96-pixel box with its order,
// size, grade and English name below; a red frame marks a stage that line logic does not solve
// uniquely, a red dot a stage marked new. Big worlds are drawn whole, 5 pixels per cell, tiles
// outlined, each tile's grade in its corner. A legend line at the top explains the grades.
#include "contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "catalogue/quilt_data.h"
#include "grid_solver.h"
#include "line_solver.h"

namespace quiltc {
namespace {

constexpr int kMargin = 24;
constexpr int kColumns = 10;
constexpr int kThumb = 96;
constexpr int kTileWidth = kThumb + 16;
constexpr int kTileHeight = kThumb + 34;
constexpr int kTitleHeight = 34;
constexpr int kLegendHeight = 24;
constexpr int kBigCell = 5;
constexpr int kBigSide = 5 * 20 * kBigCell;
constexpr int kWidth = 2 * kMargin + kColumns * kTileWidth;

// Slots of a table sorted by display order (slot order among equal orders).
template <typename OrderOf>
std::vector<unsigned> byOrder(unsigned count, OrderOf orderOf) {
  std::vector<unsigned> slots(count);
  for (unsigned i = 0; i < count; ++i) slots[i] = i;
  std::stable_sort(slots.begin(), slots.end(),
                   [&](unsigned a, unsigned b) { return orderOf(a) < orderOf(b); });
  return slots;
}

int worldHeight(const QuiltWorld& world) {
  const int rows = (static_cast<int>(world.getStageCount()) + kColumns - 1) / kColumns;
  return kTitleHeight + rows * kTileHeight;
}

int sheetHeight(const QuiltData& data) {
  int height = 2 * kMargin + kLegendHeight;
  for (unsigned i = 0; i < data.getWorldCount(); ++i) height += worldHeight(*data.getWorld(i));
  height += static_cast<int>(data.getBigWorldCount()) * (kTitleHeight + kBigSide + kMargin);
  return std::max(height, 2 * kMargin + kTitleHeight);
}

void text(cairo_t* cr, double x, double y, double size, const std::string& line) {
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, line.c_str());
}

// "P7 O": passes and the first letter of the depth (Overlap, Ranges, Enumeration).
std::string shortGrade(const QuiltStage& stage) {
  const Grade grade = gradeOf(cluesOf(stage));
  if (!grade.solved) return "stalls";
  return "P" + std::to_string(grade.passes) + " " +
         static_cast<char>(std::toupper(static_cast<unsigned char>(depthName(grade.depth)[0])));
}

void drawCells(cairo_t* cr, const QuiltStage& stage, double x, double y, double cell) {
  const int n = stage.getCellType();
  cairo_set_source_rgb(cr, 0.93, 0.93, 0.9);
  cairo_rectangle(cr, x, y, n * cell, n * cell);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.15, 0.2, 0.35);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      if (stage.getCellEnabled(r, c)) cairo_rectangle(cr, x + c * cell, y + r * cell, cell, cell);
    }
  }
  cairo_fill(cr);
}

void drawThumbnail(cairo_t* cr, const QuiltWorld& world, unsigned slot, double x, double y) {
  const QuiltStage& stage = *world.getStage(slot);
  const int n = std::max(stage.getCellType(), 1);
  const int cell = kThumb / n;
  const double offset = (kThumb - cell * n) / 2.0;
  drawCells(cr, stage, x + offset, y + offset, cell);
  const bool unique = judge(cluesOf(stage)).verdict == Verdict::LineUnique;
  cairo_set_line_width(cr, unique ? 1 : 4);
  unique ? cairo_set_source_rgb(cr, 0.6, 0.6, 0.6) : cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
  cairo_rectangle(cr, x + offset, y + offset, cell * n, cell * n);
  cairo_stroke(cr);
  if (world.getStageNew(slot)) {
    cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
    cairo_arc(cr, x + kThumb - 4, y + 4, 5, 0, 6.3);
    cairo_fill(cr);
  }
  std::string name = stage.getNameUtf8(LANG_TYPE_ENGLISH);
  if (name.size() > 15) name = name.substr(0, 14) + "~";
  text(cr, x, y + kThumb + 13, 10,
       std::to_string(world.getStageOrder(slot)) + "  " + std::to_string(n) + "x" + std::to_string(n) + "  " +
           shortGrade(stage));
  text(cr, x, y + kThumb + 26, 10, name);
}

double drawWorld(cairo_t* cr, const QuiltData& data, unsigned slot, double y) {
  const QuiltWorld& world = *data.getWorld(slot);
  text(cr, kMargin, y + 22, 18,
       "World " + std::to_string(data.getWorldOrder(slot)) + ": " +
           data.getWorld(slot)->getNameUtf8(LANG_TYPE_ENGLISH) + "  (slot " + std::to_string(slot) + ", " +
           std::to_string(world.getStageCount()) + " stages)");
  const auto stages = byOrder(world.getStageCount(), [&](unsigned i) { return world.getStageOrder(i); });
  for (size_t k = 0; k < stages.size(); ++k) {
    const double x = kMargin + static_cast<double>(k % kColumns) * kTileWidth;
    const double top = y + kTitleHeight + static_cast<double>(k / kColumns) * kTileHeight;
    drawThumbnail(cr, world, stages[k], x, top);
  }
  return y + worldHeight(world);
}

double drawBigWorld(cairo_t* cr, const QuiltData& data, unsigned slot, double y) {
  const QuiltBigWorld& bigWorld = *data.getBigWorld(slot);
  text(cr, kMargin, y + 22, 18,
       "Big world " + std::to_string(data.getBigWorldOrder(slot)) + ": " +
           bigWorld.getNameUtf8(LANG_TYPE_ENGLISH) + "  (slot " + std::to_string(slot) + ")");
  const double top = y + kTitleHeight;
  for (unsigned k = 0; k < bigWorld.getStageCount() && k < 25; ++k) {
    const double tileX = kMargin + (k % 5) * 20.0 * kBigCell, tileY = top + (k / 5) * 20.0 * kBigCell;
    drawCells(cr, *bigWorld.getStage(k), tileX, tileY, kBigCell);
    const bool unique = judge(cluesOf(*bigWorld.getStage(k))).verdict == Verdict::LineUnique;
    cairo_set_line_width(cr, unique ? 1 : 4);
    unique ? cairo_set_source_rgb(cr, 0.7, 0.7, 0.7) : cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
    cairo_rectangle(cr, tileX, tileY, 20.0 * kBigCell, 20.0 * kBigCell);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, tileX + 1, tileY + 1, 40, 13);
    cairo_fill(cr);
    text(cr, tileX + 3, tileY + 11, 10, shortGrade(*bigWorld.getStage(k)));
  }
  return top + kBigSide + kMargin;
}

}  // namespace

bool writeContactSheet(const QuiltData& data, const std::string& path, std::string* error) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, sheetHeight(data));
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  text(cr, kMargin, kMargin + 14, 13,
       "Grades: P = passes (every row and column once, full enumeration); depth needed: O = overlap, "
       "R = ranges, E = enumeration (quiltc help)");
  double y = kMargin + kLegendHeight;
  const auto worlds = byOrder(data.getWorldCount(), [&](unsigned i) { return data.getWorldOrder(i); });
  for (unsigned slot : worlds) y = drawWorld(cr, data, slot, y);
  const auto bigWorlds =
      byOrder(data.getBigWorldCount(), [&](unsigned i) { return data.getBigWorldOrder(i); });
  for (unsigned slot : bigWorlds) y = drawBigWorld(cr, data, slot, y);
  if (data.getWorldCount() == 0 && data.getBigWorldCount() == 0)
    text(cr, kMargin, y + 22, 18, "(empty catalogue)");
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) *error = cairo_status_to_string(status);
  return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace quiltc
