// The game's command line:
//   quiltopia [--help] [--version] [--headless] [--data-dir DIR] [--assets DIR] [--lang en|ko|ja]
//             [--frame WxH] [--config FILE] [--script FILE|-] [--seed N]
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  bool help = false;
  bool version = false;
  std::string dataDir;  // empty: the default writable folder
  std::string assets;   // empty: the build's asset folder
  std::string lang;     // empty: the device language
  int frameWidth = 720, frameHeight = 1280;
  std::string config;
  std::string script;  // "-" reads standard input
  std::optional<unsigned> seed;
};

// False with a one-line reason when the arguments are bad.
bool parseCommandLine(const std::vector<std::string>& args, Options* options, std::string* reason);
const char* usageText();
// The usage line and what every option does, for --help.
std::string helpText();
// "quiltopia VERSION", for --version.
std::string versionText();
// False with a one-line reason when a path the options name is unusable: a script or
// configuration that is not a readable file, an asset folder that holds no pictures.
bool checkOptionPaths(const Options& options, std::string* reason);

// $XDG_DATA_HOME/<data folder>, else $HOME/.local/share/<data folder>, with the application
// identity's data folder (tellFrameworkTheGame() sets it).
std::string defaultDataDir();

}  // namespace app
