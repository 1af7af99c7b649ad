// A headless game process for the end-to-end tests: the game's own start-up and script run
// (app::runApp with --headless and the other arguments as given), plus two test-only flags:
//   --realtime      each script frame takes at least 1/60 s of real time, so the splash's waits
//                   on real network timeouts line up with the script's waits
//   --report FILE   after the run, where quilt2.grd was found, the world count, whether the game
//                   ended and the file search paths, as key=value lines
//
//   screens_game_runner [--realtime] [--report FILE] [quiltopia arguments...]
//
// Exit codes are the game's: 0 after the script (or when the game ends), 2 on bad arguments, 3 on a
// bad script line; 1 when the report cannot be written.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "catalogue/manager/tool_manager.h"
#include "framework/runtime/director.h"
#include "framework/runtime/file_utils.h"

namespace {

struct RunnerOptions {
  bool realtime = false;
  std::string report;
  std::vector<std::string> gameArgs{"--headless"};
};

bool parseRunnerOptions(int argc, char** argv, RunnerOptions* options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--realtime") {
      options->realtime = true;
    } else if (arg == "--report") {
      if (i + 1 >= argc) return false;
      options->report = argv[++i];
    } else {
      options->gameArgs.push_back(arg);
    }
  }
  return true;
}

bool writeReport(const std::string& path) {
  std::ofstream out(path);
  auto* files = fw::FileUtils::getInstance();
  out << "catalogue=" << files->fullPathForFilename("quilt2.grd") << "\n";
  out << "worlds=" << CToolManager::getInstance()->getQuiltData()->getWorldCount() << "\n";
  out << "ended=" << (fw::Director::getInstance()->isEnded() ? 1 : 0) << "\n";
  for (const std::string& search : files->getSearchPaths()) out << "search=" << search << "\n";
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  RunnerOptions options;
  if (!parseRunnerOptions(argc, argv, &options)) {
    std::cerr << "screens_game_runner: --report needs a file\n";
    return app::kExitBadArguments;
  }
  app::RunHooks hooks;
  if (options.realtime) hooks.pacing = app::ScriptPacing::WallClock;
  bool reported = true;
  if (!options.report.empty()) hooks.afterRun = [&] { reported = writeReport(options.report); };
  const int result = app::runApp(options.gameArgs, std::cout, std::cerr, hooks);
  if (!reported) {
    std::cerr << "screens_game_runner: cannot write the report " << options.report << "\n";
    if (result == app::kExitOk) return app::kExitFailure;
  }
  return result;
}
