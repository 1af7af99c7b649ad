// A fresh folder for one test, removed with everything in it when the object goes.
#pragma once

#include <string>

namespace fwtest {

class TempDir {
 public:
  // Under $TMPDIR (else /tmp), named quiltopia-<purpose>-XXXXXX.
  explicit TempDir(const std::string& purpose = "test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Empty when no folder could be made.
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace fwtest
