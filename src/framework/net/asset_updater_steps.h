// The asset updater's steps that need no network, shared by the desktop's worker and the web
// build's main-loop run: the folders beside the storage folder, the version check, unpacking the
// downloaded archive into a staging folder and moving it into place.
#pragma once

#include <filesystem>
#include <string>

#include "framework/net/asset_updater_job.h"

namespace fw {

struct UpdateFailure {
  int code = 0;  // 0: the step succeeded
  std::string reason;
  explicit operator bool() const { return code != 0; }
};

// The storage folder and its two siblings for the download and the staging tree.
struct UpdatePaths {
  std::filesystem::path storage, download, staging;
  explicit UpdatePaths(const std::string& storageDir);
};

void removeUpdateLeftovers(const UpdatePaths& paths);

// The version the storage folder holds, or "" when its files fail the archive check (installed
// before the check refused such files, or damaged since): then even the same version is fetched.
std::string usableInstalledVersion(const UpdateJob& job);

// Writes all of data to fd; false when a write fails.
bool writeAll(int fd, const char* data, std::size_t size);

// A clean storage folder to download beside: the leftovers of a run killed half-way removed.
UpdateFailure prepareStorage(const UpdatePaths& paths);

// Unpacks paths.download into the staging folder, checks it, adds the version file and moves
// everything into the storage folder.
UpdateFailure unpackAndInstall(const UpdateJob& job, const UpdatePaths& paths, const std::string& version);

}  // namespace fw
