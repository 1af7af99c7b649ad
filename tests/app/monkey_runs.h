// Random play from a fixed seed against the built game, driven through its script on standard
// input: bursts of taps, strokes, back keys, background/foreground and key presses, and after
// each burst three checks: the game still answers (a tree comes back), the back key (with YES
// on a leave question) leads home, and the store is consistent (gold not negative, slots hold
// catalogue items or nothing, no play record of a stage the catalogue lacks). A run the game
// ends itself (the quit question answered YES) is started again on the same data folder.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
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
#include "records/game_item_data.h"

namespace monkey {

struct Figures {
  long long events = 0, bursts = 0, starts = 0;
  std::set<std::string> screens;    // scene and box types seen after bursts
  std::vector<std::string> faults;  // what failed, with the burst
};

// The game with its script on a pipe and its output read back one JSON document at a time.
class GameProcess {
 public:
  explicit GameProcess(const std::string& dataDir) {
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
      execl(QUILTOPIA_EXECUTABLE, QUILTOPIA_EXECUTABLE, "--headless", "--data-dir", dataDir.c_str(),
            "--script", "-", static_cast<char*>(nullptr));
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

// Back keys (and YES on a question) until the home screen shows; false when it never does.
inline bool backLeadsHome(GameProcess& game, std::string* last) {
  for (int step = 0; step < 12; ++step) {
    if (!game.send("key back\nwait 0.8\ntree\n")) return false;
    *last = game.readJson();
    if (last->empty()) return false;
    bool home = last->find("\"type\": \"HomeScene\"") != std::string::npos;
    bool question = last->find("\"type\": \"QuestionPopupBox\"") != std::string::npos;
    if (home && !question) return true;
    if (home) continue;  // the quit question: the next back closes it
    if (question) answerYes(game, *last);
  }
  return false;
}

inline Figures run(const std::filesystem::path& dataDir, unsigned seed, long long totalEvents,
                   int eventsPerBurst) {
  Figures figures;
  const Known known = loadKnown();
  std::filesystem::remove_all(dataDir);
  std::mt19937 random(seed);
  while (figures.events < totalEvents) {
    GameProcess game(dataDir.string());
    ++figures.starts;
    bool alive = game.send("wait 12\n");
    while (alive && figures.events < totalEvents) {
      const std::string where = "burst " + std::to_string(figures.bursts) + ": ";
      alive = game.send(randomBurst(random, eventsPerBurst) + "wait 0.5\ntree\n");
      figures.events += eventsPerBurst;
      ++figures.bursts;
      std::string tree = alive ? game.readJson() : std::string();
      if (tree.empty()) break;  // the game ended itself, or crashed: the exit status tells
      noteScreens(tree, figures);
      std::string last;
      if (!backLeadsHome(game, &last)) {
        if (!last.empty()) figures.faults.push_back(where + "the back key did not lead home");
        break;
      }
      if (!game.send("store\n")) break;
      std::string store = game.readJson();
      if (store.empty()) break;
      std::string faults = checkStore(store, known);
      if (!faults.empty()) figures.faults.push_back(where + faults);
    }
    int status = game.finish();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      figures.faults.push_back("start " + std::to_string(figures.starts) + " ended with status " +
                               std::to_string(status));
  }
  return figures;
}

inline std::string describe(const Figures& f) {
  std::string text = std::to_string(f.events) + " events in " + std::to_string(f.bursts) + " bursts, " +
                     std::to_string(f.starts) + " starts, " + std::to_string(f.screens.size()) + " screens:";
  for (const auto& s : f.screens) text += " " + s;
  text += "; " + std::to_string(f.faults.size()) + " faults";
  for (const auto& fault : f.faults) text += "\n  " + fault;
  return text;
}

}  // namespace monkey
