// The game-services bridge: the scoring code reports scores and achievements through it and the
// screens ask it to show the leaderboards and achievements. It makes sure a sign-in was requested
// before each call that needs one, and keeps a line per call so tests can check what was sent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/game_services.h"

namespace hxengine {

class LocalGameServices;

class hxgame_center {
 public:
  // The process-wide bridge over the local game services; created on first use.
  static hxgame_center* get_instance();

  // A bridge over the given services: asks whether the player is signed in, requests a sign-in
  // when not, then is ready.
  explicit hxgame_center(std::unique_ptr<GameServices> services);

  // Submits to the leaderboard of the board size (20, 15, 10; any other value: 5x5).
  void report_score(long long score, int cellType);
  // Opens the leaderboard of a size 5, 10, 15 or 20; any other value opens the list of all.
  void show_leaderboard(int cellType);
  void unlock_achievement(const char* id);
  // Adds steps without a sign-in request; the last two arguments are not used.
  void increment_achievement(const char* id, int steps, int, int);
  void show_achievement();

  bool is_ready() const { return ready_; }
  GameServices* services() { return services_.get(); }
  // The local services when the bridge runs over them (the default), else none.
  LocalGameServices* local_services();

  // One line per call: "sign_in", "report_score leaderboard10x10 2950", "unlock_achievement ID",
  // "increment_achievement ID 1", "show_leaderboard leaderboard5x5", "show_leaderboard all",
  // "show_achievement".
  const std::vector<std::string>& calls() const { return calls_; }
  void clear_calls() { calls_.clear(); }

  // "leaderboard20x20", "leaderboard15x15", "leaderboard10x10", otherwise "leaderboard5x5".
  static std::string leaderboard_name(int cellType);
  // The platform identifier behind a leaderboard name: configuration "gamecenter.<name>", else the
  // name itself.
  static std::string leaderboard_id(const std::string& name);

 private:
  void signInIfNeeded();

  std::unique_ptr<GameServices> services_;
  std::vector<std::string> calls_;
  bool ready_ = false;
};

}  // namespace hxengine
