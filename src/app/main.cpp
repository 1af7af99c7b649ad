// quiltopia: the game executable. Everything happens in app::runApp.
#include <iostream>
#include <string>
#include <vector>

#include "app/app_main.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return app::runApp(args, std::cout, std::cerr);
}
