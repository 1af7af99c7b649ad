// Static calls into the host shell: the device identifier and the share sheet. With no host
// shell installed (or a host without the method) the calls return none and do nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/host_shell.h"

class NativeUtils {
 public:
  // The device identifier (at most 255 characters kept), or none.
  static std::optional<std::string> getAndroidId();
  // Asks the host to share text with the image file at imagePath.
  static void shareData(const char* text, const char* imagePath);

  // The host shell the calls go to; none by default. The application installs the desktop host.
  static void setHost(std::shared_ptr<HostShell> host);
  static HostShell* host();
};
