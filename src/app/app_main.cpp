// Start-up, the two main loops and shutdown.
#include "app/app_main.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

#include "app/app_delegate.h"
#include "app/asset_location.h"
#include "app/command_line.h"
#include "app/entry_hook.h"
#include "app/game_config.h"
#include "app/opened_command.h"
#include "framework/audio/audio_setup.h"
#include "framework/headless/headless_driver.h"
#include "framework/headless/script_runner.h"
#include "framework/net/net_runtime.h"
#include "framework/render/backend.h"
#include "framework/runtime/application.h"
#include "framework/runtime/config.h"
#include "framework/runtime/director.h"
#include "framework/runtime/file_utils.h"
#include "framework/store/settings_store.h"
#include "lifecycle/update_source.h"
#include "play/register_screens.h"
#include "screens/register_screens.h"
#include "services/desktop_host.h"
#include "services/native_utils.h"

#ifdef __EMSCRIPTEN__
#include "app/page_web.h"
#endif

namespace app {
namespace {

// Frames longer than this (a debugger stop, a suspended laptop) count as this long.
constexpr double kMaxFrameSeconds = 0.25;

using BackendPtr = std::unique_ptr<fw::Backend>;

int badArguments(std::ostream& err, const std::string& reason) {
  err << "quiltopia: " << reason << '\n' << usageText();
  return kExitBadArguments;
}

// Going to the background is a quiet moment: the store folds its log back into the file. Added
// once per process, however many runs it holds. A screen change asks the store's worker to fold
// the log in too, and the end of every frame lets the worker use the disk until the next flush,
// so no flush during a play waits for the copy or for the worker.
void checkpointStoreInBackground() {
  static const bool added = [] {
    fw::Application::addBackgroundHook([] { fw::SettingsStore::getInstance()->checkpoint(); });
    return true;
  }();
  (void)added;
  fw::Director* director = fw::Director::getInstance();
  director->setSceneChangeHook([] { fw::SettingsStore::getInstance()->requestCheckpoint(); });
  director->setFrameEndHook([] { fw::SettingsStore::getInstance()->quietMoment(); });
}

// Services that must be set before the application launches; *seed receives the random seed.
bool setUpPlatform(const Options& options, unsigned* seed, std::ostream& err) {
  // Headless runs never touch an audio device: the silent engine logs what would have played,
  // and its state does not depend on real time.
  if (options.headless) fw::selectAudioBackend(fw::AudioBackend::Silent);
  auto* files = fw::FileUtils::getInstance();
  files->setAssetRoot(options.assets.empty() ? defaultAssetRoot() : options.assets);
  std::string dataDir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
  files->setWritablePath(dataDir);
  if (!options.config.empty()) {
    std::string error;
    if (!fw::Config::getInstance()->loadFile(options.config, &error)) {
      badArguments(err, "--config " + options.config + ": " + error);
      return false;
    }
  }
  fw::SettingsStore::getInstance()->open(files->getWritablePath());
  checkpointStoreInBackground();
  // Headless runs are repeatable unless a seed says otherwise; windowed runs vary.
  *seed = options.seed ? *options.seed : (options.headless ? 0u : static_cast<unsigned>(std::time(nullptr)));
  fw::Director::getInstance()->setDesignResolution(options.frameWidth, options.frameHeight);
  return true;
}

bool createBackend(const Options& options, BackendPtr* backend, std::ostream& err) {
  fw::BackendOptions backendOptions;
  backendOptions.headless = options.headless;
  backendOptions.frameWidth = options.frameWidth;
  backendOptions.frameHeight = options.frameHeight;
  *backend = fw::Backend::create(backendOptions);
  if (*backend) return true;
  err << "quiltopia: cannot start the renderer: " << fw::Backend::creationError() << '\n';
  return false;
}

// Sleeps until `frames` script frames' worth of real time has passed since `start`.
void holdToWallClock(std::chrono::steady_clock::time_point start, unsigned long long frames) {
  const std::chrono::duration<double> due(static_cast<double>(frames) * fw::HeadlessDriver::kFrameTime);
  std::this_thread::sleep_until(start + due);
}

void attachFrameHooks(fw::HeadlessDriver& driver, BackendPtr& backend, ScriptPacing pacing) {
  fw::Backend* b = backend.get();
  const bool paced = pacing == ScriptPacing::WallClock;
  const auto start = std::chrono::steady_clock::now();
  driver.setFrameHooks(
      [b, paced] {
        // Unpaced headless frames run far ahead of real time: each waits for the network work
        // in flight to end (within its own timeouts), so a script sees the servers' answers at
        // the same frame on any machine.
        if (!paced) fw::waitForNetworkWork();
        b->pumpEvents();
        b->beginFrame();
      },
      [b, &driver, paced, start] {
        b->endFrame();
        // The driver counts this frame once the hook returns.
        if (paced) holdToWallClock(start, driver.framesRun() + 1);
      });
}

// Opens the script (a file or standard input) and runs it.
int runScript(const Options& options, const RunHooks& hooks, BackendPtr& backend, const DesktopHost* host,
              std::ostream& out, std::ostream& err, bool* quit) {
  const ScriptPacing pacing = hooks.pacing;
  std::ifstream file;
  std::istream* in = &std::cin;
  if (options.script != "-") {
    file.open(options.script);
    if (!file) return badArguments(err, "cannot read the script " + options.script);
    in = &file;
  }
  fw::HeadlessDriver driver;
  attachFrameHooks(driver, backend, pacing);
  // The first frame puts the launched scene on stage, so the script starts on a running scene.
  driver.step(1);
  fw::ScriptRunner runner(driver, out);
  runner.addJsonCommand("opened", [host] { return openedJson(fw::Application::getInstance(), host); });
  for (const auto& [name, command] : hooks.scriptCommands) runner.addJsonCommand(name, command);
  int result = runner.run(*in);
  *quit = runner.quitRequested() || options.headless;
  if (result != fw::ScriptRunner::kExitOk) {
    err << "quiltopia: " << options.script << ": " << runner.error() << '\n';
    return kExitBadScript;
  }
  return kExitOk;
}

// Real time: a frame every animation interval until the window closes or the game ends.
void runWindow(BackendPtr& backend) {
  using Clock = std::chrono::steady_clock;
  fw::Director* director = fw::Director::getInstance();
  Clock::time_point last = Clock::now();
  while (!director->isEnded() && backend->pumpEvents()) {
    Clock::time_point now = Clock::now();
    double elapsed = std::chrono::duration<double>(now - last).count();
    double interval = director->getAnimationInterval();
    if (elapsed < interval) {
      std::this_thread::sleep_for(std::chrono::duration<double>(interval - elapsed));
      continue;
    }
    last = now;
    if (!director->isAnimating()) continue;
    backend->beginFrame();
    director->mainLoop(static_cast<float>(std::min(elapsed, kMaxFrameSeconds)));
    backend->endFrame();
  }
}

// Every way out (the quit command, a script's end, the window's close button, the game ending
// itself) comes here before runApp returns: workers are stopped and joined first, so none is
// still running when exit tears the libraries down.
void shutDown(BackendPtr& backend) {
  lifecycle::releaseAssetsUpdater();
  fw::stopNetworkWorkers();
  fw::Director::getInstance()->purge();
  NativeUtils::setHost(nullptr);
  backend.reset();
  auto* store = fw::SettingsStore::getInstance();
  store->flush();
  store->close();
}

}  // namespace

int runApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const RunHooks& hooks) {
  Options options;
  std::string reason;
  tellFrameworkTheGame();
  fw::startNetworking();  // on the main thread, before any network worker exists
  if (!parseCommandLine(args, &options, &reason)) return badArguments(err, reason);
  if (options.help || options.version) {
    out << (options.help ? helpText() : versionText());
    return kExitOk;
  }
  if (!checkOptionPaths(options, &reason)) return badArguments(err, reason);
  unsigned seed = 0;
  if (!setUpPlatform(options, &seed, err)) return kExitBadArguments;
  BackendPtr backend;
  if (!createBackend(options, &backend, err)) return kExitFailure;

  // This machine is the host shell: it gives the device identifier and records (and, in a
  // window, shows) what the game shares.
  auto host = std::make_shared<DesktopHost>();
  NativeUtils::setHost(host);

  // The host shell's entry hook: its log line, then the game's application object, which seeds
  // the random generator at launch.
  screens::registerScreens();
  play::registerScreens();
  AppDelegate* application = app::enterNativePart();
  application->setRandomSeed(seed);
  application->setHeadless(options.headless);
  if (!options.lang.empty()) application->setLanguageOverride(options.lang);
  if (!application->applicationDidFinishLaunching()) {
    err << "quiltopia: the application failed to launch\n";
    shutDown(backend);
    return kExitFailure;
  }

  int result = kExitOk;
  bool quit = false;
  if (!options.script.empty()) result = runScript(options, hooks, backend, host.get(), out, err, &quit);
#ifdef __EMSCRIPTEN__
  // The page's frames come from the browser from now on; this call never returns.
  if (result == kExitOk && !quit) runPage(std::move(backend), std::move(host));
#endif
  if (result == kExitOk && !quit) runWindow(backend);
  if (hooks.afterRun) hooks.afterRun();
  shutDown(backend);
  return result;
}

}  // namespace app
