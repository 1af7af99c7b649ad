// The icon file-name rule.
#include "services/swapline_icon_name.h"

namespace swapline {
namespace {

bool isNameByte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}

}  // namespace

std::string safeIconFileName(std::string_view raw) {
  const std::size_t cut = raw.find_last_of("/\\");
  const std::string_view name = cut == std::string_view::npos ? raw : raw.substr(cut + 1);
  if (name.empty() || name.size() > kIconNameWidth || name.front() == '.') return {};
  if (name.find("..") != std::string_view::npos) return {};
  for (unsigned char c : name) {
    if (!isNameByte(c)) return {};
  }
  return std::string(name);
}

std::string iconFilePath(const std::string& folder, std::string_view fileName) {
  const std::string name = safeIconFileName(fileName);
  // Only a name the rule keeps unchanged: a path-like name never reaches here unreduced.
  if (name.empty() || name != fileName || folder.empty()) return {};
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace swapline
