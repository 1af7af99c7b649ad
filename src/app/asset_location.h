// Where the game's assets are when no --assets is given: an installed game keeps them in
// share/quiltopia beside its bin folder; a game run from its build tree uses the build's folder.
#pragma once

#include <string>

namespace app {

// The asset folder for a program at exePath: <exe folder>/<installedRelative> when that holds
// the game's pictures, else buildDir. An empty exePath (unknown) gives buildDir.
std::string assetRootFor(const std::string& exePath, const std::string& installedRelative,
                         const std::string& buildDir);

// assetRootFor() with this program's own path and the folders the build recorded.
std::string defaultAssetRoot();

// True when dir holds an images/ folder with something in it (an asset folder).
bool holdsAssets(const std::string& dir);

}  // namespace app
