#include "screens/register_screens.h"

#include "screens/home_scene.h"
#include "screens/shop_scene.h"
#include "screens/stage_scene.h"
#include "screens/tutorial_scene.h"
#include "screens/world_scene.h"
#include "ui/screen_router.h"

namespace screens {

void registerScreens() {
  ui::registerScreen(ScreenId::Home, &HomeScene::scene);
  ui::registerScreen(ScreenId::WorldSelect, &WorldScene::scene);
  ui::registerScreen(ScreenId::StageSelect, &StageScene::scene);
  ui::registerScreen(ScreenId::Shop, &ShopScene::scene);
  ui::registerScreen(ScreenId::Tutorial, &TutorialScene::scene);
}

}  // namespace screens
