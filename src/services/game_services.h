// The game-services plug-in as the game sees it: sign-in, leaderboards, achievements and the
// requests to show their screens. hxgame_center talks to one of these.
#pragma once

#include <string>

namespace hxengine {

class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual bool isSignedIn() const = 0;
  // Starts a sign-in; the player may or may not be signed in afterwards.
  virtual void requestSignIn() = 0;

  virtual void submitScore(const std::string& leaderboardId, long long score) = 0;
  virtual void unlockAchievement(const std::string& achievementId) = 0;
  virtual void incrementAchievement(const std::string& achievementId, int steps) = 0;

  // An empty id asks for the list of every leaderboard.
  virtual void showLeaderboard(const std::string& leaderboardId) = 0;
  virtual void showAchievements() = 0;
};

}  // namespace hxengine
