// The local game services' screens as in-game views.
#include "ui/game_services_views.h"

#include "framework/runtime/director.h"
#include "services/hxgame_center.h"
#include "ui/achievements_view.h"
#include "ui/leaderboards_view.h"

namespace ui {

using hxengine::GameServicesShowRequest;

void installLocalGameServicesViews() {
  hxengine::LocalGameServices* local = hxengine::hxgame_center::get_instance()->local_services();
  if (!local) return;
  local->setShowHandler(
      [local](const GameServicesShowRequest& request) { showLocalGameServicesView(local, request); });
}

PopupBox* showLocalGameServicesView(const hxengine::LocalGameServices* services,
                                    const GameServicesShowRequest& request) {
  fw::Scene* running = fw::Director::getInstance()->getRunningScene();
  if (!running) return nullptr;
  PopupBox* view = nullptr;
  switch (request.kind) {
    case GameServicesShowRequest::Kind::Achievements:
      view = AchievementsView::create(services);
      break;
    case GameServicesShowRequest::Kind::Leaderboard:
      view = LeaderboardsView::create(services, request.leaderboardId);
      break;
    case GameServicesShowRequest::Kind::AllLeaderboards:
      view = LeaderboardsView::create(services, "");
      break;
  }
  if (view) view->show(running);
  return view;
}

}  // namespace ui
