// quiltc: compiles, dumps, checks, grades and solves the puzzle catalogue file.
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"

namespace {

const char kUsage[] =
    "usage: quiltc build SOURCE_DIR -o FILE.grd   compile puzzle sources\n"
    "       quiltc dump FILE.grd                  the catalogue as JSON\n"
    "       quiltc check FILE.grd                 load it as the game does, review its pictures,\n"
    "                                             report the climb figures\n"
    "       quiltc climb FILE.grd                 the climb figures alone (exit 1 when one is missed)\n"
    "       quiltc solve [--table] FILE.grd       line-solve and grade every stage, then the grade\n"
    "                                             table of every world (--table: the table alone)\n"
    "       quiltc sheet FILE.grd -o SHEET.png    contact sheet of every picture with its grade\n"
    "\n"
    "A grade is 'P<passes> <depth>'. Passes: sweeps that solve every row and then every column once\n"
    "with full line enumeration, up to the one that completes the grid. Depth: the shallowest line\n"
    "deduction whose fixpoint completes it: overlap (runs pushed fully left and fully right; cells\n"
    "the same run covers in both are filled, cells in the same gap in both are empty), ranges\n"
    "(also empty: cells no run reaches from inside its range without crossing an empty cell) or\n"
    "enumeration (every placement of the runs). Score: passes + 4 for ranges, + 8 for enumeration.\n";

int usage(const char* reason) {
  std::fprintf(stderr, "quiltc: %s\n%s", reason, kUsage);
  return 2;
}

int oneFileCommand(const std::string& command, const std::vector<std::string>& args) {
  if (command == "solve" && args.size() == 3 && args[1] == "--table")
    return quiltc::solveCommand(args[2], true, stdout, stderr);
  if (args.size() != 2) return usage(("'" + command + "' needs exactly one file").c_str());
  if (command == "dump") return quiltc::dumpCommand(args[1], stdout, stderr);
  if (command == "check") return quiltc::checkCommand(args[1], stdout, stderr);
  if (command == "climb") return quiltc::climbCommand(args[1], stdout, stderr);
  return quiltc::solveCommand(args[1], false, stdout, stderr);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage("no command");
  const std::string& command = args[0];
  if (command == "help" || command == "--help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  const bool withOutput = args.size() == 4 && args[2] == "-o";
  if (command == "build")
    return withOutput ? quiltc::buildCommand(args[1], args[3], stdout, stderr)
                      : usage("build needs SOURCE_DIR -o FILE");
  if (command == "sheet")
    return withOutput ? quiltc::sheetCommand(args[1], args[3], stdout, stderr)
                      : usage("sheet needs FILE.grd -o SHEET.png");
  if (command != "dump" && command != "check" && command != "climb" && command != "solve") {
    return usage(("unknown command '" + command + "'").c_str());
  }
  return oneFileCommand(command, args);
}
