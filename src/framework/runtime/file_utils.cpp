// Search-path lookups, whole-file reads and the writable folder.
#include "framework/runtime/file_utils.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "framework/runtime/application.h"

namespace fw {
namespace fs = std::filesystem;
namespace {

std::string withTrailingSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

bool isAbsolute(const std::string& path) {
  return !path.empty() && path[0] == '/';
}

bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// $HOME, else the account's home folder.
const char* homeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* pw = getpwuid(getuid());
  return pw ? pw->pw_dir : nullptr;
}

std::string makeAbsolute(const std::string& dir) {
  std::error_code ec;
  fs::path abs = fs::absolute(dir, ec);
  return ec ? dir : abs.lexically_normal().string();
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  static FileUtils* instance = new FileUtils();
  return instance;
}

void FileUtils::setAssetRoot(const std::string& dir) {
  assetRoot_ = withTrailingSlash(dir);
}

const std::string& FileUtils::getAssetRoot() const {
  return assetRoot_;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  searchPaths_ = paths;
}

const std::vector<std::string>& FileUtils::getSearchPaths() const {
  return searchPaths_;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return {};
  if (isAbsolute(name)) return isRegularFile(name) ? name : std::string();
  for (const auto& searchPath : searchPaths_) {
    std::string base = withTrailingSlash(isAbsolute(searchPath) ? searchPath : assetRoot_ + searchPath);
    std::string candidate = base + name;
    if (isRegularFile(candidate)) return candidate;
  }
  std::string candidate = assetRoot_ + name;
  return isRegularFile(candidate) ? candidate : std::string();
}

std::string FileUtils::getDataFromFile(const std::string& name) const {
  std::string path = fullPathForFilename(name);
  if (path.empty()) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FileUtils::isFileExist(const std::string& name) const {
  return !fullPathForFilename(name).empty();
}

bool FileUtils::createDirectory(const std::string& path) const {
  if (path.empty()) return false;
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

void FileUtils::setWritablePath(const std::string& dir) {
  if (dir.empty()) {
    writablePath_.clear();  // back to the default, worked out on the next read
    return;
  }
  std::string abs = makeAbsolute(dir);
  createDirectory(abs);
  writablePath_ = withTrailingSlash(abs);
}

const std::string& FileUtils::getWritablePath() const {
  if (writablePath_.empty()) {
    std::string dir = defaultWritablePath(std::getenv("XDG_DATA_HOME"), homeFolder());
    createDirectory(dir);
    writablePath_ = dir;
  }
  return writablePath_;
}

std::string FileUtils::defaultWritablePath(const char* xdgDataHome, const char* home) {
  const std::string folder = withTrailingSlash(Application::identity().dataFolder);
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  if (xdgDataHome && isAbsolute(xdgDataHome)) return withTrailingSlash(xdgDataHome) + folder;
  std::string base = (home && *home) ? home : ".";
  return withTrailingSlash(base) + ".local/share/" + folder;
}

}  // namespace fw
