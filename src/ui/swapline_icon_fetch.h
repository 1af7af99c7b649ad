// Partner icons of the cross-promotion box: the icon folder (private, in the writable path), the
// file of an icon in it, and the download of a missing icon. A download is capped in size, must
// decode as a PNG or JPEG of a sensible size, and is saved re-encoded as PNG through a side file
// renamed into place, so the folder only ever holds whole pictures the game made itself.
#pragma once

#include <functional>
#include <string>

namespace fw {
class HttpRequest;
}

namespace ui {

inline constexpr std::size_t kIconDownloadLimit = 256 * 1024;
inline constexpr int kIconMaxSide = 256;

// The writable path followed by "swapline_icon", made with owner-only permissions when missing.
// "" when it cannot be made.
std::string swaplineIconFolder();

// The icon's address: the configured icon host, "/Icon/" and the name percent-encoded.
std::string swaplineIconUrl(const std::string& fileName);

// Downloads the icon `fileName` (a name the file-name rule kept) into `folder`; `done` runs on the
// main thread with the saved file's path, or "" when the download, the decoding or the save
// failed. The returned request is already sent; clearing its callback drops the reply. An icon
// refused as too large (bytes or picture) is not fetched again this session (none returned).
fw::HttpRequest* fetchSwaplineIcon(const std::string& fileName, const std::string& folder,
                                   std::function<void(const std::string& path)> done);

// Decodes downloaded icon bytes and saves them as PNG at `path` (side file, then rename).
bool saveDownloadedIcon(const std::string& bytes, const std::string& path);

}  // namespace ui
