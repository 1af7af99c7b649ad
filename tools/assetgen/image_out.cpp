// Writes drawn surfaces to disk (see image_out.h).
#include "image_out.h"

#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <vector>

namespace assetgen {

// Cairo does the encoding and file handling. *error is written only on failure, so callers must
// pass a valid pointer and read it only after false.
bool writePng(cairo_surface_t* surface, const std::string& path, std::string* error) {
  cairo_status_t st = cairo_surface_write_to_png(surface, path.c_str());
  if (st != CAIRO_STATUS_SUCCESS) {
    *error = path + ": " + cairo_status_to_string(st);
    return false;
  }
  return true;
}

// Needs an image surface with 32-bit premultiplied pixels, because the rows are read straight from
// its memory.
bool writeJpeg(cairo_surface_t* surface, const std::string& path, int quality, std::string* error) {
  // Pending drawing must reach the pixel memory before it is read directly.
  cairo_surface_flush(surface);
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  // Cairo may pad rows, so row starts are found by stride and not by w * 4.
  int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    *error = path + ": cannot open for writing";
    return false;
  }
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  // The error handler has to be in place before jpeg_create_compress, which can already report
  // errors.
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = static_cast<JDIMENSION>(w);
  cinfo.image_height = static_cast<JDIMENSION>(h);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set first. They also reset quality and
  // coding options, so those follow.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  cinfo.optimize_coding = TRUE;
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  // jpeg_write_scanlines advances next_scanline, which ends the loop.
  while (cinfo.next_scanline < cinfo.image_height) {
    const uint32_t* px = reinterpret_cast<const uint32_t*>(data + cinfo.next_scanline * stride);
    for (int x = 0; x < w; ++x) {
      // Premultiplied ARGB over white: c + (255 - a).
      uint32_t p = px[x];
      unsigned a = p >> 24;
      // Premultiplied channels never exceed alpha, so the sum stays within 255. Half-transparent
      // red (a 128, r 128, g 0) gives r 128 + 127 = 255 and g 0 + 127 = 127; a fully transparent
      // pixel gives 255, white.
      row[x * 3 + 0] = static_cast<unsigned char>(((p >> 16) & 0xff) + 255 - a);
      row[x * 3 + 1] = static_cast<unsigned char>(((p >> 8) & 0xff) + 255 - a);
      row[x * 3 + 2] = static_cast<unsigned char>((p & 0xff) + 255 - a);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  // Finishing writes out what libjpeg still holds, so it must come before the destroy and the
  // fclose.
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // Closing flushes the last buffered bytes, so a full disk may show up only here.
  bool ok = std::fclose(f) == 0;
  if (!ok) *error = path + ": write failed";
  return ok;
}

}  // namespace assetgen
