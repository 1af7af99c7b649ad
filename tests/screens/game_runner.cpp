// A headless game process for the end-to-end tests: it starts the game the way the host does
// (data folder and store, assets, configuration, device frame and language, the view, the entry
// hook and the launch handler), then runs a --script of the headless driver until its end, `quit`
// or the game ending itself. Optionally paces frames to the wall clock and writes a report of
// where the catalogue was found.
//
//   screens_game_runner --data-dir DIR --assets DIR [--config FILE] [--lang CODE] [--frame WxH]
//                       [--seed N] [--script FILE] [--realtime] [--report FILE]
//
// Exit 0 after the script (or when the game ends), 2 on bad arguments or set-up, 3 on a bad line.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "catalogue/tool_manager.h"
#include "framework/platform/audio_setup.h"
#include "framework/platform/config.h"
#include "framework/platform/director.h"
#include "framework/platform/file_utils.h"
#include "framework/platform/settings_store.h"
#include "framework/render/backend.h"
#include "framework/testing/headless_driver.h"
#include "framework/testing/script_runner.h"
#include "screens/app_delegate.h"
#include "screens/entry_hook.h"

namespace {

constexpr int kExitUsage = 2;

struct Options {
  std::map<std::string, std::string> values;
  bool realtime = false;
  std::string get(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
  }
};

bool parseOptions(int argc, char** argv, Options* options, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--realtime") {
      options->realtime = true;
    } else if (arg.rfind("--", 0) == 0 && i + 1 < argc) {
      options->values[arg.substr(2)] = argv[++i];
    } else {
      *error = "unexpected argument " + arg;
      return false;
    }
  }
  if (options->get("data-dir").empty() || options->get("assets").empty()) {
    *error = "--data-dir and --assets are required";
    return false;
  }
  return true;
}

bool parseFrame(const std::string& text, int* width, int* height) {
  if (text.empty()) return true;
  return std::sscanf(text.c_str(), "%dx%d", width, height) == 2 && *width > 0 && *height > 0;
}

void writeReport(const std::string& path) {
  if (path.empty()) return;
  std::ofstream out(path);
  const QuiltData* data = CToolManager::getInstance()->getQuiltData();
  out << "catalogue=" << fw::FileUtils::getInstance()->fullPathForFilename("quilt2.grd") << "\n";
  out << "worlds=" << data->getWorldCount() << "\n";
  out << "ended=" << (fw::Director::getInstance()->isEnded() ? 1 : 0) << "\n";
  for (const std::string& path : fw::FileUtils::getInstance()->getSearchPaths())
    out << "search=" << path << "\n";
}

// Runs the script line by line, stopping early when the game ends itself.
int runScript(std::istream& in, fw::HeadlessDriver& driver) {
  fw::ScriptRunner runner(driver, std::cout);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    std::string reason;
    if (!runner.runLine(line, &reason)) {
      std::cerr << "line " << number << ": " << reason << "\n";
      return fw::ScriptRunner::kExitBadLine;
    }
    if (runner.quitRequested() || fw::Director::getInstance()->isEnded()) break;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Options options;
  std::string error;
  int frameWidth = 720, frameHeight = 1280;
  if (!parseOptions(argc, argv, &options, &error) ||
      !parseFrame(options.get("frame"), &frameWidth, &frameHeight)) {
    std::cerr << "screens_game_runner: " << (error.empty() ? "bad --frame" : error) << "\n";
    return kExitUsage;
  }

  fw::selectAudioBackend(fw::AudioBackend::Silent);
  fw::FileUtils::getInstance()->setAssetRoot(options.get("assets"));
  fw::FileUtils::getInstance()->setWritablePath(options.get("data-dir"));
  fw::SettingsStore::getInstance()->open(fw::FileUtils::getInstance()->getWritablePath());
  if (!options.get("config").empty() && !fw::Config::getInstance()->loadFile(options.get("config"), &error)) {
    std::cerr << "screens_game_runner: " << error << "\n";
    return kExitUsage;
  }

  fw::Director::getInstance()->setDesignResolution(frameWidth, frameHeight);
  fw::BackendOptions view;
  view.headless = true;
  view.frameWidth = frameWidth;
  view.frameHeight = frameHeight;
  std::unique_ptr<fw::Backend> backend = fw::Backend::create(view);
  if (!backend) {
    std::cerr << "screens_game_runner: " << fw::Backend::creationError() << "\n";
    return kExitUsage;
  }

  AppDelegate* app = screens::enterNativePart();
  app->setHeadless(true);
  if (!options.get("lang").empty()) app->setLanguageOverride(options.get("lang"));
  if (!options.get("seed").empty())
    app->setRandomSeed(static_cast<unsigned>(std::stoul(options.get("seed"))));
  app->applicationDidFinishLaunching();

  fw::HeadlessDriver driver;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  driver.setFrameHooks(
      [&] { backend->beginFrame(); },
      [&] {
        backend->endFrame();
        if (options.realtime)
          std::this_thread::sleep_until(start + std::chrono::duration<double>(driver.framesRun() + 1) / 60.0);
      });

  int status = 0;
  const std::string script = options.get("script");
  if (script == "-") {
    status = runScript(std::cin, driver);
  } else if (!script.empty()) {
    std::ifstream in(script);
    if (!in) {
      std::cerr << "screens_game_runner: cannot read " << script << "\n";
      return kExitUsage;
    }
    status = runScript(in, driver);
  }
  writeReport(options.get("report"));
  fw::SettingsStore::getInstance()->close();
  return status;
}
