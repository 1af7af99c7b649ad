// The web build keeps the store's folder in the browser's IndexedDB: the page mounts it (IDBFS)
// and loads it before the program starts, and these calls copy the folder back after changes.
// A copy is asynchronous and takes a few milliseconds; copies asked for while one runs merge
// into one more copy after it.
#pragma once

namespace fw {

// Copies the folder to IndexedDB now (or right after the copy in progress).
void syncStoreFolder();
// End of a frame: copies the folder when a flush wrote something since the last copy.
void syncStoreFolderAfterFlushes();
// True while a copy is running or waiting: what the store wrote may not be in IndexedDB yet.
bool storeSyncPending();
// True when everything the store has written is in IndexedDB: no copy pending, and no flush
// since the last copy began.
bool storeFolderSynced();

}  // namespace fw
