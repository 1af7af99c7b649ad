#include "framework/store/log_keeping_vfs.h"

#include <sqlite3.h>

#include <atomic>

namespace fw {
namespace {

// The shared-memory lock slot of read-lock 0 in SQLite's WAL locking (slots: 0 write, 1
// checkpoint, 2 recover, 3 + i read-lock i; see SQLite's documentation of the WAL file format).
constexpr int kReadLockZero = 3;

// Each open file: our header, then the default VFS's own file object.
struct KeepingFile {
  sqlite3_file base;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* real(sqlite3_file* f) {
  return reinterpret_cast<KeepingFile*>(f)->real();
}

int keepClose(sqlite3_file* f) {
  return real(f)->pMethods->xClose(real(f));
}
int keepRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
  return real(f)->pMethods->xRead(real(f), buf, n, at);
}
std::atomic<int> writeFault{SQLITE_OK};

int keepWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
  if (int fault = writeFault.load(std::memory_order_relaxed)) return fault;
  return real(f)->pMethods->xWrite(real(f), buf, n, at);
}
int keepTruncate(sqlite3_file* f, sqlite3_int64 size) {
  if (int fault = writeFault.load(std::memory_order_relaxed)) return fault;
  return real(f)->pMethods->xTruncate(real(f), size);
}
int keepSync(sqlite3_file* f, int flags) {
  if (int fault = writeFault.load(std::memory_order_relaxed)) return fault;
  return real(f)->pMethods->xSync(real(f), flags);
}
int keepFileSize(sqlite3_file* f, sqlite3_int64* size) {
  return real(f)->pMethods->xFileSize(real(f), size);
}
int keepLock(sqlite3_file* f, int level) {
  return real(f)->pMethods->xLock(real(f), level);
}
int keepUnlock(sqlite3_file* f, int level) {
  return real(f)->pMethods->xUnlock(real(f), level);
}
int keepCheckReservedLock(sqlite3_file* f, int* out) {
  return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int keepFileControl(sqlite3_file* f, int op, void* arg) {
  return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int keepSectorSize(sqlite3_file* f) {
  return real(f)->pMethods->xSectorSize(real(f));
}
int keepDeviceCharacteristics(sqlite3_file* f) {
  return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int keepShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
// The one change: shared read-lock 0 is never granted.
int keepShmLock(sqlite3_file* f, int offset, int n, int flags) {
  if (offset == kReadLockZero && n == 1 && flags == (SQLITE_SHM_LOCK | SQLITE_SHM_SHARED)) return SQLITE_BUSY;
  return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void keepShmBarrier(sqlite3_file* f) {
  real(f)->pMethods->xShmBarrier(real(f));
}
int keepShmUnmap(sqlite3_file* f, int deleteFlag) {
  return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int keepFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
  return real(f)->pMethods->xFetch(real(f), at, n, out);
}
int keepUnfetch(sqlite3_file* f, sqlite3_int64 at, void* page) {
  return real(f)->pMethods->xUnfetch(real(f), at, page);
}

const sqlite3_io_methods kKeepingMethods = {
    3,
    keepClose,
    keepRead,
    keepWrite,
    keepTruncate,
    keepSync,
    keepFileSize,
    keepLock,
    keepUnlock,
    keepCheckReservedLock,
    keepFileControl,
    keepSectorSize,
    keepDeviceCharacteristics,
    keepShmMap,
    keepShmLock,
    keepShmBarrier,
    keepShmUnmap,
    keepFetch,
    keepUnfetch,
};

sqlite3_vfs* defaultVfs = nullptr;
sqlite3_vfs keepingVfs;

int keepOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  sqlite3_file* inner = real(f);
  int rc = defaultVfs->xOpen(defaultVfs, name, inner, flags, outFlags);
  // A file whose open failed has no methods, so SQLite does not close it.
  f->pMethods = rc == SQLITE_OK && inner->pMethods ? &kKeepingMethods : nullptr;
  return rc;
}

// Only files of version 3 methods (the default VFS on this system) can be wrapped whole.
bool registerKeepingVfs() {
  defaultVfs = sqlite3_vfs_find(nullptr);
  if (defaultVfs == nullptr || defaultVfs->iVersion < 3) return false;
  // Everything but opening is the default VFS's own, called with a copy of its settings.
  keepingVfs = *defaultVfs;
  keepingVfs.zName = "quiltopia-log-keeping";
  keepingVfs.pNext = nullptr;
  keepingVfs.szOsFile = static_cast<int>(sizeof(KeepingFile)) + defaultVfs->szOsFile;
  keepingVfs.xOpen = keepOpen;
  return sqlite3_vfs_register(&keepingVfs, 0) == SQLITE_OK;
}

}  // namespace

const char* logKeepingVfsName() {
  static const bool registered = registerKeepingVfs();
  return registered ? keepingVfs.zName : nullptr;
}

void setLogKeepingWriteFault(int code) {
  writeFault.store(code, std::memory_order_relaxed);
}

}  // namespace fw
