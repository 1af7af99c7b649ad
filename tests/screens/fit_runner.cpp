// A headless game process for the text-fit test: the game's own start-up and script run, plus the
// script commands
//   fitcheck [FILE]          every shown label outside its box or the screen (text_fit_check.h)
//   playwithoutstage [FILE]  opens the play screen with no stage selected, as a catalogue without
//                            the stage asked for would, to show its message
//
//   screens_fit_runner [quiltopia arguments...]
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "catalogue/manager/tool_manager.h"
#include "framework/runtime/director.h"
#include "text_fit_check.h"
#include "ui/screen_router.h"

namespace {

std::string playWithoutStage() {
  CToolManager::getInstance()->getQuiltData()->selectWorld(SELECT_TYPE_NONE, 0);
  fw::Scene* play = ui::createScreen(ScreenId::Play);
  if (!play) return "{\"opened\": false}";
  fw::Director::getInstance()->replaceScene(play);
  return "{\"opened\": true}";
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::vector<std::string> args{"--headless"};
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  app::RunHooks hooks;
  hooks.scriptCommands["fitcheck"] = [] {
    return screenstest::checkTextFit(fw::Director::getInstance()->getRunningScene());
  };
  hooks.scriptCommands["playwithoutstage"] = playWithoutStage;
  return app::runApp(args, std::cout, std::cerr, hooks);
}
