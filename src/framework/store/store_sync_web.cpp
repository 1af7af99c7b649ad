#include "framework/store/store_sync_web.h"

#include <emscripten/emscripten.h>

#include "framework/store/settings_store.h"

// The state lives on Module so the page (and its tests) can see whether a copy is pending.
// clang-format off
EM_JS(void, quiltopia_start_store_sync, (), {
  var sync = Module.quiltopiaStoreSync || (Module.quiltopiaStoreSync = {running: false, again: false, copies: 0});
  if (sync.running) { sync.again = true; return; }
  sync.running = true;
  var copy = function() {
    FS.syncfs(false, function(error) {
      if (error) console.warn("quiltopia: the store could not be copied to IndexedDB: " + error);
      if (sync.again) { sync.again = false; copy(); return; }
      sync.running = false;
      sync.copies++;
    });
  };
  copy();
});

EM_JS(int, quiltopia_store_sync_pending, (), {
  var sync = Module.quiltopiaStoreSync;
  return sync && sync.running ? 1 : 0;
});
// clang-format on

namespace fw {
namespace {
long long g_writesCopied = 0;
}  // namespace

void syncStoreFolder() {
  g_writesCopied = SettingsStore::getInstance()->writeCount();
  quiltopia_start_store_sync();
}

void syncStoreFolderAfterFlushes() {
  if (SettingsStore::getInstance()->writeCount() != g_writesCopied) syncStoreFolder();
}

bool storeSyncPending() {
  return quiltopia_store_sync_pending() != 0;
}

bool storeFolderSynced() {
  return !storeSyncPending() && SettingsStore::getInstance()->writeCount() == g_writesCopied;
}

}  // namespace fw
