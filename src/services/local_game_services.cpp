// Local game services on the settings store.
#include "services/local_game_services.h"

#include <charconv>
#include <climits>

#include "framework/core/recent_log.h"
#include "framework/runtime/config.h"
#include "framework/store/settings_store.h"

namespace hxengine {
namespace {

// Keeps the sign-in state, scores and achievement progress as entries of the settings store, so
// the object itself holds only the show requests and their handler. Calls that record a score or
// progress check the sign-in entry first, then write and flush once at the end. A sign-in
// therefore has to succeed beforehand, or the score or steps are dropped silently. Reading values
// and asking for a screen work signed out as well.
const std::string kSignedInKey = "gamesvc.signedIn";

std::string bestKey(const std::string& id) {
  return "gamesvc.best." + id;
}
std::string latestKey(const std::string& id) {
  return "gamesvc.latest." + id;
}
std::string unlockedKey(const std::string& id) {
  return "gamesvc.unlocked." + id;
}
std::string stepsKey(const std::string& id) {
  return "gamesvc.steps." + id;
}

fw::SettingsStore* store() {
  return fw::SettingsStore::getInstance();
}

// Scores are 64-bit, wider than the store's integers, so they are kept as decimal text. Text
// that is not a whole number reads as no score.
std::optional<long long> readScore(const std::string& key) {
  // A missing key must read as no score rather than 0, because submitScore takes a first score as
  // the best even when it is negative.
  if (!store()->has(key)) return std::nullopt;
  const std::string text = store()->getString(key);
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

int configuredSteps(const std::string& id) {
  const std::string text = fw::Config::getInstance()->get("gamecenter.steps." + id, "0");
  int value = 0;
  // Unlike readScore, this accepts a leading number: "10 steps" gives 10. Text without one, or a
  // number too large for an int, gives 0, which means no target.
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() ? value : 0;
}

}  // namespace

bool LocalGameServices::isSignedIn() const {
  return store()->getBool(kSignedInKey, false);
}

void LocalGameServices::requestSignIn() {
  if (isSignedIn()) return;
  // Only the exact text "0" refuses the sign-in; a missing key falls back to "1".
  if (fw::Config::getInstance()->get("gamecenter.available", "1") == "0") return;
  store()->setBool(kSignedInKey, true);
  store()->flush();
}

void LocalGameServices::signOut() {
  if (!isSignedIn()) return;
  store()->setBool(kSignedInKey, false);
  store()->flush();
}

void LocalGameServices::submitScore(const std::string& leaderboardId, long long score) {
  if (!isSignedIn() || leaderboardId.empty()) return;
  const std::optional<long long> best = bestScore(leaderboardId);
  // With a best of 2950, a score of 2400 changes only the latest entry; 3000 changes both.
  if (!best || *best < score) store()->setString(bestKey(leaderboardId), std::to_string(score));
  store()->setString(latestKey(leaderboardId), std::to_string(score));
  store()->flush();
}

void LocalGameServices::unlockAchievement(const std::string& achievementId) {
  if (!isSignedIn() || achievementId.empty() || isUnlocked(achievementId)) return;
  store()->setBool(unlockedKey(achievementId), true);
  store()->flush();
}

void LocalGameServices::incrementAchievement(const std::string& achievementId, int steps) {
  if (!isSignedIn() || achievementId.empty() || steps <= 0) return;
  const int before = achievementSteps(achievementId);
  // The test subtracts instead of adding, so it can't overflow, as steps is positive here. With
  // before at INT_MAX - 2 and 5 steps, the count stays at INT_MAX.
  const int after = before > INT_MAX - steps ? INT_MAX : before + steps;
  store()->setInt(stepsKey(achievementId), after);
  const int total = configuredSteps(achievementId);
  // With a target of 10, 8 steps plus 3 gives 11 and unlocks.
  if (total > 0 && after >= total) store()->setBool(unlockedKey(achievementId), true);
  store()->flush();
}

void LocalGameServices::showLeaderboard(const std::string& leaderboardId) {
  if (leaderboardId.empty()) {
    requestShow({GameServicesShowRequest::Kind::AllLeaderboards, {}});
  } else {
    requestShow({GameServicesShowRequest::Kind::Leaderboard, leaderboardId});
  }
}

void LocalGameServices::showAchievements() {
  requestShow({GameServicesShowRequest::Kind::Achievements, {}});
}

std::optional<long long> LocalGameServices::bestScore(const std::string& leaderboardId) const {
  return readScore(bestKey(leaderboardId));
}

std::optional<long long> LocalGameServices::latestScore(const std::string& leaderboardId) const {
  return readScore(latestKey(leaderboardId));
}

bool LocalGameServices::isUnlocked(const std::string& achievementId) const {
  return store()->getBool(unlockedKey(achievementId), false);
}

int LocalGameServices::achievementSteps(const std::string& achievementId) const {
  const int steps = store()->getInt(stepsKey(achievementId), 0);
  // A negative stored count reads as 0, which also keeps the sum in incrementAchievement in range.
  return steps < 0 ? 0 : steps;
}

void LocalGameServices::requestShow(GameServicesShowRequest request) {
  // Recorded before the handler runs, so the request is listed even when no handler is set.
  fw::appendRecent(showRequests_, request);
  if (showHandler_) showHandler_(request);
}

}  // namespace hxengine
