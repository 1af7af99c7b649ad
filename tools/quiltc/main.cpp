// quiltc: compiles, dumps, checks, grades and solves the puzzle catalogue file.
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"

namespace {

#ifndef QUILTC_GAME_FONT
#define QUILTC_GAME_FONT ""
#endif

const char kUsage[] =
    "usage: quiltc build SOURCE_DIR -o FILE.grd [--font FONT | --no-font]   compile puzzle sources\n"
    "       quiltc import FILE.non -o FILE.quilt  a clue file as a one-stage world source\n"
    "       quiltc dump FILE.grd                  the catalogue as JSON\n"
    "       quiltc check FILE.grd [--font FONT | --no-font]\n"
    "                                             load it as the game does, review its pictures and\n"
    "                                             names, report the climb figures\n"
    "       quiltc climb FILE.grd                 the climb figures alone (exit 1 when one is missed)\n"
    "       quiltc solve [--table] FILE.grd       line-solve and grade every stage, then the grade\n"
    "                                             table of every world (--table: the table alone)\n"
    "       quiltc sheet FILE.grd -o SHEET.png    contact sheet of every picture with its grade\n"
    "\n"
    "build and check refuse names with characters the game font cannot draw; the font is the one\n"
    "the build makes (" QUILTC_GAME_FONT
    ") unless --font names another.\n"
    "\n"
    "A grade is 'P<passes> <depth>'. Passes: sweeps that solve every row and then every column once\n"
    "with full line enumeration, up to the one that completes the grid. Depth: the shallowest line\n"
    "deduction whose fixpoint completes it: overlap (runs pushed fully left and fully right; cells\n"
    "the same run covers in both are filled, cells in the same gap in both are empty), ranges\n"
    "(also empty: cells no run reaches from inside its range without crossing an empty cell) or\n"
    "enumeration (every placement of the runs). Score: passes + 4 for ranges, + 8 for enumeration.\n";

int usage(const std::string& reason) {
  std::fprintf(stderr, "quiltc: %s\n%s", reason.c_str(), kUsage);
  return 2;
}

struct Arguments {
  std::vector<std::string> files;
  std::string output;
  std::string font = QUILTC_GAME_FONT;
  bool table = false;
};

// Splits the words after the command into files and options; false (with the reason) on a bad one.
bool parseArguments(const std::vector<std::string>& words, Arguments* args, std::string* reason) {
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const bool hasValue = i + 1 < words.size();
    if ((word == "-o" || word == "--font") && !hasValue) {
      *reason = word + " needs a value";
      return false;
    }
    if (word == "-o") {
      args->output = words[++i];
    } else if (word == "--font") {
      args->font = words[++i];
    } else if (word == "--no-font") {
      args->font.clear();
    } else if (word == "--table") {
      args->table = true;
    } else if (!word.empty() && word[0] == '-') {
      *reason = "unknown option '" + word + "'";
      return false;
    } else {
      args->files.push_back(word);
    }
  }
  return true;
}

int run(const std::string& command, const Arguments& a) {
  if (a.files.size() != 1) return usage("'" + command + "' needs exactly one file");
  const std::string& file = a.files[0];
  const bool needsOutput = command == "build" || command == "sheet" || command == "import";
  if (needsOutput != !a.output.empty())
    return usage(needsOutput ? "'" + command + "' needs -o FILE" : "-o is only for build, import and sheet");
  if (command == "build") return quiltc::buildCommand(file, a.output, a.font, stdout, stderr);
  if (command == "import") return quiltc::importCommand(file, a.output, stdout, stderr);
  if (command == "sheet") return quiltc::sheetCommand(file, a.output, stdout, stderr);
  if (command == "dump") return quiltc::dumpCommand(file, stdout, stderr);
  if (command == "check") return quiltc::checkCommand(file, a.font, stdout, stderr);
  if (command == "climb") return quiltc::climbCommand(file, stdout, stderr);
  if (command == "solve") return quiltc::solveCommand(file, a.table, stdout, stderr);
  return usage("unknown command '" + command + "'");
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.empty()) return usage("no command");
  if (words[0] == "help" || words[0] == "--help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  Arguments args;
  std::string reason;
  if (!parseArguments({words.begin() + 1, words.end()}, &args, &reason)) return usage(reason);
  return run(words[0], args);
}
