// Random play from a fixed seed against the built game, driven through its script on standard
// input: bursts of taps, strokes, back keys, background/foreground and key presses, and after
// each burst three checks: the game still answers (a tree comes back), the back key (with YES
// on a leave question) leads home, and the store is consistent (gold not negative, slots hold
// catalogue items or nothing, no play record of a stage the catalogue lacks). A run the game
// ends itself (the quit question answered YES) is started again on the same data folder.
//
// Every burst's script is a function of the seed and its index alone, and a headless game is
// repeatable, so a burst is replayed by starting the game on the data folder its start found and
// running the bursts from that start to it: a run given a report folder keeps the data folder of
// each start there, and writes a report of each failed back walk (the burst's script and an
// outline of the screen after it and after each back press, the full trees beside it).
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "catalogue/grd_file.h"
#include "catalogue/quilt_big_world.h"
#include "catalogue/quilt_data.h"
#include "catalogue/quilt_world.h"
#include "monkey_tree.h"
#include "records/game_item_data.h"

namespace monkey {

struct Settings {
  unsigned seed = 0;
  long long totalEvents = 0;
  int eventsPerBurst = 200;
  std::filesystem::path dataDir{};
  // When set: start_<first burst>/ holds the data folder as each start found it, and
  // burst_<n>.txt (with burst_<n>_<step>.json) reports each failed back walk.
  std::filesystem::path reportDir{};
  // When not negative: a replay of this burst alone, from the start that ran it, whose data
  // folder a whole run of the same seed kept in startsDir; its report is written to reportDir
  // whatever the outcome.
  long long onlyBurst = -1;
  std::filesystem::path startsDir{};
  // The game's servers at a closed local port (writeOfflineConfig); off: the game's own.
  bool offline = true;
};

struct Figures {
  long long events = 0, bursts = 0, starts = 0;
  std::set<std::string> screens;    // scene and box types seen after bursts
  std::vector<std::string> faults;  // what failed, with the burst
  std::string lastReport;           // the newest burst report's text
  size_t longestWalk = 0;           // the most back presses a walk home took
};

// The game with its script on a pipe and its output read back one JSON document at a time.
class GameProcess {
 public:
  // `config`, when given, is passed as --config.
  explicit GameProcess(const std::string& dataDir, const std::string& config = {}) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      FILE* null = std::fopen("/dev/null", "w");
      if (null) dup2(fileno(null), 2);
      close(in[1]);
      close(out[0]);
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      // QUILTOPIA_MONKEY_GAME runs another build of the game (a copy kept from before a change).
      const char* game = std::getenv("QUILTOPIA_MONKEY_GAME");
      if (!game || !*game) game = QUILTOPIA_EXECUTABLE;
      std::vector<const char*> args{game, "--headless", "--data-dir", dataDir.c_str(), "--script", "-"};
      if (!config.empty()) args.insert(args.end(), {"--config", config.c_str()});
      args.push_back(nullptr);
      execv(game, const_cast<char* const*>(args.data()));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    signal(SIGPIPE, SIG_IGN);
    toGame_ = fdopen(in[1], "w");
    fromGame_ = fdopen(out[0], "r");
  }
  ~GameProcess() { finish(); }

  bool send(const std::string& lines) {
    if (!toGame_) return false;
    return std::fputs(lines.c_str(), toGame_) >= 0 && std::fflush(toGame_) == 0;
  }
  // The next JSON document on the game's output; empty when the game ended first.
  std::string readJson() {
    std::string text;
    int depth = 0;
    bool inString = false, escaped = false, started = false;
    for (int c; (c = std::fgetc(fromGame_)) != EOF;) {
      if (!started && c != '{' && c != '[') continue;
      started = true;
      text += static_cast<char>(c);
      if (inString) {
        if (escaped)
          escaped = false;
        else if (c == '\\')
          escaped = true;
        else if (c == '"')
          inString = false;
        continue;
      }
      if (c == '"') inString = true;
      if (c == '{' || c == '[') ++depth;
      if ((c == '}' || c == ']') && --depth == 0) return text;
    }
    return {};
  }
  // kill -9, as the system ends an app, then reaps it.
  void kill9() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
    finish();
  }
  // Closes the script and waits: the exit status.
  int finish() {
    if (pid_ <= 0) return status_;
    if (toGame_) std::fclose(toGame_);
    toGame_ = nullptr;
    int status = 0;
    waitpid(pid_, &status, 0);
    if (fromGame_) std::fclose(fromGame_);
    fromGame_ = nullptr;
    pid_ = -1;
    return status_ = status;
  }

 private:
  pid_t pid_ = -1;
  FILE* toGame_ = nullptr;
  FILE* fromGame_ = nullptr;
  int status_ = -1;
};

