// Stand-in pictures for tests of code that loads images by name: opaque PNGs of the real sizes,
// each in one colour, written from a table; and a link to the first font file a machine has.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/core/color.h"

namespace fwtest {

struct StandInImage {
  const char* name;  // relative to the folder written into
  int w, h;
  fw::Color3B color;
};

// Writes an opaque PNG of w x h in one colour at path, making its folders. False when the image
// cannot be made or written.
bool writeStandInImage(const std::string& path, int w, int h, const fw::Color3B& color);
// Writes every image of the table under dir. False at the first one that fails, with its path in
// *failed (when given).
bool writeStandInImages(const std::string& dir, std::span<const StandInImage> images,
                        std::string* failed = nullptr);

// Makes link (and its folder) a symbolic link to the first of candidates that exists. False when
// none exists or the link cannot be made.
bool linkFirstExisting(const std::vector<std::string>& candidates, const std::string& link);

}  // namespace fwtest
