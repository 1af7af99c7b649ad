// The application icon: four sewn patches in a rounded square, the mascot's head over them.
#include "app_icon.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <filesystem>

#include "draw.h"
#include "fabric.h"
#include "image_out.h"
#include "painters.h"
#include "palette.h"

namespace assetgen {
namespace {

// The icon is drawn in a 512-unit square whatever its pixel size.
constexpr double kDesign = 512;

void quiltBackground(cairo_t* cr) {
  const Box square{16, 16, kDesign - 32, kDesign - 32};
  roundedRectPath(cr, square, 96);
  cairo_path_t* outline = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  struct Patch {
    Box box;
    Rgb fabric;
    Print print;
  };
  const double mid = kDesign / 2;
  const Patch patches[] = {
      {{0, 0, mid, mid}, pal::butter, Print::Checks},
      {{mid, 0, mid, mid}, pal::sky, Print::Dots},
      {{0, mid, mid, mid}, pal::mint, Print::Gingham},
      {{mid, mid, mid, mid}, pal::blush, Print::Flowers},
  };
  for (const Patch& p : patches) {
    cairo_save(cr);
    cairo_rectangle(cr, p.box.x, p.box.y, p.box.w, p.box.h);
    cairo_clip(cr);
    fillFabric(cr, p.fabric, p.print, 30);
    cairo_restore(cr);
  }
  // Seams between the patches, with a running stitch beside each.
  cairo_move_to(cr, mid, 0);
  cairo_line_to(cr, mid, kDesign);
  cairo_move_to(cr, 0, mid);
  cairo_line_to(cr, kDesign, mid);
  strokeSolid(cr, pal::plum, 6, 0.6);
  cairo_restore(cr);
  cairo_append_path(cr, outline);
  strokeSolid(cr, pal::plum, 12);
  roundedRectPath(cr, square.inset(22), 76);
  strokeStitches(cr, pal::cream, 7, 18, 12, 0.9);
  cairo_path_destroy(outline);
}

void paintIcon(cairo_t* cr, double pixels) {
  cairo_save(cr);
  cairo_scale(cr, pixels / kDesign, pixels / kDesign);
  quiltBackground(cr);
  // The head (about 140 x 140 body units round (100, 80)) fills most of the square.
  cairo_translate(cr, kDesign / 2, kDesign / 2 + 18);
  cairo_scale(cr, 2.6, 2.6);
  cairo_translate(cr, -100, -82);
  paintMascotHead(cr);
  cairo_restore(cr);
}

bool makeFolder(const std::filesystem::path& dir, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) *error = "cannot create " + dir.string() + ": " + ec.message();
  return !ec;
}

bool writePngIcon(const std::filesystem::path& path, int size, std::string* error) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  paintIcon(cr, size);
  cairo_destroy(cr);
  const bool ok = writePng(surface, path.string(), error);
  cairo_surface_destroy(surface);
  return ok;
}

bool writeSvgIcon(const std::filesystem::path& path, std::string* error) {
  cairo_surface_t* surface = cairo_svg_surface_create(path.string().c_str(), kDesign, kDesign);
  cairo_t* cr = cairo_create(surface);
  paintIcon(cr, kDesign);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  if (!ok)
    *error = "cannot write " + path.string() + ": " + cairo_status_to_string(cairo_surface_status(surface));
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace

bool writeAppIcons(const std::string& dir, const std::string& name, std::string* error) {
  const std::filesystem::path root = std::filesystem::path(dir) / "hicolor";
  for (int size : kIconSizes) {
    const auto folder = root / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    if (!makeFolder(folder, error) || !writePngIcon(folder / (name + ".png"), size, error)) return false;
  }
  const auto scalable = root / "scalable" / "apps";
  return makeFolder(scalable, error) && writeSvgIcon(scalable / (name + ".svg"), error);
}

}  // namespace assetgen
