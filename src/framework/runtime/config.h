// Configuration: addresses and identifiers with defaults the application supplies, overridable
// by a file of `key = value` lines (--config FILE).
#pragma once

#include <map>
#include <string>

namespace fw {

class Config {
 public:
  static Config* getInstance();

  // Reads key = value lines ('#' comments, blank lines ignored). False with a reason when a line
  // is malformed or longer than 4096 bytes, the file is larger than 1 MiB or cannot be read; keys
  // read before the fault stay applied.
  // The reason names the file and line but never repeats a value (values may be keys).
  bool loadFile(const std::string& path, std::string* error = nullptr);

  // The application's defaults (it tells them once at start-up); replaces earlier defaults.
  void setDefaults(std::map<std::string, std::string> defaults);

  // The value of key: a loaded value, else the application's default, else def.
  std::string get(const std::string& key, const std::string& def = {}) const;
  void set(const std::string& key, const std::string& value);

  // True when key has a loaded value or a default.
  bool has(const std::string& key) const;
  // Drops every loaded or set value; only the defaults remain.
  void reset();

 private:
  Config();
  std::map<std::string, std::string> values_;
  std::map<std::string, std::string> defaults_;
};

}  // namespace fw
