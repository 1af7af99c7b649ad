// The game-services bridge.
#include "services/hxgame_center.h"

#include "framework/core/recent_log.h"
#include "framework/runtime/config.h"
#include "services/local_game_services.h"

namespace hxengine {

hxgame_center* hxgame_center::get_instance() {
  static hxgame_center* instance = new hxgame_center(std::make_unique<LocalGameServices>());
  return instance;
}

hxgame_center::hxgame_center(std::unique_ptr<GameServices> services) : services_(std::move(services)) {
  signInIfNeeded();
  ready_ = true;
}

void hxgame_center::signInIfNeeded() {
  if (services_->isSignedIn()) return;
  fw::appendRecent(calls_, "sign_in");
  services_->requestSignIn();
}

void hxgame_center::report_score(long long score, int cellType) {
  if (!ready_) return;
  signInIfNeeded();
  const std::string name = leaderboard_name(cellType);
  fw::appendRecent(calls_, "report_score " + name + " " + std::to_string(score));
  services_->submitScore(leaderboard_id(name), score);
}

void hxgame_center::show_leaderboard(int cellType) {
  if (!ready_) return;
  signInIfNeeded();
  const bool oneSize = cellType == 5 || cellType == 10 || cellType == 15 || cellType == 20;
  if (!oneSize) {
    fw::appendRecent(calls_, "show_leaderboard all");
    services_->showLeaderboard({});
    return;
  }
  const std::string name = leaderboard_name(cellType);
  fw::appendRecent(calls_, "show_leaderboard " + name);
  services_->showLeaderboard(leaderboard_id(name));
}

void hxgame_center::unlock_achievement(const char* id) {
  if (!ready_ || id == nullptr) return;
  signInIfNeeded();
  fw::appendRecent(calls_, std::string("unlock_achievement ") + id);
  services_->unlockAchievement(id);
}

void hxgame_center::increment_achievement(const char* id, int steps, int, int) {
  if (!ready_ || id == nullptr) return;
  fw::appendRecent(calls_, std::string("increment_achievement ") + id + " " + std::to_string(steps));
  services_->incrementAchievement(id, steps);
}

void hxgame_center::show_achievement() {
  if (!ready_) return;
  signInIfNeeded();
  fw::appendRecent(calls_, "show_achievement");
  services_->showAchievements();
}

LocalGameServices* hxgame_center::local_services() {
  return dynamic_cast<LocalGameServices*>(services_.get());
}

std::string hxgame_center::leaderboard_name(int cellType) {
  switch (cellType) {
    case 20:
      return "leaderboard20x20";
    case 15:
      return "leaderboard15x15";
    case 10:
      return "leaderboard10x10";
    default:
      return "leaderboard5x5";
  }
}

std::string hxgame_center::leaderboard_id(const std::string& name) {
  return fw::Config::getInstance()->get("gamecenter." + name, name);
}

}  // namespace hxengine
