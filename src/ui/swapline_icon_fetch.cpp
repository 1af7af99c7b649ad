// Partner icon folder and downloads.
#include "ui/swapline_icon_fetch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "framework/net/http_client.h"
#include "framework/net/http_request.h"
#include "framework/net/http_response.h"
#include "framework/render/image_io.h"
#include "framework/runtime/config.h"
#include "framework/runtime/file_utils.h"
#include "services/swapline_form.h"
#include "services/swapline_http_transport.h"
#include "services/swapline_icon_name.h"

namespace ui {

namespace {
constexpr const char* kIconFolderName = "swapline_icon";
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
  fw::HttpRequest* request = fw::HttpRequest::create();
  request->setUrl(swaplineIconUrl(fileName));
  request->setMethod(fw::HttpRequest::Method::Get);
  request->setTag(fileName);
  request->setMaxBodyBytes(kIconDownloadLimit);
  request->setConnectTimeout(SwaplineHttpTransport::configuredSeconds(
      "swapline.connect_timeout", SwaplineHttpTransport::kDefaultConnectTimeout));
  request->setTotalTimeout(SwaplineHttpTransport::configuredSeconds(
      "swapline.timeout", SwaplineHttpTransport::kDefaultTotalTimeout));
  request->setCallback([path, done = std::move(done)](fw::HttpClient*, fw::HttpResponse* response) {
    const bool saved =
        !path.empty() && response->isSucceeded() && saveDownloadedIcon(response->getBody(), path);
    done(saved ? path : std::string());
  });
  if (path.empty()) {
    // Not a usable name: nothing is fetched.
    done(std::string());
    return nullptr;
  }
  fw::HttpClient::getInstance()->send(request);
  return request;
}

}  // namespace ui
