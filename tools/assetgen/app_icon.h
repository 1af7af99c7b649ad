// The application icon for desktop menus: the mascot's head on a square of quilt patches.
// Written as PNGs at the usual icon sizes and as one SVG for scalable use.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

// Sizes the icon theme folders want (hicolor/<N>x<N>/apps).
inline const std::vector<int> kIconSizes = {48, 64, 128, 256, 512};

// Writes <dir>/hicolor/<N>x<N>/apps/<name>.png for every size and
// <dir>/hicolor/scalable/apps/<name>.svg. False with *error on a write failure.
bool writeAppIcons(const std::string& dir, const std::string& name, std::string* error);

}  // namespace assetgen
