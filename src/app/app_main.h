// The executable's body: sets up the platform services from the command line, launches the
// application object and runs it in a window (real time) or headless (script-driven frames).
// A process that embeds the run (a test's game process) can pace the script's frames to the wall
// clock and look at the game after the run, before it shuts down.
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "framework/headless/script_runner.h"

namespace app {

// Exit codes of the executable.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitBadScript = 3;

// How the frames of a --script follow real time.
enum class ScriptPacing {
  Unpaced,    // as fast as they run: quick and repeatable
  WallClock,  // each 1/60 s frame takes at least 1/60 s of real time, for runs that wait on real
              // network timeouts (the splash's update check)
};

struct RunHooks {
  ScriptPacing pacing = ScriptPacing::Unpaced;
  // Called once the script or the window loop has ended (also after a bad script), while the
  // game's objects are still alive; never when the arguments are bad or the launch failed.
  std::function<void()> afterRun;
  // Commands of a test program's own, added to the script runner before the script runs.
  std::map<std::string, fw::ScriptRunner::JsonCommand> scriptCommands;
};

int runApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const RunHooks& hooks = {});

}  // namespace app
