// Who the game is and the configuration it starts with: the one place the game's name, data
// folder, server addresses, keys and store pages are written. A --config FILE overrides any of the
// configuration defaults (tests point the servers at 127.0.0.1 that way).
#pragma once

#include <map>
#include <string>

#include "framework/runtime/application.h"

namespace app {

// Name "Quiltopia" (window title, HTTP user agent "Quiltopia/1"), data folder "quiltopia".
fw::AppIdentity gameIdentity();

// Configuration key -> default value. The app key is a configuration value and is never printed.
const std::map<std::string, std::string>& gameConfigDefaults();

// Tells the framework both: the application identity and the configuration defaults. Runs first,
// before any path, address or window is worked out.
void tellFrameworkTheGame();

}  // namespace app
