// What the asset updater's posted events share with the updater, on every platform: the
// delegate, the last error and whether a run is under way. Private to the updater's sources.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "framework/net/asset_updater.h"

namespace fw {

// Everything but cancel is main-thread only; cancel is read by the desktop build's worker.
struct AssetsUpdaterShared {
  AssetsUpdaterDelegate* delegate = nullptr;
  std::string lastError;
  bool alive = true;
  bool updating = false;
  std::atomic<bool> cancel{false};
};

// Tells the delegate (later, from the main-thread queue) that a check came while a run was
// under way; the running update still ends with its own event.
void postBusy(const std::shared_ptr<AssetsUpdaterShared>& shared);

}  // namespace fw
