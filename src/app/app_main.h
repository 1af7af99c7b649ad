// The executable's body: sets up the platform services from the command line, launches the
// application object and runs it in a window (real time) or headless (script-driven frames).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace app {

// Exit codes of the executable.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitBadScript = 3;

int runApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
