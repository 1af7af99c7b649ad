// Stand-in pictures for the game's images, at the sizes of the asset manifest: a test names the
// pictures it needs (and the colour each is drawn in) and never repeats a size.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/core/color.h"
#include "support/stand_in_images.h"

namespace fwtest {

struct StandIn {
  const char* name;  // as the game loads it, relative to the images folder
  fw::Color3B color;
};

// The stand-ins with their manifest sizes. A name the manifest does not list fails the test
// (and is left out).
std::vector<fwtest::StandInImage> standInImages(std::span<const StandIn> pictures);
// Writes them under imagesDir; false at the first that cannot be written, its path in *failed.
bool writeStandIns(const std::string& imagesDir, std::span<const StandIn> pictures,
                   std::string* failed = nullptr);

}  // namespace fwtest
