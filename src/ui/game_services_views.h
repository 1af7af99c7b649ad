// On a machine whose game services are the game's own (the local services), the requests to show
// the achievements or the leaderboards open the in-game views over the running screen. On a
// phone the bridge runs over the platform's services, which show their own screens; nothing is
// installed there.
#pragma once

#include "services/local_game_services.h"

class PopupBox;

namespace ui {

// Makes the local services of the game-services bridge show their screens as in-game views.
// Nothing when the bridge does not run over the local services.
void installLocalGameServicesViews();

// Opens the view for one request over the running scene; the view (null when none runs).
PopupBox* showLocalGameServicesView(const hxengine::LocalGameServices* services,
                                    const hxengine::GameServicesShowRequest& request);

}  // namespace ui
