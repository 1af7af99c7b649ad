#include "screens/register_screens.h"

#include "screens/home_scene.h"
#include "ui/screen_router.h"

namespace screens {

void registerScreens() { ui::registerScreen(ScreenId::Home, &HomeScene::scene); }

}  // namespace screens
