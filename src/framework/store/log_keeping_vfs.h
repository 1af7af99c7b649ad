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

}  // namespace fw
