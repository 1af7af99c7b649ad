// Update addresses, storage folder and the process-wide asset updater.
#include "lifecycle/update_source.h"

#include "framework/runtime/config.h"
#include "framework/runtime/file_utils.h"

namespace lifecycle {
namespace {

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

fw::AssetsUpdater* sharedAssetsUpdater(const std::string& archiveUrl, const std::string& versionUrl,
                                       const std::string& storageDir) {
  fw::AssetsUpdater*& updater = updaterSlot();
  // Kept until the program's way out releases it.
  if (!updater) updater = new fw::AssetsUpdater(archiveUrl, versionUrl, storageDir);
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
