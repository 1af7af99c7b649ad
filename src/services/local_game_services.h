// Game services kept on this machine: the sign-in state, each leaderboard's best and latest score
// and each achievement's unlocked flag and steps live in the settings store under "gamesvc." keys,
// so they survive restarts. Requests to show a screen are kept in a list and handed to an optional
// handler (the overlay that draws them).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/game_services.h"

namespace hxengine {

struct GameServicesShowRequest {
  enum class Kind { Leaderboard, AllLeaderboards, Achievements };
  Kind kind;
  std::string leaderboardId;  // set for Kind::Leaderboard only
};

class LocalGameServices : public GameServices {
 public:
  using ShowHandler = std::function<void(const GameServicesShowRequest&)>;

  // Sign-in succeeds unless the configuration says "gamecenter.available = 0". While signed
  // out, scores and achievements are dropped, as the platform's services do.
  bool isSignedIn() const override;
  void requestSignIn() override;
  void signOut();

  void submitScore(const std::string& leaderboardId, long long score) override;
  void unlockAchievement(const std::string& achievementId) override;
  // Adds steps; the achievement unlocks when its steps reach "gamecenter.steps.<id>" of the
  // configuration (no such key: it only counts).
  void incrementAchievement(const std::string& achievementId, int steps) override;

  void showLeaderboard(const std::string& leaderboardId) override;
  void showAchievements() override;

  std::optional<long long> bestScore(const std::string& leaderboardId) const;
  std::optional<long long> latestScore(const std::string& leaderboardId) const;
  bool isUnlocked(const std::string& achievementId) const;
  int achievementSteps(const std::string& achievementId) const;

  const std::vector<GameServicesShowRequest>& showRequests() const { return showRequests_; }
  void setShowHandler(ShowHandler handler) { showHandler_ = std::move(handler); }

 private:
  void requestShow(GameServicesShowRequest request);

  std::vector<GameServicesShowRequest> showRequests_;
  ShowHandler showHandler_;
};

}  // namespace hxengine
