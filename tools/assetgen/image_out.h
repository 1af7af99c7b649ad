// Writes drawn surfaces to disk: PNG (with alpha) through cairo, JPEG (opaque) through libjpeg.
// Neither writer stores a time or a host detail, so the bytes depend only on the pixels.
#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

bool writePng(cairo_surface_t* surface, const std::string& path, std::string* error);
// Flattens onto white (a JPEG has no alpha) and writes at a fixed quality.
bool writeJpeg(cairo_surface_t* surface, const std::string& path, int quality, std::string* error);

}  // namespace assetgen
