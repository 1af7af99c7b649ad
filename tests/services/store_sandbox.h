// A settings store of its own for each test: a fresh folder opened as the store, the writable
// path pointed at it, and a restart that closes and reopens the store from its file.
#pragma once

#include <string>

#include "framework/runtime/config.h"
#include "framework/runtime/file_utils.h"
#include "framework/store/settings_store.h"
#include "support/temp_dir.h"

class StoreSandbox {
 public:
  StoreSandbox() : folder_("store"), dir_(folder_.path()) {
    fw::SettingsStore::getInstance()->open(dir_);
    fw::FileUtils::getInstance()->setWritablePath(dir_);
  }
  ~StoreSandbox() {
    fw::SettingsStore::getInstance()->close();
    fw::Config::getInstance()->reset();
  }
  StoreSandbox(const StoreSandbox&) = delete;
  StoreSandbox& operator=(const StoreSandbox&) = delete;

  // Closes and reopens the store: values are read back from its file, as at the next start.
  void restart() {
    fw::SettingsStore::getInstance()->close();
    fw::SettingsStore::getInstance()->open(dir_);
  }

  const std::string& dir() const { return dir_; }
  fw::SettingsStore* store() const { return fw::SettingsStore::getInstance(); }

 private:
  fwtest::TempDir folder_;
  std::string dir_;
};
