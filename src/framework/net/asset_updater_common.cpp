// The asset updater's construction, accessors and the installed version, the same on every platform; the run
// itself is the desktop's worker (asset_updater.cpp) or the web's main-loop steps
// (asset_updater_web.cpp).
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/net/asset_updater.h"
#include "framework/net/asset_updater_job.h"
#include "framework/net/asset_updater_shared.h"
#include "framework/runtime/main_thread_queue.h"
#include "framework/store/settings_store.h"

namespace fw {

void postBusy(const std::shared_ptr<AssetsUpdaterShared>& shared) {
  MainThreadQueue::getInstance()->post([shared] {
    if (shared->alive && shared->delegate) shared->delegate->onError(AssetsUpdater::kBusy);
  });
}

AssetsUpdater::AssetsUpdater(const std::string& archiveUrl, const std::string& versionUrl,
                             const std::string& storageDir)
    : archiveUrl_(archiveUrl),
      versionUrl_(versionUrl),
      storageDir_(storageDir),
      shared_(std::make_shared<AssetsUpdaterShared>()) {}

void AssetsUpdater::setDelegate(AssetsUpdaterDelegate* delegate) {
  shared_->delegate = delegate;
}

AssetsUpdaterDelegate* AssetsUpdater::getDelegate() const {
  return shared_->delegate;
}

void AssetsUpdater::setConnectionTimeout(unsigned int seconds) {
  connectTimeout_ = seconds;
}

bool AssetsUpdater::isUpdating() const {
  return shared_->updating;
}

std::string AssetsUpdater::getLastError() const {
  return shared_->lastError;
}

std::string AssetsUpdater::getInstalledVersion() const {
  std::ifstream file(std::filesystem::path(storageDir_) / kVersionFileName, std::ios::binary);
  std::string version((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  version = parseVersionText(version);
  return version.empty() ? SettingsStore::getInstance()->getString(kVersionKey) : version;
}

}  // namespace fw
