// Build defaults of the configuration. A `--config FILE` of `key = value` lines overrides any of
// them (tests point the servers at 127.0.0.1 that way). Values here are placeholders for the
// services the game talks to; the app key is a configuration value and is never printed.
#include "framework/platform/config_defaults.h"

#include <cstdio>

namespace fw {
namespace {

std::map<std::string, std::string> buildDefaults() {
  std::map<std::string, std::string> d = {
      // Data update server.
      {"update.base_url", "https://update.quiltopia.example"},
      {"update.version_path", "/quiltopia/version.php"},
      {"update.archive_path", "/quiltopia/quilt2.zip"},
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
      // Game services: one leaderboard per grid size.
      {"gamecenter.leaderboard5x5", "leaderboard5x5"},
      {"gamecenter.leaderboard10x10", "leaderboard10x10"},
      {"gamecenter.leaderboard15x15", "leaderboard15x15"},
      {"gamecenter.leaderboard20x20", "leaderboard20x20"},
  };
  // Game services: achievements 0..25.
  for (int i = 0; i < 26; ++i) {
    char key[40], id[40];
    std::snprintf(key, sizeof key, "gamecenter.achievement.%d", i);
    std::snprintf(id, sizeof id, "quiltopia_achievement_%02d", i);
    d[key] = id;
  }
  return d;
}

}  // namespace

const std::map<std::string, std::string>& configDefaults() {
  static const std::map<std::string, std::string> defaults = buildDefaults();
  return defaults;
}

}  // namespace fw
