// The contact sheet: every image of the manifest as a thumbnail on a transparency checkerboard,
// with its name and pixel size, for reviewing the whole set at once.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

// Draws the images named in only (all when empty) into a sheet of cells cell pixels wide.
bool writeContactSheet(const std::string& path, const std::vector<std::string>& only, int cell,
                       std::string* error);

}  // namespace assetgen
