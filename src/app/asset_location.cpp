// The default asset folder: installed beside the program, else the build tree's.
#include "app/asset_location.h"

#include <filesystem>
#include <system_error>

// Set by the build: the build tree's asset folder, and the installed one relative to the
// installed program's folder (bin -> ../share/quiltopia).
#ifndef QUILTOPIA_ASSET_DIR
#define QUILTOPIA_ASSET_DIR "assets"
#endif
#ifndef QUILTOPIA_INSTALLED_ASSETS
#define QUILTOPIA_INSTALLED_ASSETS "../share/quiltopia"
#endif

namespace app {

namespace fs = std::filesystem;

bool holdsAssets(const std::string& dir) {
  std::error_code ec;
  fs::directory_iterator images(fs::path(dir) / "images", ec);
  return !ec && images != fs::directory_iterator();
}

std::string assetRootFor(const std::string& exePath, const std::string& installedRelative,
                         const std::string& buildDir) {
  if (exePath.empty()) return buildDir;
  const fs::path installed = (fs::path(exePath).parent_path() / installedRelative).lexically_normal();
  return holdsAssets(installed.string()) ? installed.string() : buildDir;
}

std::string defaultAssetRoot() {
  // The program's own file, links resolved, so a link to an installed game still finds its data.
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return assetRootFor(ec ? std::string() : self.string(), QUILTOPIA_INSTALLED_ASSETS, QUILTOPIA_ASSET_DIR);
}

}  // namespace app
