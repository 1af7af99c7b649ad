// Update addresses, storage folder and the process-wide asset updater.
#include "lifecycle/update_source.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "catalogue/grd_file.h"
#include "catalogue/quilt_data.h"
#include "framework/runtime/config.h"
#include "framework/runtime/file_utils.h"

namespace lifecycle {
namespace {

constexpr const char* kCatalogueFileName = "quilt2.grd";

fw::AssetsUpdater*& updaterSlot() {
  static fw::AssetsUpdater* updater = nullptr;
  return updater;
}

// The base address without a trailing '/', so "base" + "/path" never doubles the slash.
std::string baseUrl() {
  std::string base = fw::Config::getInstance()->get(kUpdateBaseUrlKey);
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

}  // namespace

std::string updateVersionUrl() {
  return baseUrl() + fw::Config::getInstance()->get(kUpdateVersionPathKey, kDefaultVersionPath);
}

std::string updateArchiveUrl() {
  return baseUrl() + fw::Config::getInstance()->get(kUpdateArchivePathKey, kDefaultArchivePath);
}

std::string updateStorageDir() {
  return fw::FileUtils::getInstance()->getWritablePath() + kStorageFolderName;
}

bool catalogueInFolderLoads(const std::string& folder, std::string& reason) {
  const std::filesystem::path file = std::filesystem::path(folder) / kCatalogueFileName;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;  // an update may bring other files only
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  grd::LoadFailure failure;
  auto catalogue = std::make_unique<QuiltData>();
  if (in.bad() || !grd::loadCatalogue(catalogue.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                      bytes.size(), &failure)) {
    reason = std::string(kCatalogueFileName) +
             " does not load: " + (failure.reason ? failure.reason : "cannot read the file");
    return false;
  }
  return true;
}

fw::AssetsUpdater* sharedAssetsUpdater(const std::string& archiveUrl, const std::string& versionUrl,
                                       const std::string& storageDir) {
  fw::AssetsUpdater*& updater = updaterSlot();
  // Kept until the program's way out releases it.
  if (!updater) {
    updater = new fw::AssetsUpdater(archiveUrl, versionUrl, storageDir);
    updater->setArchiveCheck(catalogueInFolderLoads);
  }
  return updater;
}

fw::AssetsUpdater* existingAssetsUpdater() {
  return updaterSlot();
}

void releaseAssetsUpdater() {
  fw::AssetsUpdater*& updater = updaterSlot();
  delete updater;
  updater = nullptr;
}

}  // namespace lifecycle
