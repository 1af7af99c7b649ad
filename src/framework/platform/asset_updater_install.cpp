// Staged-tree install: plan every move, check the destinations, then rename beneath folder
// descriptors that never follow a link.
#include "framework/platform/asset_updater_install.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

namespace fw {
namespace fs = std::filesystem;
namespace {

struct Move {
  fs::path from, to;
  fs::path rel;  // to, relative to the storage folder
  bool folder;
};

// Every entry under staging, folders before their contents (the iterator walks pre-order).
bool planMoves(const fs::path& staging, const fs::path& storage, std::vector<Move>& moves,
               std::string& error) {
  std::error_code ec;
  for (fs::recursive_directory_iterator it(staging, ec), end; !ec && it != end; it.increment(ec)) {
    auto status = it->symlink_status(ec);
    if (ec) break;
    if (!fs::is_directory(status) && !fs::is_regular_file(status)) {
      error = "unexpected file type in staging: " + it->path().string();
      return false;
    }
    fs::path rel = fs::relative(it->path(), staging);
    moves.push_back({it->path(), storage / rel, rel, fs::is_directory(status)});
  }
  if (ec) error = "cannot read staging folder: " + ec.message();
  return !ec;
}

// A destination folder must be a real folder (a link could lead outside storage); a file must not
// land where a folder is.
bool checkDestination(const Move& move, std::string& error) {
  std::error_code ec;
  auto status = fs::symlink_status(move.to, ec);
  if (!fs::exists(status)) return true;
  if (move.folder && !fs::is_directory(status)) {
    error = move.to.string() + " is in the way of a folder";
    return false;
  }
  if (!move.folder && fs::is_directory(status)) {
    error = move.to.string() + " is a folder in the way of a file";
    return false;
  }
  return true;
}

// An open file descriptor, closed with its owner.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

// The folder rel under root, opened one component at a time without following links: a folder
// replaced by a link (even after the checks) makes this fail rather than lead elsewhere.
Fd openFolderBeneath(const Fd& root, const fs::path& rel) {
  Fd folder(::fcntl(root.get(), F_DUPFD_CLOEXEC, 0));
  for (const fs::path& part : rel) {
    if (!folder.ok()) break;
    folder = Fd(::openat(folder.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }
  return folder;
}

// Creates the folder or moves the file to rel under root; errno is set on failure.
bool moveBeneath(const Fd& root, const Move& move) {
  Fd parent = openFolderBeneath(root, move.rel.parent_path());
  if (!parent.ok()) return false;
  const std::string leaf = move.rel.filename().string();
  if (!move.folder) return ::renameat(AT_FDCWD, move.from.c_str(), parent.get(), leaf.c_str()) == 0;
  if (::mkdirat(parent.get(), leaf.c_str(), 0755) == 0) return true;
  // An existing folder is fine; a link in its place is not.
  if (errno != EEXIST) return false;
  return Fd(::openat(parent.get(), leaf.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)).ok();
}

}  // namespace

bool installStagedTree(const std::string& staging, const std::string& storage, std::string& error,
                       const std::function<void()>& afterChecks) {
  std::vector<Move> moves;
  if (!planMoves(staging, storage, moves, error)) return false;
  for (const Move& move : moves) {
    if (!checkDestination(move, error)) return false;
  }
  if (afterChecks) afterChecks();
  Fd root(::open(storage.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!root.ok()) {
    error = "cannot open " + storage + ": " + std::strerror(errno);
    return false;
  }
  std::set<fs::path> touched{fs::path()};
  for (const Move& move : moves) {
    if (!moveBeneath(root, move)) {
      error = "cannot move " + move.to.string() + " into place: " + std::strerror(errno);
      return false;
    }
    if (!move.folder) touched.insert(move.rel.parent_path());
  }
  // The renames reach the disk with their folders.
  for (const auto& rel : touched) {
    Fd folder = openFolderBeneath(root, rel);
    if (folder.ok()) ::fsync(folder.get());
  }
  return true;
}

}  // namespace fw
