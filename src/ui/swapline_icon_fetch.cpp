// Partner icon folder and downloads.
#include "ui/swapline_icon_fetch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>

#include "framework/net/http_client.h"
#include "framework/net/http_request.h"
#include "framework/net/http_response.h"
#include "framework/render/image_io.h"
#include "framework/render/image_probe.h"
#include "framework/runtime/config.h"
#include "framework/runtime/file_utils.h"
#include "services/swapline_form.h"
#include "services/swapline_http_transport.h"
#include "services/swapline_icon_name.h"

namespace ui {

namespace {
constexpr const char* kIconFolderName = "swapline_icon";

// Icons refused as too large (the download over its cap, or a picture over the side limit): the
// service would send the same bytes again, so they are not asked for again this session. Main
// thread only.
std::set<std::string>& iconsRefusedAsTooLarge() {
  static std::set<std::string> names;
  return names;
}

bool refusedAsTooLarge(const fw::HttpResponse& response) {
  if (response.isTruncated()) return true;
  if (!response.isSucceeded()) return false;
  const std::optional<fw::ImageHeaderSize> size = fw::probeImageSize(response.getBody());
  return size && (size->width > kIconMaxSide || size->height > kIconMaxSide);
}
}  // namespace

std::string swaplineIconFolder() {
  const std::string folder = fw::FileUtils::getInstance()->getWritablePath() + kIconFolderName;
  // Owner only: the folder holds files written from downloads.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  std::error_code ec;
  return std::filesystem::is_directory(folder, ec) ? folder : std::string();
}

std::string swaplineIconUrl(const std::string& fileName) {
  return fw::Config::getInstance()->get("swapline.icon_host") + "/Icon/" +
         swapline::pathSegmentEncode(fileName);
}

bool saveDownloadedIcon(const std::string& bytes, const std::string& path) {
  SDL_Surface* picture = fw::decodeImage(bytes, kIconMaxSide);
  if (!picture) return false;
  const std::string side = path + ".part" + std::to_string(::getpid());
  const bool saved = fw::saveSurfacePng(picture, side);
  SDL_FreeSurface(picture);
  std::error_code ec;
  if (saved) std::filesystem::rename(side, path, ec);
  if (!saved || ec) {
    std::filesystem::remove(side, ec);
    return false;
  }
  return true;
}

fw::HttpRequest* fetchSwaplineIcon(const std::string& fileName, const std::string& folder,
                                   std::function<void(const std::string& path)> done) {
  const std::string path = swapline::iconFilePath(folder, fileName);
  if (path.empty() || iconsRefusedAsTooLarge().count(fileName)) {
    // Not a usable name, or refused already: nothing is fetched.
    done(std::string());
    return nullptr;
  }
  fw::HttpRequest* request = fw::HttpRequest::create();
  request->setUrl(swaplineIconUrl(fileName));
  request->setMethod(fw::HttpRequest::Method::Get);
  request->setTag(fileName);
  request->setMaxBodyBytes(kIconDownloadLimit);
  request->setConnectTimeout(SwaplineHttpTransport::configuredSeconds(
      "swapline.connect_timeout", SwaplineHttpTransport::kDefaultConnectTimeout));
  request->setTotalTimeout(SwaplineHttpTransport::configuredSeconds(
      "swapline.timeout", SwaplineHttpTransport::kDefaultTotalTimeout));
  request->setCallback([fileName, path, done = std::move(done)](fw::HttpClient*, fw::HttpResponse* response) {
    if (refusedAsTooLarge(*response)) iconsRefusedAsTooLarge().insert(fileName);
    const bool saved = response->isSucceeded() && saveDownloadedIcon(response->getBody(), path);
    done(saved ? path : std::string());
  });
  fw::HttpClient::getInstance()->send(request);
  return request;
}

}  // namespace ui
