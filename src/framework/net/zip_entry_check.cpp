// Zip entry name rules: no empty names, no NUL or control characters, no backslashes, no
// absolute paths or drive letters, and no empty, "." or ".." components.
#include "framework/net/zip_entry_check.h"

#include <cctype>

namespace fw {
namespace {

constexpr size_t kMaxNameBytes = 1024;
constexpr size_t kMaxComponentBytes = 255;

std::string characterProblem(const std::string& name) {
  for (unsigned char c : name) {
    if (c == 0) return "name contains a NUL byte";
    if (c < 0x20 || c == 0x7f) return "name contains a control character";
    if (c == '\\') return "name contains a backslash";
  }
  return {};
}

std::string componentProblem(const std::string& component) {
  if (component.empty()) return "name has an empty component";
  if (component == "." || component == "..") return "name has a '" + component + "' component";
  if (component.size() > kMaxComponentBytes) return "name component too long";
  return {};
}

}  // namespace

std::string zipEntryNameProblem(const std::string& name) {
  if (name.empty()) return "empty name";
  if (name.size() > kMaxNameBytes) return "name too long";
  if (std::string problem = characterProblem(name); !problem.empty()) return problem;
  if (name[0] == '/') return "absolute path";
  if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':')
    return "drive letter";
  // A directory entry ends in one '/'; the rest splits into components.
  std::string path = name.back() == '/' ? name.substr(0, name.size() - 1) : name;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    std::string problem = componentProblem(path.substr(start, slash - start));
    if (!problem.empty()) return problem;
    if (slash == std::string::npos) return {};
    start = slash + 1;
  }
}

}  // namespace fw
