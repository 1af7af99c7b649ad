// A headless game process that opens the shop at once, for the shop's script, restart and kill
// tests and its screenshots. It sets the platform up as the game does (silent audio, offscreen
// renderer, the store in the data folder, the asset search paths, the game language), registers
// the screens, runs the shop and then the script.
//
//   screens_shop_runner --data-dir DIR --assets DIR --lang en|ko|ja --script FILE [--from world|stage]
//
// --from sets the kind of screen last left, which the shop's back button returns to. Exit codes:
// 0 after the script, 2 on bad arguments, 3 on a bad script line.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "framework/audio/audio_setup.h"
#include "framework/headless/headless_driver.h"
#include "framework/headless/script_runner.h"
#include "framework/render/backend.h"
#include "framework/runtime/director.h"
#include "framework/runtime/file_utils.h"
#include "framework/store/settings_store.h"
#include "records/game_data.h"
#include "records/setting_data.h"
#include "screens/logic/app_start_rules.h"
#include "screens/register_screens.h"
#include "screens/shop_scene.h"

namespace {

struct Options {
  std::string dataDir, assets, script, lang = "en", from;
};

bool parse(int argc, char** argv, Options* options) {
  std::map<std::string, std::string*> flags = {{"--data-dir", &options->dataDir},
                                               {"--assets", &options->assets},
                                               {"--script", &options->script},
                                               {"--lang", &options->lang},
                                               {"--from", &options->from}};
  for (int i = 1; i + 1 < argc; i += 2) {
    auto it = flags.find(argv[i]);
    if (it == flags.end()) return false;
    *it->second = argv[i + 1];
  }
  return argc % 2 == 1 && !options->dataDir.empty() && !options->assets.empty() && !options->script.empty();
}

_e_gameLanguageType languageOf(const std::string& code) {
  if (code == "ko") return GAME_LANGUAGE_TYPE_KOREAN;
  if (code == "ja") return GAME_LANGUAGE_TYPE_JAPANESE;
  return GAME_LANGUAGE_TYPE_ENGLISH;
}

_e_sceneType sceneOf(const std::string& from) {
  if (from == "world") return SCENE_TYPE_WORLD;
  if (from == "stage") return SCENE_TYPE_STAGE;
  return SCENE_TYPE_NONE;
}

int runScript(const std::string& path, fw::Backend* backend) {
  std::ifstream in(path);
  if (!in) return 2;
  fw::HeadlessDriver driver;
  driver.setFrameHooks([backend] { backend->beginFrame(); }, [backend] { backend->endFrame(); });
  driver.step(1);
  fw::ScriptRunner runner(driver, std::cout);
  const int result = runner.run(in);
  if (result != fw::ScriptRunner::kExitOk) std::cerr << "screens_shop_runner: " << runner.error() << "\n";
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, &options)) {
    std::cerr
        << "usage: screens_shop_runner --data-dir DIR --assets DIR --script FILE [--lang L] [--from S]\n";
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  fw::selectAudioBackend(fw::AudioBackend::Silent);
  fw::FileUtils* files = fw::FileUtils::getInstance();
  files->setAssetRoot(options.assets);
  files->setWritablePath(options.dataDir);
  files->setSearchPaths(screens::launchSearchPaths());
  fw::SettingsStore::getInstance()->open(options.dataDir);
  fw::Director::getInstance()->setDesignResolution(720, 1280);
  fw::BackendOptions backendOptions;
  backendOptions.headless = true;
  std::unique_ptr<fw::Backend> backend = fw::Backend::create(backendOptions);
  if (!backend) {
    std::cerr << "screens_shop_runner: no renderer: " << fw::Backend::creationError() << "\n";
    return 1;
  }
  SettingData::getInstance()->setLanguageType(languageOf(options.lang));
  GameData::getInstance()->setPrevSceneType(sceneOf(options.from));
  screens::registerScreens();
  fw::Director::getInstance()->runWithScene(ShopScene::scene());
  const int result = runScript(options.script, backend.get());
  fw::Director::getInstance()->purge();
  backend.reset();
  fw::SettingsStore::getInstance()->close();
  return result;
}
