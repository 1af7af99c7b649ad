// File utilities: search paths, the writable path, whole-file reads.
#pragma once

#include <string>
#include <vector>

namespace fw {

class FileUtils {
 public:
  static FileUtils* getInstance();

  // Folder that relative names are finally tried under (the packaged assets). Ends in '/'.
  void setAssetRoot(const std::string& dir);
  const std::string& getAssetRoot() const;

  // Relative names are tried under each search path in order (a relative search path is taken
  // under the asset root; an absolute one as is), then directly under the asset root.
  void setSearchPaths(const std::vector<std::string>& paths);
  const std::vector<std::string>& getSearchPaths() const;

  // The full path of name along the search paths; an absolute name is returned as is when it
  // exists. Empty when not found. Only regular files are found, never directories.
  std::string fullPathForFilename(const std::string& name) const;

  // The whole file found along the search paths; a missing file reads as zero bytes.
  std::string getDataFromFile(const std::string& name) const;

  bool isFileExist(const std::string& name) const;
  // Creates path and its missing parents. True when path is a directory afterwards.
  bool createDirectory(const std::string& path) const;

  // The writable folder (the --data-dir, created when missing); always ends in '/'. Until set
  // (or after setting ""), it is $XDG_DATA_HOME/<folder>/, else ~/.local/share/<folder>/, with the
  // application identity's data folder.
  void setWritablePath(const std::string& dir);
  const std::string& getWritablePath() const;

  // The default writable folder for the given environment values (either may be null) and the
  // application identity's data folder.
  static std::string defaultWritablePath(const char* xdgDataHome, const char* home);

 private:
  std::string assetRoot_;
  std::vector<std::string> searchPaths_;
  mutable std::string writablePath_;
};

}  // namespace fw
