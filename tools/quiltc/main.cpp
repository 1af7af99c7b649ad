// quiltc: compiles, dumps, checks and solves the puzzle catalogue file.
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"

namespace {

const char kUsage[] =
    "usage: quiltc build SOURCE_DIR -o FILE.grd   compile puzzle sources\n"
    "       quiltc dump FILE.grd                  the catalogue as JSON\n"
    "       quiltc check FILE.grd                 load it as the game does, review its pictures\n"
    "       quiltc solve FILE.grd                 line-solve every stage\n"
    "       quiltc sheet FILE.grd -o SHEET.png    contact sheet of every picture\n";

int usage(const char* reason) {
  std::fprintf(stderr, "quiltc: %s\n%s", reason, kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage("no command");
  const std::string& command = args[0];
  const bool withOutput = args.size() == 4 && args[2] == "-o";
  if (command == "build")
    return withOutput ? quiltc::buildCommand(args[1], args[3], stdout, stderr)
                      : usage("build needs SOURCE_DIR -o FILE");
  if (command == "sheet")
    return withOutput ? quiltc::sheetCommand(args[1], args[3], stdout, stderr)
                      : usage("sheet needs FILE.grd -o SHEET.png");
  if (command != "dump" && command != "check" && command != "solve") {
    return usage(("unknown command '" + command + "'").c_str());
  }
  if (args.size() != 2) return usage(("'" + command + "' needs exactly one file").c_str());
  if (command == "dump") return quiltc::dumpCommand(args[1], stdout, stderr);
  if (command == "check") return quiltc::checkCommand(args[1], stdout, stderr);
  return quiltc::solveCommand(args[1], stdout, stderr);
}
