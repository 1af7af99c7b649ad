// A game process that opens the play screen directly on one stage, as the stage selection will:
// the records over a data folder, the build's catalogue, the stage selected, then GameScene.
//
//   play_runner --data-dir DIR [--assets DIR] [--lang en|ko|ja] [--world ORDER] [--stage ORDER]
//               [--fresh] [--script FILE] [--window]
//               [--strokes N --seed S [--paced]]   play N random strokes; after each event that
//                                                  saved the play, print "saved K STATE"
//               [--dump]                           print the restored board and clock, then end
//
// Headless unless --window. Exit 0, 2 on bad arguments, 3 on a bad script line, 1 when the stage
// cannot be selected.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/manager/tool_manager.h"
#include "framework/audio/audio_setup.h"
#include "framework/headless/headless_driver.h"
#include "framework/headless/script_runner.h"
#include "framework/render/backend.h"
#include "framework/runtime/director.h"
#include "framework/store/settings_store.h"
#include "play/game_scene.h"
#include "play/register_screens.h"
#include "play_session.h"
#include "random_strokes.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "screens/register_screens.h"

namespace {

struct Options {
  std::string dataDir;
  std::string assets = playtest::assetDir();
  std::string lang = "en";
  unsigned world = 0;
  unsigned stage = 0;
  bool fresh = false;
  std::string script;
  bool window = false;
  int strokes = 0;
  unsigned seed = 1;
  bool paced = false;
  bool dump = false;
};

bool parse(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--data-dir") {
      if (!value(&o->dataDir)) return false;
    } else if (a == "--assets") {
      if (!value(&o->assets)) return false;
    } else if (a == "--lang") {
      if (!value(&o->lang)) return false;
    } else if (a == "--world" || a == "--stage" || a == "--strokes" || a == "--seed") {
      if (!value(&v)) return false;
      const unsigned n = static_cast<unsigned>(std::stoul(v));
      if (a == "--world") o->world = n;
      if (a == "--stage") o->stage = n;
      if (a == "--strokes") o->strokes = static_cast<int>(n);
      if (a == "--seed") o->seed = n;
    } else if (a == "--script") {
      if (!value(&o->script)) return false;
    } else if (a == "--fresh") {
      o->fresh = true;
    } else if (a == "--window") {
      o->window = true;
    } else if (a == "--paced") {
      o->paced = true;
    } else if (a == "--dump") {
      o->dump = true;
    } else {
      return false;
    }
  }
  return !o->dataDir.empty();
}

_e_gameLanguageType languageOf(const std::string& code) {
  if (code == "ko") return GAME_LANGUAGE_TYPE_KOREAN;
  if (code == "ja") return GAME_LANGUAGE_TYPE_JAPANESE;
  return GAME_LANGUAGE_TYPE_ENGLISH;
}

void printDump(GameScene* game) {
  const _s_quiltPlayDataUser* play = GameData::getInstance()->getCurrentPlayUserData();
  const std::vector<int> marks = playtest::boardMarks(game);
  std::cout << "remaining " << game->getRemainingSeconds() << "\n";
  std::cout << "state "
            << playtest::stateText(play->cellStatus, static_cast<int>(marks.size()),
                                   1800 - game->getRemainingSeconds())
            << "\n";
  bool same = true;
  for (std::size_t i = 0; i < marks.size(); ++i) same = same && marks[i] == play->cellStatus[i];
  std::cout << "marks " << (same ? "match" : "differ") << "\n";
}

int runWindow(fw::Backend* backend) {
  fw::Director* director = fw::Director::getInstance();
  auto last = std::chrono::steady_clock::now();
  while (!director->isEnded() && backend->pumpEvents()) {
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(now - last).count();
    if (elapsed < 1.0 / 60) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      continue;
    }
    last = now;
    backend->beginFrame();
    director->mainLoop(static_cast<float>(elapsed > 0.25 ? 0.25 : elapsed));
    backend->endFrame();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, &options)) {
    std::cerr << "usage: play_runner --data-dir DIR [options]\n";
    return 2;
  }
  if (!options.window) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  fw::selectAudioBackend(fw::AudioBackend::Silent);
  playtest::setUpFiles(options.assets, options.dataDir);
  fw::Director::getInstance()->setDesignResolution(720, 1280);
  fw::BackendOptions backendOptions;
  backendOptions.headless = !options.window;
  backendOptions.frameWidth = 720;
  backendOptions.frameHeight = 1280;
  backendOptions.title = "Quiltopia play";
  std::unique_ptr<fw::Backend> backend = fw::Backend::create(backendOptions);
  SettingData::getInstance()->setLanguageType(languageOf(options.lang));
  playtest::loadCatalogue();
  if (!playtest::selectWorldStage(options.world, options.stage, options.fresh)) {
    std::cerr << "play_runner: no stage " << options.stage << " in world " << options.world << "\n";
    return 1;
  }
  screens::registerScreens();
  play::registerScreens();
  fw::Director::getInstance()->runWithScene(GameScene::scene());

  fw::HeadlessDriver driver;
  if (backend) {
    fw::Backend* b = backend.get();
    driver.setFrameHooks(
        [b] {
          b->pumpEvents();
          b->beginFrame();
        },
        [b] { b->endFrame(); });
  }
  driver.step(1);
  int result = 0;
  if (options.dump) {
    if (GameScene* game = playtest::runningGameScene()) printDump(game);
  } else if (options.strokes > 0) {
    playtest::playRandomStrokes(driver, options.strokes, options.seed, options.paced, std::cout);
  } else if (!options.script.empty()) {
    std::ifstream in(options.script);
    fw::ScriptRunner runner(driver, std::cout);
    result = runner.run(in);
    if (result != 0) std::cerr << "play_runner: " << runner.error() << "\n";
  }
  if (options.window && backend) runWindow(backend.get());
  if (options.dump) {
    // A look only: leave without the director's teardown touching the store.
    std::cout.flush();
    std::_Exit(0);
  }
  fw::Director::getInstance()->purge();
  backend.reset();
  fw::SettingsStore::getInstance()->flush();
  fw::SettingsStore::getInstance()->close();
  return result;
}
