// Registers the screens this library owns with the screen router (ui/screen_router.h).
#pragma once

namespace screens {

void registerScreens();

}  // namespace screens
