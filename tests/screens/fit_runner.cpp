// A headless game process for the text-fit test: the game's own start-up and script run, plus a
// script command `fitcheck [FILE]` that reports every shown label outside its box or the screen
// (text_fit_check.h).
//
//   screens_fit_runner [quiltopia arguments...]
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "framework/runtime/director.h"
#include "text_fit_check.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::vector<std::string> args{"--headless"};
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  app::RunHooks hooks;
  hooks.scriptCommands["fitcheck"] = [] {
    return screenstest::checkTextFit(fw::Director::getInstance()->getRunningScene());
  };
  return app::runApp(args, std::cout, std::cerr, hooks);
}
