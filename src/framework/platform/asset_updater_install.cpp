// Staged-tree install: plan every move, check the destinations, then rename.
#include "framework/platform/asset_updater_install.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

namespace fw {
namespace fs = std::filesystem;
namespace {

struct Move {
  fs::path from, to;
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
    moves.push_back({it->path(), storage / fs::relative(it->path(), staging), fs::is_directory(status)});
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

void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool installStagedTree(const std::string& staging, const std::string& storage, std::string& error) {
  std::vector<Move> moves;
  if (!planMoves(staging, storage, moves, error)) return false;
  for (const Move& move : moves) {
    if (!checkDestination(move, error)) return false;
  }
  std::set<fs::path> touched{storage};
  std::error_code ec;
  for (const Move& move : moves) {
    if (move.folder) {
      fs::create_directory(move.to, ec);
    } else {
      fs::rename(move.from, move.to, ec);
      touched.insert(move.to.parent_path());
    }
    if (ec) {
      error = "cannot move " + move.to.string() + " into place: " + ec.message();
      return false;
    }
  }
  // The renames reach the disk with their folders.
  for (const auto& folder : touched) syncFolder(folder);
  return true;
}

}  // namespace fw
