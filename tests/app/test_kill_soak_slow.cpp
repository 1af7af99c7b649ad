// kill -9 across the whole game, on one data folder: each cycle starts the game, then either
// plays random input from a fixed seed or follows a route into a play (strokes, a penalty, items,
// a clear, the result), a purchase, painting or the tutorial (game_routes.h, with gold and items
// put back in the store first), and kills the game at a random moment of it. After each restart
// the store must be consistent; a kill right after the game showed its store (every change
// acknowledged) must lose nothing and apply nothing twice.
#include <chrono>
#include <map>
#include <thread>

#include "game_routes.h"
#include "monkey_runs.h"

namespace {

// The player's durable values in a store dump: wallet, slots, purchases, the gift and every
// stage record's counters and bests.
std::map<std::string, std::string> durable(const std::string& store) {
  static const std::regex key(
      "\"(_gg|_set_item[0-3]|_set_buyCount|_set_giveDefault|_[wb]m[0-9]+_[0-9]+(gp|gc|bs|bt|br))\": "
      "([^,\\n}]+)");
  std::map<std::string, std::string> values;
  for (auto it = std::sregex_iterator(store.begin(), store.end(), key); it != std::sregex_iterator(); ++it)
    values[(*it)[1].str()] = (*it)[3].str();
  return values;
}

std::string difference(const std::map<std::string, std::string>& before,
                       const std::map<std::string, std::string>& after) {
  std::string text;
  for (const auto& [k, v] : before) {
    auto it = after.find(k);
    if (it == after.end() || it->second != v)
      text += k + " " + v + " -> " + (it == after.end() ? "gone" : it->second) + "; ";
  }
  for (const auto& [k, v] : after)
    if (!before.count(k)) text += k + " appeared as " + v + "; ";
  return text;
}

// The activities a cycle kills in: random input, or one of these routes.
const std::vector<std::string> kRoutes = {"play",           "play items",     "clear",
                                          "result",         "painting",       "shop question",
                                          "shop purchases", "tutorial pages", "tutorial play"};

const routes::Route& route(const std::string& name) {
  for (const routes::Route& r : routes::all())
    if (r.name == name) return r;
  return routes::all().front();
}

struct Activity {
  std::string name;  // "random" or a route's name
  std::string script;
};

Activity pickActivity(std::mt19937& random) {
  const int pick = std::uniform_int_distribution<int>(0, static_cast<int>(kRoutes.size()) * 3 / 2)(random);
  if (pick >= static_cast<int>(kRoutes.size())) return {"random", monkey::randomBurst(random, 60)};
  // The routes begin at the start; the cycle has passed it already, which a route's first wait
  // only lengthens.
  return {kRoutes[pick], routes::wholeScript(route(kRoutes[pick]))};
}

TEST(KillSoak, KillsAtRandomMomentsLoseNothingAcknowledged) {
  const auto dir =
      std::filesystem::path(::testing::TempDir()) / ("quiltopia_kill_soak_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const monkey::Known known = monkey::loadKnown();
  std::mt19937 random(1818);
  monkey::Figures figures;
  std::map<std::string, int> kills;       // activity -> kills in the middle of it
  std::map<std::string, double> seconds;  // activity -> longest real time it took
  int quietKills = 0;
  const int cycles = 300;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    const std::string where = "cycle " + std::to_string(cycle) + ": ";
    const Activity activity = pickActivity(random);
    // A route needs its gold and items; the stage records and a play left unfinished stay.
    if (activity.name != "random") routes::seedStore(dir);
    monkey::GameProcess game(dir.string());
    ++figures.starts;
    game.send("wait 12\nstore\n");
    std::string start = game.readJson();
    if (start.empty()) {
      figures.faults.push_back(where + "the game did not start");
      game.finish();
      continue;
    }
    std::string faults = monkey::checkStore(start, known);
    if (!faults.empty()) figures.faults.push_back(where + "after a kill: " + faults);
    figures.events += activity.name == "random" ? 60 : 0;
    if (cycle % 2 == 0 || !seconds.count(activity.name)) {
      // Everything shown is acknowledged: killed now, the next start must show the same.
      const auto began = std::chrono::steady_clock::now();
      if (!game.send(activity.script + "wait 0.5\ntree\n")) continue;
      std::string tree = game.readJson();
      if (tree.empty()) {  // the game ended itself (quit answered YES)
        game.finish();
        continue;
      }
      double& longest = seconds[activity.name];
      longest =
          std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
      monkey::noteScreens(tree, figures);
      game.send("store\n");
      std::string shown = game.readJson();
      game.kill9();
      ++quietKills;
      monkey::GameProcess again(dir.string());
      again.send("wait 12\nstore\n");
      std::string after = again.readJson();
      again.finish();
      std::string lost = difference(durable(shown), durable(after));
      if (!shown.empty() && !lost.empty()) figures.faults.push_back(where + "lost or doubled: " + lost);
    } else {
      // Killed in the middle of the activity: anywhere in the real time it took before.
      game.send(activity.script);
      const int millis = static_cast<int>(1000 * seconds[activity.name]);
      std::this_thread::sleep_for(
          std::chrono::milliseconds(std::uniform_int_distribution<int>(0, std::max(millis, 1))(random)));
      game.kill9();
      ++kills[activity.name];
    }
  }
  std::filesystem::remove_all(dir);
  std::string during;
  for (const auto& [name, n] : kills) during += " " + name + " " + std::to_string(n) + ",";
  std::printf("kill soak: %d quiet kills; kills during:%s %s\n", quietKills, during.c_str(),
              monkey::describe(figures).c_str());
  EXPECT_TRUE(figures.faults.empty()) << monkey::describe(figures);
  for (const std::string& name : kRoutes) EXPECT_GT(kills[name], 3) << name;
  for (const char* screen : {"GameScene", "ShopScene", "ColorDrawBox", "TutorialScene", "ResultPopupBox"})
    EXPECT_TRUE(figures.screens.count(screen)) << screen << " was never reached";
}

}  // namespace
