#include "framework/net/asset_updater_steps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "framework/net/asset_updater.h"
#include "framework/net/asset_updater_install.h"

namespace fw {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kMaxVersionLength = 128;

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

}  // namespace

UpdatePaths::UpdatePaths(const std::string& storageDir) {
  storage = fs::path(storageDir).lexically_normal();
  if (storage.filename().empty()) storage = storage.parent_path();
  download = storage.string() + ".download";
  staging = storage.string() + ".staging";
}

void removeUpdateLeftovers(const UpdatePaths& paths) {
  std::error_code ec;
  fs::remove_all(paths.download, ec);
  fs::remove_all(paths.staging, ec);
  fs::remove_all(installBackupPath(paths.staging.string()), ec);
}

std::string usableInstalledVersion(const UpdateJob& job) {
  std::string reason;
  if (job.installedVersion.empty() || !job.archiveCheck) return job.installedVersion;
  return job.archiveCheck(job.storageDir, reason) ? job.installedVersion : std::string();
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

UpdateFailure unpackAndInstall(const UpdateJob& job, const UpdatePaths& paths, const std::string& version) {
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

UpdateFailure prepareStorage(const UpdatePaths& paths) {
  removeUpdateLeftovers(paths);  // a run killed half-way leaves its download and staging folder
  std::error_code ec;
  fs::create_directories(paths.storage, ec);
  if (!fs::is_directory(paths.storage, ec))
    return {AssetsUpdater::kStorage, "cannot create " + paths.storage.string()};
  return {};
}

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

}  // namespace fw
