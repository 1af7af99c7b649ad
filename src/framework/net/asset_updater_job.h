// The asset updater's worker: one whole update from version check to files in place. It talks to
// the main thread only through the events it posts.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/net/zip_extractor.h"

namespace fw {

struct UpdateJob {
  std::string archiveUrl, versionUrl, storageDir;
  std::string installedVersion;  // read on the main thread
  std::string shadowedDir;       // the folder the storage overlays (packaged assets); empty: none
  std::string caFile;
  unsigned int connectTimeout = 10;
  std::uint64_t maxArchiveBytes = 64ull << 20;
  ZipLimits zipLimits;
  // The files an archive unpacked to must pass it before they are installed; empty: no check.
  std::function<bool(const std::string& folder, std::string& reason)> archiveCheck;
};

// What the worker reports; each is called on the worker thread and must hand off to the main
// thread. Exactly one of onError / onSuccess ends every run.
struct UpdateEvents {
  std::function<void(int percent)> onProgress;
  std::function<void(int code, const std::string& reason)> onError;
  std::function<void(const std::string& version)> onSuccess;
};

void runUpdateJob(const UpdateJob& job, const UpdateEvents& events, const std::atomic<bool>& cancel);

// The version in a version reply: the text without surrounding whitespace; empty when it is
// empty, too long or holds anything but printable ASCII.
std::string parseVersionText(const std::string& body);

}  // namespace fw
