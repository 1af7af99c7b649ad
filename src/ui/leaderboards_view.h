// LeaderboardsView: the desktop's own leaderboards screen. One row per board (5x5, 10x10, 15x15,
// 20x20) with the player's best and latest score there; the board asked for (a result's own
// size) is marked, and "all" marks none.
#pragma once

#include <string>

#include "ui/game_services_view.h"

namespace hxengine {
class LocalGameServices;
}

class LeaderboardsView : public GameServicesView {
 public:
  static constexpr float kRowHeight = 125;

  // highlightedBoard: a leaderboard identifier, or "" for none. Reads the scores once.
  static LeaderboardsView* create(const hxengine::LocalGameServices* services,
                                  const std::string& highlightedBoard);
  bool init(const hxengine::LocalGameServices* services, const std::string& highlightedBoard);
  using GameServicesView::init;

  // The side length whose board is marked, or 0.
  int getHighlightedSize() const { return highlightedSize_; }
  const char* typeName() const override { return "LeaderboardsView"; }

 private:
  void addRow(int row, int side, const hxengine::LocalGameServices* services, bool marked);

  int highlightedSize_ = 0;
};
