// The asset updater's main-thread side: starting a run, handing its events to the delegate, and
// recording the installed version in the settings store.
#include "framework/net/asset_updater.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/net/asset_updater_job.h"
#include "framework/net/net_runtime.h"
#include "framework/runtime/config.h"
#include "framework/runtime/main_thread_queue.h"
#include "framework/store/settings_store.h"

namespace fw {

// State the posted events share with the updater; everything but cancel is main-thread only.
struct AssetsUpdaterShared {
  AssetsUpdaterDelegate* delegate = nullptr;
  std::string lastError;
  bool alive = true;
  bool updating = false;
  std::atomic<bool> cancel{false};
};

namespace {

using SharedPtr = std::shared_ptr<AssetsUpdaterShared>;

UpdateEvents postingEvents(const SharedPtr& shared) {
  auto* queue = MainThreadQueue::getInstance();
  UpdateEvents events;
  events.onProgress = [queue, shared](int percent) {
    queue->post([shared, percent] {
      if (shared->alive && shared->delegate) shared->delegate->onProgress(percent);
    });
  };
  events.onError = [queue, shared](int code, const std::string& reason) {
    queue->post([shared, code, reason] {
      if (!shared->alive) return;
      shared->updating = false;
      shared->lastError = reason;
      if (shared->delegate) shared->delegate->onError(code);
    });
  };
  events.onSuccess = [queue, shared](const std::string& version) {
    queue->post([shared, version] {
      // The files are in place, so the version is recorded even when the updater is gone.
      SettingsStore* store = SettingsStore::getInstance();
      store->setString(AssetsUpdater::kVersionKey, version);
      store->flush();
      if (!shared->alive) return;
      shared->updating = false;
      shared->lastError.clear();
      if (shared->delegate) shared->delegate->onSuccess();
    });
  };
  return events;
}

}  // namespace

AssetsUpdater::AssetsUpdater(const std::string& archiveUrl, const std::string& versionUrl,
                             const std::string& storageDir)
    : archiveUrl_(archiveUrl),
      versionUrl_(versionUrl),
      storageDir_(storageDir),
      shared_(std::make_shared<AssetsUpdaterShared>()) {}

AssetsUpdater::~AssetsUpdater() {
  shared_->alive = false;
  shared_->cancel = true;
  if (worker_.joinable()) worker_.join();
}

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

void AssetsUpdater::waitForWorker() {
  if (worker_.joinable()) worker_.join();
}

void AssetsUpdater::checkUpdate() {
  if (shared_->updating) {
    // The running update still ends with its own event; this call gets one of its own.
    SharedPtr shared = shared_;
    MainThreadQueue::getInstance()->post([shared] {
      if (shared->alive && shared->delegate) shared->delegate->onError(kBusy);
    });
    return;
  }
  if (worker_.joinable()) worker_.join();  // the previous run has already posted its end
  startNetworking();                       // curl's global set-up never runs on the worker
  shared_->updating = true;
  UpdateJob job{archiveUrl_,           versionUrl_,      storageDir_,
                getInstalledVersion(), shadowedDir_,     Config::getInstance()->get("http.ca_file"),
                connectTimeout_,       maxArchiveBytes_, zipLimits_,
                archiveCheck_};
  UpdateEvents events = postingEvents(shared_);
  SharedPtr shared = shared_;
  beginNetworkWork();
  worker_ = std::thread([job = std::move(job), events = std::move(events), shared] {
    runUpdateJob(job, events, shared->cancel);
    endNetworkWork();  // the run's last event is in the main-thread queue
  });
}

}  // namespace fw
