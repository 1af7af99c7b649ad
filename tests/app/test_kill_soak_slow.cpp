// kill -9 across the whole game: random play from a fixed seed, and the game killed at random
// moments (in the middle of plays, purchases, painting and the tutorial: wherever the random
// input has led). After each restart the store must be consistent; a kill right after the game
// showed its store (every change acknowledged) must lose nothing and apply nothing twice.
#include <chrono>
#include <map>
#include <thread>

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

TEST(KillSoak, KillsAtRandomMomentsLoseNothingAcknowledged) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "quiltopia_kill_soak";
  std::filesystem::remove_all(dir);
  const monkey::Known known = monkey::loadKnown();
  std::mt19937 random(1818);
  monkey::Figures figures;
  int kills = 0, quietKills = 0;
  const int cycles = 300;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    const std::string where = "cycle " + std::to_string(cycle) + ": ";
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
    if (!game.send(monkey::randomBurst(random, 60) + "wait 0.5\ntree\n")) continue;
    figures.events += 60;
    std::string tree = game.readJson();
    if (tree.empty()) {  // the game ended itself (quit answered YES)
      game.finish();
      continue;
    }
    monkey::noteScreens(tree, figures);
    if (cycle % 2 == 0) {
      // Everything shown is acknowledged: killed now, the next start must show the same.
      game.send("store\n");
      std::string shown = game.readJson();
      game.kill9();
      ++kills;
      ++quietKills;
      monkey::GameProcess again(dir.string());
      again.send("wait 12\nstore\n");
      std::string after = again.readJson();
      again.finish();
      std::string lost = difference(durable(shown), durable(after));
      if (!shown.empty() && !lost.empty()) figures.faults.push_back(where + "lost or doubled: " + lost);
    } else {
      // Killed in the middle of whatever the next burst starts.
      game.send(monkey::randomBurst(random, 60));
      figures.events += 60;
      std::this_thread::sleep_for(
          std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 60)(random)));
      game.kill9();
      ++kills;
    }
  }
  std::filesystem::remove_all(dir);
  std::printf("kill soak: %d kills (%d right after the store was shown), %s\n", kills, quietKills,
              monkey::describe(figures).c_str());
  EXPECT_TRUE(figures.faults.empty()) << monkey::describe(figures);
}

}  // namespace
