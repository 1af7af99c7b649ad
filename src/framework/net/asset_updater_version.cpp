// The version text of an update server's reply, shared by the desktop's worker and the web
// build's main-loop run.
#include <string>

#include "framework/net/asset_updater_job.h"

namespace fw {
namespace {
constexpr std::size_t kMaxVersionLength = 128;
}  // namespace

std::string parseVersionText(const std::string& body) {
  const char* space = " \t\r\n";
  size_t begin = body.find_first_not_of(space);
  if (begin == std::string::npos) return {};
  std::string version = body.substr(begin, body.find_last_not_of(space) - begin + 1);
  if (version.size() > kMaxVersionLength) return {};
  for (unsigned char c : version) {
    if (c < 0x20 || c > 0x7e) return {};
  }
  return version;
}

}  // namespace fw
