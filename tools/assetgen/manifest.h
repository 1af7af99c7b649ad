// The manifest: every file the game loads by name, with the kind of file, its pixel size and the
// geometry the placing code relies on. Sizes follow the positions and sizes at which the screens
// place each picture; nine-slice pictures are drawn so that stretching keeps their corners
// (each corner lies inside the outer third of the picture).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

enum class AssetKind {
  Png,        // image with alpha
  Jpeg,       // opaque image
  Mp3,        // sound, synthesized and encoded with lame
  Font,       // the game font, subset by the build
  Catalogue,  // the puzzle catalogue, compiled by quiltc (not made here)
};

enum class Stretch { None, Horizontal, Both };

struct AssetEntry {
  std::string_view name;  // the name the game loads
  AssetKind kind;
  int width = 0;  // pixels, images only
  int height = 0;
  std::string_view geometry;  // notes for the code that places it
  // How the game stretches it as a nine-slice (cap insets: the middle third each way) to sizes
  // other than its own. The middle bands of such a picture vary smoothly along the stretched
  // directions, so stretching shows no smeared details.
  Stretch stretch = Stretch::None;
};

const std::vector<AssetEntry>& manifest();
const AssetEntry* findAsset(std::string_view name);
// Where the file is written, relative to the asset folder: images under "images/" (found along the
// search paths), everything else at the path the game names ("tutorial/", "sounds/", "fonts/").
std::string outputPath(const AssetEntry& entry);
bool isImage(const AssetEntry& entry);

}  // namespace assetgen
