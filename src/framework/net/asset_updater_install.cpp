// Staged-tree install: plan every move, check the destinations, then rename beneath folder
// descriptors that never follow a link, keeping each replaced file until every move succeeded.
#include "framework/net/asset_updater_install.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// Every entry under staging.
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

// A destination folder must be a real folder or free (a link could lead outside storage); a
// regular file in its place is replaced, like a folder in the place of a file.
bool checkDestination(const Move& move, std::string& error) {
  std::error_code ec;
  auto status = fs::symlink_status(move.to, ec);
  if (!fs::exists(status)) return true;
  if (move.folder && !fs::is_directory(status) && !fs::is_regular_file(status)) {
    error = move.to.string() + " is in the way of a folder";
    return false;
  }
  if (!move.folder && !fs::is_directory(status) && !fs::is_regular_file(status) && !fs::is_symlink(status)) {
    error = move.to.string() + " is in the way of a file";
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

// Applies the moves one at a time and remembers each, so a failed move can put back the files
// and folders as they were before the first one.
class Installer {
 public:
  Installer(Fd root, Fd backup) : root_(std::move(root)), backup_(std::move(backup)) {}

  // Creates the folder or moves the file to its place; errno is set on failure.
  bool apply(const Move& move) {
    Fd parent = openFolderBeneath(root_, move.rel.parent_path());
    if (!parent.ok()) return false;
    const std::string leaf = move.rel.filename().string();
    return move.folder ? makeFolder(move, parent, leaf) : moveFile(move, parent, leaf);
  }

  // Undoes every applied move, newest first: replaced files come back, added ones go.
  void undo() {
    for (auto it = done_.rbegin(); it != done_.rend(); ++it) {
      Fd parent = openFolderBeneath(root_, it->rel.parent_path());
      const std::string leaf = it->rel.filename().string();
      if (it->folder) {
        ::unlinkat(parent.get(), leaf.c_str(), AT_REMOVEDIR);
        if (!it->backup.empty()) ::renameat(backup_.get(), it->backup.c_str(), parent.get(), leaf.c_str());
      } else {
        // Unlinked first: a folder that stood in the file's place cannot be renamed over it.
        ::unlinkat(parent.get(), leaf.c_str(), 0);
        if (!it->backup.empty()) ::renameat(backup_.get(), it->backup.c_str(), parent.get(), leaf.c_str());
      }
    }
    done_.clear();
  }

 private:
  struct Done {
    fs::path rel;
    bool folder;
    std::string backup;  // the replaced file's name in the backup folder; empty when none
  };

  bool makeFolder(const Move& move, const Fd& parent, const std::string& leaf) {
    if (::mkdirat(parent.get(), leaf.c_str(), 0755) == 0) {
      done_.push_back({move.rel, true, {}});
      return true;
    }
    if (errno != EEXIST) return false;
    // An existing folder is fine; a link in its place is not; a plain file goes to the backup.
    struct stat st;
    if (::fstatat(parent.get(), leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (S_ISDIR(st.st_mode))
      return Fd(::openat(parent.get(), leaf.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)).ok();
    if (!S_ISREG(st.st_mode)) {
      errno = ENOTDIR;
      return false;
    }
    std::string backup = std::to_string(done_.size());
    if (::renameat(parent.get(), leaf.c_str(), backup_.get(), backup.c_str()) != 0) return false;
    if (::mkdirat(parent.get(), leaf.c_str(), 0755) != 0) {
      int saved = errno;
      ::renameat(backup_.get(), backup.c_str(), parent.get(), leaf.c_str());
      errno = saved;
      return false;
    }
    done_.push_back({move.rel, true, backup});
    return true;
  }

  // The file in the way is kept in the backup folder (a hard link, so the place is never empty;
  // moved there where links are not supported) until the install has succeeded.
  bool moveFile(const Move& move, const Fd& parent, const std::string& leaf) {
    std::string backup;
    struct stat st;
    if (::fstatat(parent.get(), leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      backup = std::to_string(done_.size());
      if (::linkat(parent.get(), leaf.c_str(), backup_.get(), backup.c_str(), 0) != 0 &&
          ::renameat(parent.get(), leaf.c_str(), backup_.get(), backup.c_str()) != 0)
        return false;
    } else if (errno != ENOENT) {
      return false;
    }
    if (::renameat(AT_FDCWD, move.from.c_str(), parent.get(), leaf.c_str()) != 0) {
      int saved = errno;
      if (!backup.empty()) ::renameat(backup_.get(), backup.c_str(), parent.get(), leaf.c_str());
      errno = saved;
      return false;
    }
    done_.push_back({move.rel, false, backup});
    return true;
  }

  Fd root_, backup_;
  std::vector<Done> done_;
};

// A fresh, empty folder for the files an install replaces.
Fd makeBackupFolder(const fs::path& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
  if (::mkdir(path.c_str(), 0700) != 0) return Fd(-1);
  return Fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

bool moveAll(const std::vector<Move>& moves, Installer& installer, std::set<fs::path>& touched,
             std::string& error) {
  for (const Move& move : moves) {
    if (!installer.apply(move)) {
      error = "cannot move " + move.to.string() + " into place: " + std::strerror(errno);
      installer.undo();
      return false;
    }
    if (!move.folder) touched.insert(move.rel.parent_path());
  }
  return true;
}

}  // namespace

bool checkShadowedKinds(const std::string& staging, const std::string& shadowed, std::string& error) {
  std::vector<Move> moves;
  if (!planMoves(staging, shadowed, moves, error)) return false;
  std::error_code ec;
  for (const Move& move : moves) {
    auto status = fs::status(move.to, ec);  // the packaged tree may be reached through links
    if (!fs::exists(status)) continue;
    if (move.folder != fs::is_directory(status)) {
      error =
          "archive entry " + move.rel.string() +
          (move.folder ? " is a folder where the game has a file" : " is a file where the game has a folder");
      return false;
    }
  }
  return true;
}

std::string installBackupPath(const std::string& staging) {
  return staging + ".previous";
}

bool installStagedTree(const std::string& staging, const std::string& storage, std::string& error,
                       const std::function<void()>& afterChecks) {
  std::vector<Move> moves;
  if (!planMoves(staging, storage, moves, error)) return false;
  // Sorted, so folders still come before their contents and the order does not depend on the disk.
  std::sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.rel < b.rel; });
  for (const Move& move : moves) {
    if (!checkDestination(move, error)) return false;
  }
  if (afterChecks) afterChecks();
  Fd root(::open(storage.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  Fd backup = makeBackupFolder(installBackupPath(staging));
  if (!root.ok() || !backup.ok()) {
    error = "cannot prepare the install into " + storage + ": " + std::strerror(errno);
    return false;
  }
  Installer installer(std::move(root), std::move(backup));
  std::set<fs::path> touched{fs::path()};
  bool moved = moveAll(moves, installer, touched, error);
  std::error_code ec;
  fs::remove_all(installBackupPath(staging), ec);
  if (!moved) return false;
  // The renames reach the disk with their folders.
  Fd storageFolder(::open(storage.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  for (const auto& rel : touched) {
    Fd folder = openFolderBeneath(storageFolder, rel);
    if (folder.ok()) ::fsync(folder.get());
  }
  return true;
}

}  // namespace fw