// What the catalogue and the item table allow in the store.
struct Known {
  std::vector<unsigned> worldStages, bigWorldStages;
  std::set<int> itemIds;
};

inline Known loadKnown() {
  Known known;
  std::ifstream in(std::string(QUILTOPIA_ASSET_DIR) + "/quilt2.grd", std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  QuiltData data;
  if (grd::loadCatalogue(&data, bytes.data(), bytes.size())) {
    for (unsigned w = 0; w < data.getWorldCount(); ++w)
      known.worldStages.push_back(data.getWorld(w)->getStageCount());
    for (unsigned b = 0; b < data.getBigWorldCount(); ++b)
      known.bigWorldStages.push_back(data.getBigWorld(b)->getStageCount());
  }
  GameItemData items(GAME_LANGUAGE_TYPE_ENGLISH);
  for (int id = -1000; id < 1000; ++id)
    if (items.getGameItemForId(id)) known.itemIds.insert(id);
  return known;
}

inline std::string checkStore(const std::string& store, const Known& known) {
  std::string faults;
  std::smatch m;
  static const std::regex gold("\"_gg\": (-?[0-9.e+]+)");
  if (std::regex_search(store, m, gold) && std::stod(m[1].str()) < 0)
    faults += "negative gold " + m[1].str() + "; ";
  static const std::regex slot("\"_set_item([0-9]+)\": (-?[0-9]+)");
  for (auto it = std::sregex_iterator(store.begin(), store.end(), slot); it != std::sregex_iterator(); ++it) {
    int id = std::stoi((*it)[2].str());
    if (id != -1 && !known.itemIds.count(id))
      faults += "slot " + (*it)[1].str() + " holds " + (*it)[2].str() + "; ";
  }
  static const std::regex record("\"_(wm|bm)([0-9]+)_([0-9]+)gp\"");
  for (auto it = std::sregex_iterator(store.begin(), store.end(), record); it != std::sregex_iterator();
       ++it) {
    const auto& counts = (*it)[1].str() == "wm" ? known.worldStages : known.bigWorldStages;
    unsigned w = std::stoul((*it)[2].str()), s = std::stoul((*it)[3].str());
    if (w >= counts.size() || s >= counts[w]) faults += "record of a missing stage " + (*it).str() + "; ";
  }
  return faults;
}

// The game's servers (the update check, the cross-promotion calls of every start and return to
// the foreground) at a closed port of this machine: each call fails at once, as a name that does
// not resolve would, but without waiting on the machine's resolver. A headless game takes a
// failure at the same frame however long it took, so the run stays what it would be.
inline std::string writeOfflineConfig(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "update.base_url = http://127.0.0.1:1\n"
                      << "swapline.url = http://127.0.0.1:1/Client/\n"
                      << "swapline.icon_host = http://127.0.0.1:1\n";
  return file.string();
}

// One burst of random input as script lines.
inline std::string randomBurst(std::mt19937& random, int events) {
  static const char* kKeys[] = {"left",  "right",  "up", "down", "z", "x",
                                "space", "return", "w",  "a",    "s", "d"};
  auto x = [&] { return std::uniform_int_distribution<int>(0, 719)(random); };
  auto y = [&] { return std::uniform_int_distribution<int>(0, 1279)(random); };
  std::string script;
  for (int e = 0; e < events; ++e) {
    int kind = std::uniform_int_distribution<int>(0, 99)(random);
    if (kind < 45) {
      script += "tap " + std::to_string(x()) + " " + std::to_string(y()) + "\n";
    } else if (kind < 62) {
      int px = x(), py = y();
      script += "down " + std::to_string(px) + " " + std::to_string(py) + "\n";
      for (int step = std::uniform_int_distribution<int>(2, 8)(random); step > 0; --step) {
        px = std::clamp(px + std::uniform_int_distribution<int>(-60, 60)(random), 0, 719);
        py = std::clamp(py + std::uniform_int_distribution<int>(-60, 60)(random), 0, 1279);
        script += "move " + std::to_string(px) + " " + std::to_string(py) + "\n";
      }
      script += "up " + std::to_string(px) + " " + std::to_string(py) + "\n";
    } else if (kind < 70) {
      script += "key back\n";
    } else if (kind < 73) {
      script += "background\nwait 0.2\nforeground\n";
    } else if (kind < 90) {
      script += std::string("key ") + kKeys[std::uniform_int_distribution<int>(0, 11)(random)] + "\n";
    } else {
      script += "wait " + std::to_string(std::uniform_int_distribution<int>(1, 15)(random) / 10.0) + "\n";
    }
  }
  return script;
}

// The first node of the type in the tree text, or none.
inline bool shows(const std::string& tree, const std::string& type) {
  return tree.find("\"type\": \"" + type + "\"") != std::string::npos;
}

// Taps YES of the question popup in the tree, if one is up; false when none is.
inline bool answerYes(GameProcess& game, const std::string& tree) {
  size_t popup = tree.find("\"type\": \"QuestionPopupBox\"");
  if (popup == std::string::npos) return false;
  size_t yes = tree.find("\"tag\": 1,", popup);
  if (yes == std::string::npos) return false;
  static const std::regex box("\"box\": \\[\\s*(-?[0-9.]+),\\s*(-?[0-9.]+),\\s*(-?[0-9.]+),\\s*(-?[0-9.]+)");
  std::smatch m;
  std::string rest = tree.substr(yes, 2000);
  if (!std::regex_search(rest, m, box)) return false;
  double cx = std::stod(m[1].str()) + std::stod(m[3].str()) / 2,
         cy = std::stod(m[2].str()) + std::stod(m[4].str()) / 2;
  return game.send("tap " + std::to_string(static_cast<int>(cx)) + " " +
                   std::to_string(static_cast<int>(cy)) + "\nwait 0.8\n");
}

inline void noteScreens(const std::string& tree, Figures& figures) {
  static const std::regex type("\"type\": \"([A-Za-z]+(Scene|Box|Layer))\"");
  for (auto it = std::sregex_iterator(tree.begin(), tree.end(), type); it != std::sregex_iterator(); ++it)
    figures.screens.insert((*it)[1].str());
}

// The trees after each back press of a walk towards home.
struct Walk {
  bool home = false;
  std::vector<std::string> trees;
};

// Back keys (and YES on a question) until the home screen shows.
inline Walk backLeadsHome(GameProcess& game) {
  Walk walk;
  for (int step = 0; step < 12; ++step) {
    if (!game.send("key back\nwait 0.8\ntree\n")) return walk;
    walk.trees.push_back(game.readJson());
    const std::string& tree = walk.trees.back();
    if (tree.empty()) return walk;
    bool home = shows(tree, "HomeScene"), question = shows(tree, "QuestionPopupBox");
    if (home && !question) {
      walk.home = true;
      return walk;
    }
    if (home) continue;  // the quit question: the next back closes it
    if (question) answerYes(game, tree);
  }
  return walk;
}

inline std::string outlineOf(const std::string& tree) {
  TreeNode root;
  return parseTree(tree, &root) ? outline(root) : "(not a tree: " + tree.substr(0, 200) + ")\n";
}

// burst_<n>.txt: the script, the screen after the burst and after each back press; the trees
// beside it as burst_<n>_<step>.json (step 0 after the burst).
inline std::string writeReport(const std::filesystem::path& dir, long long burst, const std::string& script,
                               const std::string& afterBurst, const Walk& walk) {
  const std::string name = "burst_" + std::to_string(burst);
  std::string text = name + ": " + (walk.home ? "back led home" : "back did not lead home") + " after " +
                     std::to_string(walk.trees.size()) + " presses\n";
  std::vector<std::string> trees{afterBurst};
  trees.insert(trees.end(), walk.trees.begin(), walk.trees.end());
  for (size_t step = 0; step < trees.size(); ++step) {
    text += step == 0 ? "\n== after the burst\n" : "\n== after back press " + std::to_string(step) + "\n";
    text += outlineOf(trees[step]);
    std::ofstream(dir / (name + "_" + std::to_string(step) + ".json")) << trees[step];
  }
  text += "\n== the burst's script\n" + script;
  std::ofstream(dir / (name + ".txt")) << text;
  return text;
}

inline std::filesystem::path startFolder(const std::filesystem::path& reportDir, long long burst) {
  return reportDir / ("start_" + std::to_string(burst));
}

// The data folder as it is now, kept for a replay of the bursts from this start.
inline void keepDataFolder(const std::filesystem::path& dataDir, const std::filesystem::path& to) {
  std::filesystem::remove_all(to);
  std::filesystem::create_directories(to);
  if (std::filesystem::exists(dataDir))
    std::filesystem::copy(dataDir, to, std::filesystem::copy_options::recursive);
}

// The first burst of the latest kept start at or before `burst`; 0 (a fresh folder) without one.
inline long long startBefore(const std::filesystem::path& reportDir, long long burst) {
  long long best = 0;
  if (reportDir.empty() || !std::filesystem::exists(reportDir)) return best;
  static const std::regex name("start_([0-9]+)");
  for (const auto& entry : std::filesystem::directory_iterator(reportDir)) {
    std::smatch m;
    const std::string file = entry.path().filename().string();
    if (!std::regex_match(file, m, name)) continue;
    long long first = std::stoll(m[1].str());
    if (first <= burst && first > best) best = first;
  }
  return best;
}

// A whole run, or (settings.onlyBurst) the replay of one burst.
class Run {
 public:
  explicit Run(const Settings& settings) : settings_(settings), random_(settings.seed) {
    const long long per = settings.eventsPerBurst;
    endBurst_ = (settings.totalEvents + per - 1) / per;
    if (replaying())
      startReplay();
    else
      startWhole();
  }

  Figures go() {
    while (figures_.bursts < endBurst_) oneStart();
    return figures_;
  }

 private:
  bool replaying() const { return settings_.onlyBurst >= 0; }
  bool reporting() const { return !settings_.reportDir.empty(); }

  void startWhole() {
    std::filesystem::remove_all(settings_.dataDir);
    if (!reporting()) return;
    std::filesystem::remove_all(settings_.reportDir);
    std::filesystem::create_directories(settings_.reportDir);
  }

  // The data folder of the start that ran the burst, and the random stream up to that start.
  void startReplay() {
    const long long first = startBefore(settings_.startsDir, settings_.onlyBurst);
    std::filesystem::remove_all(settings_.dataDir);
    if (reporting()) std::filesystem::create_directories(settings_.reportDir);
    const auto kept = startFolder(settings_.startsDir, first);
    std::filesystem::create_directories(settings_.dataDir);
    if (std::filesystem::exists(kept))
      std::filesystem::copy(kept, settings_.dataDir, std::filesystem::copy_options::recursive);
    for (long long b = 0; b < first; ++b) randomBurst(random_, settings_.eventsPerBurst);
    figures_.bursts = first;
    figures_.events = first * settings_.eventsPerBurst;
    endBurst_ = settings_.onlyBurst + 1;
  }

  void oneStart() {
    if (reporting() && !replaying())
      keepDataFolder(settings_.dataDir, startFolder(settings_.reportDir, figures_.bursts));
    GameProcess game(settings_.dataDir.string(), config_);
    ++figures_.starts;
    bool alive = game.send("wait 12\n");
    while (alive && figures_.bursts < endBurst_) alive = oneBurst(game);
    int status = game.finish();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      figures_.faults.push_back("start " + std::to_string(figures_.starts) + " ended with status " +
                                std::to_string(status));
  }

  // False when this start is over (the game ended itself or failed a check).
  bool oneBurst(GameProcess& game) {
    const long long burst = figures_.bursts;
    const std::string where = "burst " + std::to_string(burst) + ": ";
    const std::string script = randomBurst(random_, settings_.eventsPerBurst);
    bool alive = game.send(script + "wait 0.5\ntree\n");
    figures_.events += settings_.eventsPerBurst;
    ++figures_.bursts;
    std::string tree = alive ? game.readJson() : std::string();
    if (tree.empty()) {  // the game ended itself, or crashed: the exit status tells
      if (burst == settings_.onlyBurst)
        figures_.lastReport = "burst_" + std::to_string(burst) + ": the game ended during the burst\n";
      return false;
    }
    noteScreens(tree, figures_);
    Walk walk = backLeadsHome(game);
    const bool failed = !walk.home && !walk.trees.empty() && !walk.trees.back().empty();
    if (reporting() && (failed || burst == settings_.onlyBurst))
      figures_.lastReport = writeReport(settings_.reportDir, burst, script, tree, walk);
    if (walk.home) figures_.longestWalk = std::max(figures_.longestWalk, walk.trees.size());
    if (!walk.home) {
      if (failed) figures_.faults.push_back(where + "the back key did not lead home");
      return false;
    }
    if (!game.send("store\n")) return false;
    std::string store = game.readJson();
    if (store.empty()) return false;
    std::string faults = checkStore(store, known_);
    if (!faults.empty()) figures_.faults.push_back(where + faults);
    return true;
  }

  Settings settings_;
  const std::string config_ =
      settings_.offline ? writeOfflineConfig(settings_.dataDir.string() + "-offline.cfg") : std::string();
  std::mt19937 random_;
  const Known known_ = loadKnown();
  Figures figures_;
  long long endBurst_ = 0;
};

inline Figures run(const Settings& settings) {
  return Run(settings).go();
}

inline std::string describe(const Figures& f) {
  std::string text = std::to_string(f.events) + " events in " + std::to_string(f.bursts) + " bursts, " +
                     std::to_string(f.starts) + " starts, " + std::to_string(f.screens.size()) + " screens:";
  for (const auto& s : f.screens) text += " " + s;
  if (f.longestWalk) text += "; home in at most " + std::to_string(f.longestWalk) + " back presses";
  text += "; " + std::to_string(f.faults.size()) + " faults";
  for (const auto& fault : f.faults) text += "\n  " + fault;
  return text;
}

}  // namespace monkey
