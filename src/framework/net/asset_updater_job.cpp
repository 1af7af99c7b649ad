// Update steps on the worker thread: version text, archive download to a file beside the
// storage folder, then the steps that need no network (asset_updater_steps.h). Each step returns
// a failure (code 0 for none) so the run stops at the first one.
#include "framework/net/asset_updater_job.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "framework/net/asset_updater.h"
#include "framework/net/asset_updater_steps.h"
#include "framework/net/http_transfer.h"

namespace fw {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kMaxVersionReplyBytes = 4096;
constexpr double kVersionTotalTimeout = 30.0;
constexpr double kArchiveTotalTimeout = 600.0;
// A download trickling in slower than this for the stall time (the connect timeout) ends: the
// splash gives up waiting after about as long, and a trickle would otherwise hold the worker
// for the whole total timeout.
constexpr long kLowSpeedBytesPerSecond = 1024;

HttpTransferOptions transferOptionsFor(const UpdateJob& job, const std::string& url) {
  HttpTransferOptions options;
  options.url = url;
  options.connectTimeout = job.connectTimeout;
  options.stallSeconds = job.connectTimeout;
  options.lowSpeedBytes = kLowSpeedBytesPerSecond;
  options.caFile = job.caFile;
  return options;
}

UpdateFailure transferFailure(const HttpResponse::Result& r, const std::string& what) {
  bool ok = r.transportCode == 0 && r.statusCode >= 200 && r.statusCode < 300;
  return ok ? UpdateFailure{} : UpdateFailure{AssetsUpdater::kNetwork, what + ": " + r.errorText};
}

UpdateFailure fetchVersion(const UpdateJob& job, const std::atomic<bool>& cancel, std::string& version) {
  HttpTransferOptions options = transferOptionsFor(job, job.versionUrl);
  options.totalTimeout = kVersionTotalTimeout;
  options.maxBodyBytes = kMaxVersionReplyBytes;
  HttpTransfer transfer(options);
  transfer.setProgress([&](std::int64_t, std::int64_t) {
    if (cancel) transfer.cancel();
  });
  HttpResponse::Result result = transfer.perform();
  if (result.truncated) return {AssetsUpdater::kNetwork, "version reply too long"};
  if (UpdateFailure f = transferFailure(result, "version request")) return f;
  version = parseVersionText(result.body);
  if (version.empty()) return {AssetsUpdater::kNetwork, "unusable version text"};
  if (version == usableInstalledVersion(job))
    return {AssetsUpdater::kNoNewVersion, "version " + version + " is installed"};
  return {};
}

// Streams the archive into a new file; progress is reported each time the percentage changes.
UpdateFailure downloadArchive(const UpdateJob& job, const fs::path& file, const UpdateEvents& events,
                              const std::atomic<bool>& cancel) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0)
    return {AssetsUpdater::kStorage, "cannot create " + file.string() + ": " + std::strerror(errno)};
  HttpTransferOptions options = transferOptionsFor(job, job.archiveUrl);
  options.totalTimeout = kArchiveTotalTimeout;
  options.maxBodyBytes = job.maxArchiveBytes;
  HttpTransfer transfer(options,
                        [fd](const char* data, std::size_t size) { return writeAll(fd, data, size); });
  int lastPercent = -1;
  transfer.setProgress([&](std::int64_t received, std::int64_t total) {
    if (cancel) transfer.cancel();
    if (total <= 0 || received > total) return;
    int percent = static_cast<int>(received * 100 / total);
    if (percent != lastPercent) events.onProgress(lastPercent = percent);
  });
  HttpResponse::Result result = transfer.perform();
  bool closed = ::close(fd) == 0;
  if (transfer.sinkFailed() || !closed) return {AssetsUpdater::kStorage, "cannot write " + file.string()};
  if (result.truncated)
    return {AssetsUpdater::kBadArchive,
            "archive larger than " + std::to_string(job.maxArchiveBytes) + " bytes"};
  return transferFailure(result, "archive download");
}

}  // namespace

void runUpdateJob(const UpdateJob& job, const UpdateEvents& events, const std::atomic<bool>& cancel) {
  UpdatePaths paths(job.storageDir);
  std::string version;
  UpdateFailure failure = fetchVersion(job, cancel, version);
  if (!failure) failure = prepareStorage(paths);
  if (!failure) failure = downloadArchive(job, paths.download, events, cancel);
  if (!failure) failure = unpackAndInstall(job, paths, version);
  if (failure.code != AssetsUpdater::kNoNewVersion) removeUpdateLeftovers(paths);
  if (failure)
    events.onError(failure.code, failure.reason);
  else
    events.onSuccess(version);
}

}  // namespace fw
