// Stand-in pictures sized by the asset manifest.
#include "support/stand_in_assets.h"

#include <gtest/gtest.h>

#include "manifest.h"

namespace fwtest {

std::vector<fwtest::StandInImage> standInImages(std::span<const StandIn> pictures) {
  std::vector<fwtest::StandInImage> images;
  for (const StandIn& picture : pictures) {
    const assetgen::AssetEntry* entry = assetgen::findAsset(picture.name);
    if (!entry || !assetgen::isImage(*entry)) {
      ADD_FAILURE() << picture.name << " is not an image of the asset manifest";
      continue;
    }
    images.push_back({picture.name, entry->width, entry->height, picture.color});
  }
  return images;
}

bool writeStandIns(const std::string& imagesDir, std::span<const StandIn> pictures, std::string* failed) {
  return fwtest::writeStandInImages(imagesDir, standInImages(pictures), failed);
}

}  // namespace fwtest
