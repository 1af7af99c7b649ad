// The asset updater's main-thread side: starting a run, handing its events to the delegate, and
// recording the installed version in the settings store.
#include "framework/net/asset_updater.h"

#include "framework/net/asset_updater_job.h"
#include "framework/net/asset_updater_shared.h"
#include "framework/net/net_runtime.h"
#include "framework/runtime/config.h"
#include "framework/runtime/main_thread_queue.h"
#include "framework/store/settings_store.h"

namespace fw {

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

AssetsUpdater::~AssetsUpdater() {
  shared_->alive = false;
  shared_->cancel = true;
  if (worker_.joinable()) worker_.join();
}

void AssetsUpdater::waitForWorker() {
  if (worker_.joinable()) worker_.join();
}

void AssetsUpdater::checkUpdate() {
  if (shared_->updating) {
    postBusy(shared_);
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
