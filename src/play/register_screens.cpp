#include "play/register_screens.h"

#include "play/game_scene.h"
#include "ui/screen_router.h"

namespace play {

void registerScreens() {
  ui::registerScreen(ScreenId::Play, &GameScene::scene);
}

}  // namespace play
