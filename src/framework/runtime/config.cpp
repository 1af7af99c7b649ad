// Configuration lookups and the `key = value` file reader.
#include "framework/runtime/config.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace fw {
namespace {

// Far above any real configuration (a few dozen short lines).
constexpr std::size_t kMaxFileBytes = 1u << 20;
constexpr std::size_t kMaxLineBytes = 4096;

std::string trim(const std::string& s) {
  const char* space = " \t\r\n";
  size_t begin = s.find_first_not_of(space);
  if (begin == std::string::npos) return {};
  size_t end = s.find_last_not_of(space);
  return s.substr(begin, end - begin + 1);
}

bool isValidKey(const std::string& key) {
  if (key.empty()) return false;
  for (unsigned char c : key) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
              c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// Parses one line. Returns false with a reason for a malformed line; blank and comment lines
// leave key empty.
bool parseLine(std::string line, std::string& key, std::string& value, std::string& reason) {
  key.clear();
  line = trim(line);
  if (line.empty() || line[0] == '#') return true;
  size_t eq = line.find('=');
  if (eq == std::string::npos) {
    reason = "expected 'key = value'";
    return false;
  }
  key = trim(line.substr(0, eq));
  value = trim(line.substr(eq + 1));
  if (!isValidKey(key)) {
    reason = "bad key (letters, digits, '.', '_', '-' only)";
    key.clear();
    return false;
  }
  return true;
}

// The whole file, read with a bound: a device or pipe named by mistake (/dev/zero) would otherwise
// be read without end.
bool readBounded(std::ifstream& in, std::string& text, std::string& reason) {
  text.assign(kMaxFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) reason = "cannot read the file";
  if (text.size() > kMaxFileBytes)
    reason = "larger than " + std::to_string(kMaxFileBytes) + " bytes, not a configuration file";
  return reason.empty();
}

}  // namespace

Config* Config::getInstance() {
  static Config* instance = new Config();
  return instance;
}

Config::Config() = default;

bool Config::loadFile(const std::string& path, std::string* error) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    // A folder opens as a stream that reads nothing: it would load as an empty file.
    if (error) *error = path + ": is a folder, not a file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot read the file";
    return false;
  }
  std::string text, reason;
  if (!readBounded(in, text, reason)) {
    if (error) *error = path + ": " + reason;
    return false;
  }
  std::istringstream lines(text);
  std::string line, key, value;
  for (int lineNo = 1; std::getline(lines, line); ++lineNo) {
    if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // UTF-8 BOM
    if (line.size() > kMaxLineBytes) reason = "line longer than " + std::to_string(kMaxLineBytes) + " bytes";
    if (line.size() > kMaxLineBytes || !parseLine(line, key, value, reason)) {
      if (error) *error = path + ":" + std::to_string(lineNo) + ": " + reason;
      return false;
    }
    if (!key.empty()) values_[key] = value;
  }
  return true;
}

void Config::setDefaults(std::map<std::string, std::string> defaults) {
  defaults_ = std::move(defaults);
}

std::string Config::get(const std::string& key, const std::string& def) const {
  if (auto it = values_.find(key); it != values_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return def;
}

void Config::set(const std::string& key, const std::string& value) {
  values_[key] = value;
}

bool Config::has(const std::string& key) const {
  return values_.count(key) != 0 || defaults_.count(key) != 0;
}

void Config::reset() {
  values_.clear();
}

}  // namespace fw
