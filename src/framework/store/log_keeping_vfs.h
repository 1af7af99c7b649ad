// An SQLite VFS over the system's default one for a WAL writer that must never start the log over
// itself. A write transaction starts the log over (and syncs the new log's header) when its read
// began on a log that a checkpoint had copied whole: SQLite's readers then take shared read-lock
// 0, which says "the log is not needed". This VFS answers that one request as busy, as it would be
// if another program held the lock, so the connection reads through the log and its commits
// append to it. Everything else goes to the default VFS unchanged, and files stay shared with
// connections of other VFSes (locks and the shared-memory index are the default VFS's own).
#pragma once

namespace fw {

// The name to open connections with; registered on the first call. Null when it cannot be
// registered (then connections use the default VFS).
const char* logKeepingVfsName();

// For tests of a disk that fills up or fails: while code is not SQLITE_OK (0), every write,
// truncate and sync of a file opened through this VFS fails with it. Safe from any thread.
void setLogKeepingWriteFault(int code);

}  // namespace fw
