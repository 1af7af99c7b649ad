// The build-default configuration: every key the framework and the game read from Config.
#pragma once

#include <map>
#include <string>

namespace fw {

// Key -> default value. Defined in config_defaults.cpp, the one place addresses, keys and
// identifiers are fixed in the build.
const std::map<std::string, std::string>& configDefaults();

}  // namespace fw
