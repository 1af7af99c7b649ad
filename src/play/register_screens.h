// Registers the screens the play library owns with the screen router (ui/screen_router.h).
#pragma once

namespace play {

void registerScreens();

}  // namespace play
