// The host shell of a desktop run. getAndroidId gives a random identifier made once and kept in
// the data folder ("device_id"); shareData keeps each share in a list and, in a windowed run,
// opens the image with the desktop's viewer (xdg-open). A headless run only records.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/host_shell.h"

class DesktopHost : public HostShell {
 public:
  struct Share {
    std::string text;
    std::string imagePath;
  };

  // dataDir: the folder holding "device_id"; empty means the writable path at the time of the call.
  explicit DesktopHost(std::string dataDir = {});

  bool callStatic(const std::string& name, const std::string& signature, const std::vector<std::string>& args,
                  std::optional<std::string>* result) override;

  // The kept identifier; a missing or unusable file gets a new one (16 hex digits).
  std::string deviceId();
  void share(const std::string& text, const std::string& imagePath);
  const std::vector<Share>& shares() const { return shares_; }

 private:
  std::string deviceIdPath() const;

  std::string dataDir_;
  std::optional<std::string> cachedId_;
  std::vector<Share> shares_;
};
