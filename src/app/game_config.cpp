// The game's identity and configuration defaults. Game-services identifiers are not here: the
// leaderboard ids default to their names (services) and the achievement ids to their table
// (records), each overridable by its configuration key.
#include "app/game_config.h"

#include "framework/runtime/config.h"
#include "lifecycle/update_source.h"

namespace app {

fw::AppIdentity gameIdentity() {
  fw::AppIdentity identity;
  identity.name = "Quiltopia";
  identity.dataFolder = "quiltopia";
  identity.version = "1";
  return identity;
}

const std::map<std::string, std::string>& gameConfigDefaults() {
  static const std::map<std::string, std::string> defaults = {
      // Data update server; the two paths are written once, beside the code that reads them.
      {lifecycle::kUpdateBaseUrlKey, "https://update.quiltopia.example"},
      {lifecycle::kUpdateVersionPathKey, lifecycle::kDefaultVersionPath},
      {lifecycle::kUpdateArchivePathKey, lifecycle::kDefaultArchivePath},
      // HTTP: a CA bundle file for TLS verification; empty means the system's bundle.
      {"http.ca_file", ""},
      // Cross-promotion service: the request base (port 9696, path /Client/), the game's
      // 11-character app key there, and the host whose /Icon/ path serves the partner icons.
      {"swapline.url", "https://swapline.quiltopia.example:9696/Client/"},
      {"swapline.app_key", "qtp0000demo"},
      {"swapline.icon_host", "https://swapline.quiltopia.example"},
      // Pages the game opens in the browser.
      {"store.url", "https://quiltopia.example/store"},
      {"social.url", "https://quiltopia.example/community"},
  };
  return defaults;
}

void tellFrameworkTheGame() {
  fw::Application::setIdentity(gameIdentity());
  fw::Config::getInstance()->setDefaults(gameConfigDefaults());
}

}  // namespace app
