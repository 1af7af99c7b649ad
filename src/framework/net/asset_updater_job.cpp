// Update steps on the worker thread: version text, archive download to a file beside the
// storage folder, unpack into a staging folder, move into place, clean up. Each step returns a
// failure (code 0 for none) so the run stops at the first one.
#include "framework/net/asset_updater_job.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "framework/net/asset_updater.h"
#include "framework/net/asset_updater_install.h"
#include "framework/net/http_transfer.h"

namespace fw {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kMaxVersionReplyBytes = 4096;
constexpr std::size_t kMaxVersionLength = 128;
constexpr double kVersionTotalTimeout = 30.0;
constexpr double kArchiveTotalTimeout = 600.0;
// A download trickling in slower than this for the stall time (the connect timeout) ends: the
// splash gives up waiting after about as long, and a trickle would otherwise hold the worker
// for the whole total timeout.
constexpr long kLowSpeedBytesPerSecond = 1024;

struct Failure {
  int code = 0;  // 0: the step succeeded
  std::string reason;
  explicit operator bool() const { return code != 0; }
};

// The storage folder and its two siblings for the download and the staging tree.
struct UpdatePaths {
  fs::path storage, download, staging;
  explicit UpdatePaths(const std::string& storageDir) {
    storage = fs::path(storageDir).lexically_normal();
    if (storage.filename().empty()) storage = storage.parent_path();
    download = storage.string() + ".download";
    staging = storage.string() + ".staging";
  }
};

void removeLeftovers(const UpdatePaths& paths) {
  std::error_code ec;
  fs::remove_all(paths.download, ec);
  fs::remove_all(paths.staging, ec);
  fs::remove_all(installBackupPath(paths.staging.string()), ec);
}

HttpTransferOptions transferOptionsFor(const UpdateJob& job, const std::string& url) {
  HttpTransferOptions options;
  options.url = url;
  options.connectTimeout = job.connectTimeout;
  options.stallSeconds = job.connectTimeout;
  options.lowSpeedBytes = kLowSpeedBytesPerSecond;
  options.caFile = job.caFile;
  return options;
}

Failure transferFailure(const HttpResponse::Result& r, const std::string& what) {
  bool ok = r.transportCode == 0 && r.statusCode >= 200 && r.statusCode < 300;
  return ok ? Failure{} : Failure{AssetsUpdater::kNetwork, what + ": " + r.errorText};
}

// The version the storage folder holds, or "" when its files fail the archive check (installed
// before the check refused such files, or damaged since): then even the same version is fetched.
std::string usableInstalledVersion(const UpdateJob& job) {
  std::string reason;
  if (job.installedVersion.empty() || !job.archiveCheck) return job.installedVersion;
  return job.archiveCheck(job.storageDir, reason) ? job.installedVersion : std::string();
}

Failure fetchVersion(const UpdateJob& job, const std::atomic<bool>& cancel, std::string& version) {
  HttpTransferOptions options = transferOptionsFor(job, job.versionUrl);
  options.totalTimeout = kVersionTotalTimeout;
  options.maxBodyBytes = kMaxVersionReplyBytes;
  HttpTransfer transfer(options);
  transfer.setProgress([&](std::int64_t, std::int64_t) {
    if (cancel) transfer.cancel();
  });
  HttpResponse::Result result = transfer.perform();
  if (result.truncated) return {AssetsUpdater::kNetwork, "version reply too long"};
  if (Failure f = transferFailure(result, "version request")) return f;
  version = parseVersionText(result.body);
  if (version.empty()) return {AssetsUpdater::kNetwork, "unusable version text"};
  if (version == usableInstalledVersion(job))
    return {AssetsUpdater::kNoNewVersion, "version " + version + " is installed"};
  return {};
}

bool writeAll(int fd, const char* data, std::size_t size) {
  for (std::size_t done = 0; done < size;) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Streams the archive into a new file; progress is reported each time the percentage changes.
Failure downloadArchive(const UpdateJob& job, const fs::path& file, const UpdateEvents& events,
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

// The version travels inside the installed tree, so it is recorded by the same moves that put
// the files in place: a process that ends right after the install still knows what it has.
bool writeVersionFile(const fs::path& staging, const std::string& version) {
  std::error_code ec;
  fs::path file = staging / AssetsUpdater::kVersionFileName;
  fs::remove_all(file, ec);  // an entry of the archive by that name never counts
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool written = writeAll(fd, version.data(), version.size()) && ::fsync(fd) == 0;
  return ::close(fd) == 0 && written;
}

Failure unpackAndInstall(const UpdateJob& job, const UpdatePaths& paths, const std::string& version) {
  std::error_code ec;
  fs::create_directories(paths.staging, ec);
  if (ec) return {AssetsUpdater::kStorage, "cannot create " + paths.staging.string()};
  ZipExtractResult unpacked = extractZip(paths.download, paths.staging, job.zipLimits);
  if (!unpacked.ok()) {
    bool storage = unpacked.status == ZipExtractResult::Status::WriteFailed;
    return {storage ? AssetsUpdater::kStorage : AssetsUpdater::kBadArchive, unpacked.error};
  }
  std::string error;
  if (!job.shadowedDir.empty() && !checkShadowedKinds(paths.staging.string(), job.shadowedDir, error))
    return {AssetsUpdater::kBadArchive, error};
  if (job.archiveCheck && !job.archiveCheck(paths.staging.string(), error))
    return {AssetsUpdater::kBadArchive, "archive refused: " + error};
  if (!writeVersionFile(paths.staging, version))
    return {AssetsUpdater::kStorage, "cannot write the version into " + paths.staging.string()};
  if (!installStagedTree(paths.staging, paths.storage, error)) return {AssetsUpdater::kStorage, error};
  return {};
}

Failure prepareStorage(const UpdatePaths& paths) {
  removeLeftovers(paths);  // a run killed half-way leaves its download and staging folder
  std::error_code ec;
  fs::create_directories(paths.storage, ec);
  if (!fs::is_directory(paths.storage, ec))
    return {AssetsUpdater::kStorage, "cannot create " + paths.storage.string()};
  return {};
}

}  // namespace

std::string parseVersionText(const std::string& body) {
  const char* space = " \t\r\n";
  size_t begin = body.find_first_not_of(space);
  if (begin == std::string::npos) return {};
  std::string version = body.substr(begin, body.find_last_not_of(space) - begin + 1);
  if (version.size() > kMaxVersionLength) return {};
  for (unsigned char c : version) {
    if (c < 0x20 || c > 0x7e) return {};
  }
  return version;
}

void runUpdateJob(const UpdateJob& job, const UpdateEvents& events, const std::atomic<bool>& cancel) {
  UpdatePaths paths(job.storageDir);
  std::string version;
  Failure failure = fetchVersion(job, cancel, version);
  if (!failure) failure = prepareStorage(paths);
  if (!failure) failure = downloadArchive(job, paths.download, events, cancel);
  if (!failure) failure = unpackAndInstall(job, paths, version);
  if (failure.code != AssetsUpdater::kNoNewVersion) removeLeftovers(paths);
  if (failure)
    events.onError(failure.code, failure.reason);
  else
    events.onSuccess(version);
}

}  // namespace fw
