// AchievementsView: the desktop's own achievements screen. It lists the 26 achievements with
// their names in the game language, a gold star for each one the player has unlocked (a grey one
// otherwise), how many first clears a world achievement has counted, and how many are unlocked.
#pragma once

#include <string>

#include "ui/game_services_view.h"

namespace hxengine {
class LocalGameServices;
}

class AchievementsView : public GameServicesView {
 public:
  static constexpr float kRowHeight = 76;
  // The list shows this many whole rows at a time: no row is cut at its edges before scrolling.
  static constexpr int kRowsShown = 10;

  // Reads the state of `services` (the local game services) once, when made.
  static AchievementsView* create(const hxengine::LocalGameServices* services);
  bool init(const hxengine::LocalGameServices* services);
  using GameServicesView::init;

  int getUnlockedCount() const { return unlocked_; }
  const char* typeName() const override { return "AchievementsView"; }

  // The right-hand text of a row: "Unlocked", "Locked" or, for a world achievement with first
  // clears counted, "N cleared" (in the game language).
  static std::string stateText(bool unlocked, bool counted, int steps);

 private:
  void addRow(int index, bool unlocked, int steps);

  int unlocked_ = 0;
};
