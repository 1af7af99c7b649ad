// The asset updater: fetches a version text, and when it differs from the version installed
// last, downloads a zip archive and unpacks it into the storage folder. The work runs on a
// worker thread; the delegate hears, on the main thread, progress and then exactly one
// onSuccess (a new version was installed) or onError (no new version, or any failure) per
// checkUpdate(). A failed update leaves the installed files as they were.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "framework/net/zip_extractor.h"

namespace fw {

struct AssetsUpdaterShared;

class AssetsUpdaterDelegate {
 public:
  virtual ~AssetsUpdaterDelegate() = default;
  virtual void onError(int code) = 0;
  virtual void onProgress(int percent) = 0;
  virtual void onSuccess() = 0;
};

class AssetsUpdater {
 public:
  // The codes onError receives.
  enum ErrorCode : int {
    kNoNewVersion = 1,  // the server's version is the one installed
    kNetwork = 2,       // a request failed (connect, TLS, timeout, status) or the reply was unusable
    kBadArchive = 3,    // the archive is not a zip, is damaged, too large or holds a refused entry
    kStorage = 4,       // the files could not be written or moved into place
    kBusy = 5,          // checkUpdate() while an update was still running
  };

  // The settings-store key holding the version installed last.
  static constexpr const char* kVersionKey = "fw.updater.version";
  // The file in the storage folder that an install writes its version to, with its files.
  static constexpr const char* kVersionFileName = ".installed-version";

  AssetsUpdater(const std::string& archiveUrl, const std::string& versionUrl, const std::string& storageDir);
  // Stops a running update (its delegate hears nothing more) and waits for the worker.
  ~AssetsUpdater();
  AssetsUpdater(const AssetsUpdater&) = delete;
  AssetsUpdater& operator=(const AssetsUpdater&) = delete;

  // Not owned; may be changed or cleared at any time, even while an update runs.
  void setDelegate(AssetsUpdaterDelegate* delegate);
  AssetsUpdaterDelegate* getDelegate() const;
  // Seconds allowed to connect (including the TLS handshake); also how long a stalled download
  // may stay silent.
  void setConnectionTimeout(unsigned int seconds);
  unsigned int getConnectionTimeout() const { return connectTimeout_; }
  // A check of the files an archive unpacked to, given their folder: false (with a reason) refuses
  // the archive, which then ends in onError(kBadArchive) with the installed files and version kept.
  // The installed files get the same check before each run: files that fail it do not count as
  // installed, so even the same version is fetched again. Runs on the worker thread.
  using ArchiveCheck = std::function<bool(const std::string& folder, std::string& reason)>;
  void setArchiveCheck(ArchiveCheck check) { archiveCheck_ = std::move(check); }
  // Caps on what the archive may be and unpack to.
  void setMaxArchiveBytes(std::uint64_t bytes) { maxArchiveBytes_ = bytes; }
  void setZipLimits(const ZipLimits& limits) { zipLimits_ = limits; }

  // Main thread. Starts the update without blocking.
  void checkUpdate();
  bool isUpdating() const;
  // The version installed last ("" before the first successful update): the one the storage
  // folder's version file names (written with the files), else the store's.
  std::string getInstalledVersion() const;
  // The folder the storage overlays (the packaged assets): an archive that would put a folder
  // where it has a file, or a file where it has a folder, is refused.
  void setShadowedFolder(const std::string& dir) { shadowedDir_ = dir; }
  const std::string& getStorageDir() const { return storageDir_; }
  // Why the last run ended with onError ("" after a success), for diagnostics.
  std::string getLastError() const;

#ifndef __EMSCRIPTEN__
  // Main thread. Blocks until the worker of the last run has ended: every event of that run then
  // waits in the main-thread queue (or has run). Returns at once when no run was started. A run
  // ends within its own timeouts, so the wait is bounded by them.
  void waitForWorker();
#endif

 private:
  std::string archiveUrl_, versionUrl_, storageDir_, shadowedDir_;
  unsigned int connectTimeout_ = 10;
  std::uint64_t maxArchiveBytes_ = 64ull << 20;
  ZipLimits zipLimits_;
  ArchiveCheck archiveCheck_;
  std::shared_ptr<AssetsUpdaterShared> shared_;
  std::thread worker_;
};

}  // namespace fw
