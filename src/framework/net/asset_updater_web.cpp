// The asset updater of the web build: the same run as the desktop's worker (version text,
// archive to a file beside the storage folder, unpack into a staging folder, move into place),
// done as main-loop work: each download goes out through the browser's fetch, and each step runs
// on the main thread when the previous one's reply arrives. The delegate hears the same events.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "framework/net/asset_updater.h"
#include "framework/net/asset_updater_job.h"
#include "framework/net/asset_updater_shared.h"
#include "framework/net/asset_updater_steps.h"
#include "framework/net/http_fetch_web.h"
#include "framework/net/net_runtime.h"
#include "framework/runtime/main_thread_queue.h"
#include "framework/store/settings_store.h"

namespace fw {

namespace {

using SharedPtr = std::shared_ptr<AssetsUpdaterShared>;

constexpr std::size_t kMaxVersionReplyBytes = 4096;
constexpr double kVersionTotalTimeout = 30.0;
constexpr double kArchiveTotalTimeout = 600.0;

// One run: the job, and where its events go.
struct WebUpdateRun {
  UpdateJob job;
  SharedPtr shared;
  std::string version;
  int lastPercent = -1;
};
using RunPtr = std::shared_ptr<WebUpdateRun>;

void finish(const RunPtr& run, int code, const std::string& reason) {
  UpdatePaths paths(run->job.storageDir);
  if (code != AssetsUpdater::kNoNewVersion) removeUpdateLeftovers(paths);
  endNetworkWork();
  if (code == 0) {
    SettingsStore* store = SettingsStore::getInstance();
    store->setString(AssetsUpdater::kVersionKey, run->version);
    store->flush();
  }
  AssetsUpdaterShared& shared = *run->shared;
  if (!shared.alive) return;
  shared.updating = false;
  shared.lastError = code == 0 ? "" : reason;
  if (!shared.delegate) return;
  if (code == 0)
    shared.delegate->onSuccess();
  else
    shared.delegate->onError(code);
}

bool replyOk(const HttpResponse::Result& r) {
  return r.transportCode == 0 && !r.truncated && r.statusCode >= 200 && r.statusCode < 300;
}

// The archive as a file beside the storage folder, then the same unpacking and install as the
// desktop's worker.
void install(const RunPtr& run, const std::string& archive) {
  UpdatePaths paths(run->job.storageDir);
  int fd = ::open(paths.download.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  bool written = fd >= 0 && writeAll(fd, archive.data(), archive.size());
  if (fd >= 0 && ::close(fd) != 0) written = false;
  if (!written) return finish(run, AssetsUpdater::kStorage, "cannot write " + paths.download.string());
  UpdateFailure failure = unpackAndInstall(run->job, paths, run->version);
  finish(run, failure.code, failure.reason);
}

void fetchArchive(const RunPtr& run) {
  if (UpdateFailure failure = prepareStorage(UpdatePaths(run->job.storageDir)))
    return finish(run, failure.code, failure.reason);
  HttpTransferOptions options;
  options.url = run->job.archiveUrl;
  options.totalTimeout = kArchiveTotalTimeout;
  options.maxBodyBytes = run->job.maxArchiveBytes;
  WebFetchHandlers handlers;
  handlers.onProgress = [run](std::int64_t received, std::int64_t total) {
    if (total <= 0 || received > total) return;
    int percent = static_cast<int>(received * 100 / total);
    if (percent == run->lastPercent) return;
    run->lastPercent = percent;
    MainThreadQueue::getInstance()->post([run, percent] {
      if (run->shared->alive && run->shared->updating && run->shared->delegate)
        run->shared->delegate->onProgress(percent);
    });
  };
  handlers.onDone = [run](HttpResponse::Result result) {
    if (result.truncated)
      return finish(run, AssetsUpdater::kBadArchive,
                    "archive larger than " + std::to_string(run->job.maxArchiveBytes) + " bytes");
    if (!replyOk(result))
      return finish(run, AssetsUpdater::kNetwork, "archive download: " + result.errorText);
    install(run, result.body);
  };
  webFetch(options, std::move(handlers));
}

void fetchVersion(const RunPtr& run) {
  HttpTransferOptions options;
  options.url = run->job.versionUrl;
  options.totalTimeout = kVersionTotalTimeout;
  options.maxBodyBytes = kMaxVersionReplyBytes;
  WebFetchHandlers handlers;
  handlers.onDone = [run](HttpResponse::Result result) {
    if (result.truncated) return finish(run, AssetsUpdater::kNetwork, "version reply too long");
    if (!replyOk(result)) return finish(run, AssetsUpdater::kNetwork, "version request: " + result.errorText);
    run->version = parseVersionText(result.body);
    if (run->version.empty()) return finish(run, AssetsUpdater::kNetwork, "unusable version text");
    if (run->version == usableInstalledVersion(run->job))
      return finish(run, AssetsUpdater::kNoNewVersion, "version " + run->version + " is installed");
    fetchArchive(run);
  };
  webFetch(options, std::move(handlers));
}

}  // namespace

// A run in flight goes on to its end (the browser cannot be told to drop its reply), but its
// delegate hears nothing more.
AssetsUpdater::~AssetsUpdater() {
  shared_->alive = false;
}

void AssetsUpdater::checkUpdate() {
  if (shared_->updating) {
    postBusy(shared_);
    return;
  }
  shared_->updating = true;
  auto run = std::make_shared<WebUpdateRun>();
  run->job =
      UpdateJob{archiveUrl_,     versionUrl_,      storageDir_, getInstalledVersion(), shadowedDir_, "",
                connectTimeout_, maxArchiveBytes_, zipLimits_,  archiveCheck_};
  run->shared = shared_;
  beginNetworkWork();
  fetchVersion(run);
}

}  // namespace fw
