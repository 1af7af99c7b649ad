// Ways through the built game as script lines: from a start to each screen and popup (the logo,
// home and its boxes, the world and stage selections, a play with its questions and items, the
// shop with a purchase, the tutorial's pages and guided play, a clear, painting, the result).
// The quit and kill soaks cut a route at a random line to stop the game anywhere along it; a
// test checks that each whole route ends where it says.
#pragma once

#include <cstdio>
#include <filesystem>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "framework/store/settings_store_sqlite.h"

namespace routes {

struct Route {
  std::string name;
  // Runs on a fresh seeded store (seedStore); otherwise on whatever folder it is given.
  bool seeded = true;
  std::vector<std::string> lines;
  // Screen and popup types the tree shows at the route's end.
  std::vector<std::string> endsOn;
};

// What a seeded store holds: gold, a time item, a random item, a colour set and an empty slot;
// the first-start gift given, the first-start question answered, the game pad off.
constexpr int kSeedGold = 5000;
constexpr int kTimeItem = 2;    // 10 minutes
constexpr int kRandomItem = 5;  // 15 cells
constexpr int kColorSet = 8;

inline void seedStore(const std::filesystem::path& dataDir, int gold = kSeedGold,
                      const std::vector<int>& slots = {kTimeItem, kRandomItem, kColorSet, -1}) {
  std::filesystem::create_directories(dataDir);
  fw::SqliteSettingsStore store;
  store.open(dataDir.string());
  store.setInt("_gg", gold);
  for (std::size_t k = 0; k < slots.size(); ++k) store.setInt("_set_item" + std::to_string(k), slots[k]);
  store.setBool("_set_giveDefault", true);
  store.setBool("_set_showFirstTutorialQuestion", false);
  store.setBool("_set_gamepadEnabled", false);  // the touch layout the routes tap on
  store.flush();
  store.close();
}

// Design points of a 720 x 1280 screen.
inline std::string tap(int x, int y) {
  return "tap " + std::to_string(x) + " " + std::to_string(y);
}

// The first stage of the first world is 5 x 5: cell centres, and its picture row by row.
constexpr int kCellX[5] = {183, 302, 420, 538, 657};
constexpr int kCellY[5] = {970, 851, 733, 615, 496};
inline const char* const kFirstPicture[5] = {"#.#.#", "#####", "#####", "##.##", "##.##"};

inline std::string cell(int row, int column) {
  return tap(kCellX[column], kCellY[row]);
}

// A stroke along one row from column `from` to `to` (each line one frame).
inline std::vector<std::string> rowStroke(int row, int from, int to) {
  std::vector<std::string> lines = {"down " + std::to_string(kCellX[from]) + " " +
                                    std::to_string(kCellY[row])};
  for (int c = from + 1; c <= to; ++c)
    lines.push_back("move " + std::to_string(kCellX[c]) + " " + std::to_string(kCellY[row]));
  lines.push_back("up " + std::to_string(kCellX[to]) + " " + std::to_string(kCellY[row]));
  return lines;
}

inline void append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

inline std::vector<std::string> toHome() {
  return {"wait 4"};
}

inline std::vector<std::string> toWorlds() {
  return {"wait 4", tap(360, 516), "wait 1.5"};
}

inline std::vector<std::string> toStages() {
  std::vector<std::string> lines = toWorlds();
  append(lines, {tap(140, 800), "wait 1.5"});
  return lines;
}

// Past GO on the first stage. A play left unfinished there makes the stage ask whether to go on
// with it: NO starts a new one; without the question the tap falls on the board during GO,
// which takes no touches.
inline std::vector<std::string> toPlay() {
  std::vector<std::string> lines = toStages();
  append(lines, {tap(103, 880), "wait 0.5", tap(103, 880), "wait 0.5", tap(194, 571), "wait 2.5"});
  return lines;
}

// Every picture cell of the first stage but the last two: rows as strokes, row 0 cell by cell.
inline std::vector<std::string> fillAllButTheLastStroke() {
  std::vector<std::string> lines = {cell(0, 0), cell(0, 2), cell(0, 4)};
  append(lines, rowStroke(1, 0, 4));
  append(lines, rowStroke(2, 0, 4));
  append(lines, rowStroke(3, 0, 1));
  append(lines, rowStroke(3, 3, 4));
  append(lines, rowStroke(4, 0, 1));
  return lines;
}

inline std::vector<std::string> lastStroke() {
  return rowStroke(4, 3, 4);
}

// The play cleared; the colour set in a slot asks whether to paint.
inline std::vector<std::string> toClear() {
  std::vector<std::string> lines = toPlay();
  append(lines, fillAllButTheLastStroke());
  append(lines, lastStroke());
  lines.push_back("wait 2.5");
  return lines;
}

inline std::vector<std::string> toTutorialPages() {
  return {"wait 4", tap(360, 358), "wait 1.5"};
}

inline std::vector<std::string> swipeLeft() {
  return {"down 600 800", "move 500 800", "move 400 800", "move 300 800",
          "move 200 800", "up 150 800",   "wait 0.6"};
}

inline std::vector<std::string> toShop() {
  std::vector<std::string> lines = toWorlds();
  append(lines, {tap(582, 178), "wait 1.5"});
  return lines;
}

inline std::vector<Route> build() {
  std::vector<Route> all;
  all.push_back({"start", false, toHome(), {"HomeScene"}});
  all.push_back({"home settings", true, toHome(), {"SettingBox"}});
  append(all.back().lines, {tap(663, 1220), "wait 0.8"});
  all.push_back({"home services", true, toHome(), {"GameCenterBox"}});
  append(all.back().lines, {tap(547, 1220), "wait 0.8"});
  all.push_back({"quit question", true, toHome(), {"HomeScene", "QuestionPopupBox"}});
  append(all.back().lines, {"key back", "wait 0.5"});
  all.push_back({"worlds", true, toWorlds(), {"WorldScene"}});
  all.push_back({"stages", true, toStages(), {"StageScene"}});
  append(all.back().lines, {tap(103, 880), "wait 0.5"});  // a stage chosen, its bests shown
  all.push_back({"play", true, toPlay(), {"GameScene"}});
  append(all.back().lines, {cell(0, 1), "wait 0.3"});  // a wrong cell: a penalty
  append(all.back().lines, rowStroke(1, 0, 4));
  all.push_back({"play leave question", true, toPlay(), {"GameScene", "QuestionPopupBox"}});
  append(all.back().lines, {"key back", "wait 0.5"});
  all.push_back({"play settings", true, toPlay(), {"GameScene", "SettingBox"}});
  append(all.back().lines, {tap(661, 1221), "wait 0.8"});
  all.push_back({"play items", true, toPlay(), {"GameScene"}});
  append(all.back().lines, {cell(0, 1), "wait 0.3", tap(445, 319), "wait 0.5", tap(543, 319), "wait 3"});
  all.push_back({"shop question", true, toShop(), {"ShopScene", "ShopPopupBox"}});
  append(all.back().lines, {tap(184, 970), "wait 0.3", tap(582, 178), "wait 0.6"});  // a card, BUY
  all.push_back({"shop purchases", true, toShop(), {"ShopScene", "MessagePopupBox"}});
  // Buys a time item into the empty slot, then again with every slot full.
  for (int purchase = 0; purchase < 2; ++purchase)
    append(all.back().lines,
           {tap(184, 970), "wait 0.3", tap(582, 178), "wait 0.6", tap(526, 571), "wait 0.5"});
  std::vector<std::string> pages = toTutorialPages();
  for (int page = 0; page < 11; ++page) append(pages, swipeLeft());
  all.push_back({"tutorial pages", true, pages, {"TutorialScene"}});
  all.push_back({"tutorial play", true, pages, {"GameScene"}});  // GO, two cells of the guided play
  append(all.back().lines, {tap(360, 160), "wait 2.5", cell(0, 0), "wait 0.2", cell(1, 0), "wait 0.2"});
  all.push_back({"clear", true, toClear(), {"GameScene", "QuestionPopupBox"}});
  all.push_back({"result", true, toClear(), {"StageScene"}});
  append(all.back().lines, {tap(193, 570), "wait 1", tap(550, 208), "wait 1.5"});  // NO to painting, NEXT
  all.push_back({"painting", true, toClear(), {"GameScene", "ResultPopupBox"}});
  append(all.back().lines, {tap(527, 570), "wait 0.5", tap(360, 358)});  // YES, the fourth colour
  append(all.back().lines, rowStroke(1, 0, 4));
  append(all.back().lines, {tap(460, 358)});
  append(all.back().lines, rowStroke(2, 4, 0));
  append(all.back().lines, {tap(360, 160), "wait 1.5"});  // Finish
  return all;
}

inline const std::vector<Route>& all() {
  static const std::vector<Route> routes = build();
  return routes;
}

// The route's lines before `cut`, the line at the cut shortened to `fraction` of it when it is a
// wait (other lines at the cut are left out).
inline std::string cutScript(const Route& route, std::size_t cut, double fraction) {
  std::string script;
  for (std::size_t i = 0; i < route.lines.size() && i <= cut; ++i) {
    const std::string& line = route.lines[i];
    if (i < cut) {
      script += line + "\n";
    } else if (line.rfind("wait ", 0) == 0) {
      char shortened[32];
      std::snprintf(shortened, sizeof shortened, "wait %.4f\n", std::stod(line.substr(5)) * fraction);
      script += shortened;
    }
  }
  return script;
}

inline std::string wholeScript(const Route& route) {
  return cutScript(route, route.lines.size(), 1.0);
}

// A random point along the route: half of the time its end (the screen it leads to), else any
// line and any moment of any wait on the way, equally likely.
inline std::string randomCut(const Route& route, std::mt19937& random) {
  if (std::uniform_int_distribution<int>(0, 1)(random) == 0) return wholeScript(route);
  const std::size_t cut = std::uniform_int_distribution<std::size_t>(0, route.lines.size())(random);
  return cutScript(route, cut, std::uniform_real_distribution<double>(0.0, 1.0)(random));
}

// The screen and popup types a tree dump shows (the scene's own wrapper and cover left out).
inline std::set<std::string> screensIn(const std::string& tree) {
  static const std::regex type("\"type\": \"([A-Za-z]+(Scene|Box))\"");
  std::set<std::string> screens;
  for (auto it = std::sregex_iterator(tree.begin(), tree.end(), type); it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1].str();
    if (name != "GScene" && name != "SimpleCoverBox") screens.insert(name);
  }
  return screens;
}

}  // namespace routes
