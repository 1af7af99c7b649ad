// Command-line parsing and the default data folder.
#include "app/command_line.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/asset_location.h"
#include "framework/runtime/file_utils.h"

#ifndef QUILTOPIA_VERSION
#define QUILTOPIA_VERSION "unknown"
#endif

namespace app {
namespace {

constexpr int kMaxFrameSide = 16384;

bool parseUnsigned(const std::string& text, unsigned* value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *value);
  return !text.empty() && ec == std::errc() && ptr == end;
}

bool parseFrame(const std::string& text, int* width, int* height) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  unsigned w = 0, h = 0;
  if (!parseUnsigned(text.substr(0, x), &w) || !parseUnsigned(text.substr(x + 1), &h)) return false;
  if (w == 0 || h == 0 || w > kMaxFrameSide || h > kMaxFrameSide) return false;
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}

bool fail(std::string* reason, std::string text) {
  *reason = std::move(text);
  return false;
}

// Reads the value of an option that takes one, into *value.
bool takeValue(const std::vector<std::string>& args, std::size_t* i, std::string* value,
               std::string* reason) {
  if (*i + 1 >= args.size() || args[*i + 1].empty()) return fail(reason, args[*i] + " needs a value");
  *value = args[++*i];
  return true;
}

}  // namespace

const char* usageText() {
  return "usage: quiltopia [--help] [--version] [--headless] [--data-dir DIR] [--assets DIR]\n"
         "                 [--lang en|ko|ja] [--frame WxH] [--config FILE] [--script FILE|-] [--seed N]\n";
}

std::string helpText() {
  return std::string(usageText()) +
         "\n"
         "A nonogram (picture logic) game: fill the cells the row and column clues describe.\n"
         "\n"
         "  --help, -h        show this text and exit\n"
         "  --version         show the version and exit\n"
         "  --headless        run without a window or sound; frames advance only by the script\n"
         "                    (needs --script)\n"
         "  --data-dir DIR    folder for progress and settings (default $XDG_DATA_HOME/quiltopia,\n"
         "                    else ~/.local/share/quiltopia)\n"
         "  --assets DIR      folder of the game's pictures, sounds, font and puzzles (default: the\n"
         "                    installed share/quiltopia beside the program, else the build's own)\n"
         "  --lang en|ko|ja   language of the game's texts (default: the system's language)\n"
         "  --frame WxH       screen size in pixels (default 720x1280)\n"
         "  --config FILE     key = value lines overriding server addresses and keys\n"
         "  --script FILE|-   run the commands of a script (- reads standard input)\n"
         "  --seed N          seed of the random choices (default 0 headless, else the time)\n"
         "\n"
         "Exit codes: 0 done, 1 failure, 2 bad argument, 3 bad script line.\n";
}

std::string versionText() { return std::string("quiltopia ") + QUILTOPIA_VERSION + "\n"; }

bool parseCommandLine(const std::vector<std::string>& args, Options* options, std::string* reason) {
  Options parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string value;
    if (arg == "--headless") {
      parsed.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      parsed.help = true;
    } else if (arg == "--version") {
      parsed.version = true;
    } else if (arg == "--data-dir" || arg == "--assets" || arg == "--config" || arg == "--script") {
      if (!takeValue(args, &i, &value, reason)) return false;
      std::string& field = arg == "--data-dir" ? parsed.dataDir
                           : arg == "--assets" ? parsed.assets
                           : arg == "--config" ? parsed.config
                                               : parsed.script;
      field = value;
    } else if (arg == "--lang") {
      if (!takeValue(args, &i, &value, reason)) return false;
      if (value != "en" && value != "ko" && value != "ja") return fail(reason, "--lang must be en, ko or ja");
      parsed.lang = value;
    } else if (arg == "--frame") {
      if (!takeValue(args, &i, &value, reason)) return false;
      if (!parseFrame(value, &parsed.frameWidth, &parsed.frameHeight))
        return fail(reason, "--frame must be WIDTHxHEIGHT in pixels, for example 720x1280");
    } else if (arg == "--seed") {
      if (!takeValue(args, &i, &value, reason)) return false;
      unsigned seed = 0;
      if (!parseUnsigned(value, &seed))
        return fail(reason, "--seed must be a whole number from 0 to 4294967295");
      parsed.seed = seed;
    } else {
      return fail(reason, "unknown argument '" + arg + "'");
    }
  }
  if (parsed.headless && parsed.script.empty() && !parsed.help && !parsed.version)
    return fail(reason, "--headless needs --script (frames advance only by the script)");
  *options = std::move(parsed);
  return true;
}

namespace {

// A regular file that can be opened for reading; otherwise *why says what it is.
bool isReadableFile(const std::string& path, std::string* why) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (std::filesystem::is_directory(status)) return fail(why, "is a folder, not a file");
  if (!std::filesystem::exists(status)) return fail(why, "no such file");
  if (!std::ifstream(path)) return fail(why, "cannot be read");
  return true;
}

}  // namespace

bool checkOptionPaths(const Options& options, std::string* reason) {
  std::string why;
  if (!options.script.empty() && options.script != "-" && !isReadableFile(options.script, &why))
    return fail(reason, "--script " + options.script + ": " + why);
  if (!options.config.empty() && !isReadableFile(options.config, &why))
    return fail(reason, "--config " + options.config + ": " + why);
  if (!options.assets.empty() && !holdsAssets(options.assets))
    return fail(reason,
                "--assets " + options.assets + ": holds no game assets (no images/ folder with pictures)");
  return true;
}

std::string defaultDataDir() {
  return fw::FileUtils::defaultWritablePath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace app
