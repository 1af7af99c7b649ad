#include "play/register_screens.h"

#include "play/game_scene.h"
#include "ui/screen_router.h"

namespace play {

namespace {
// A play screen of the selected stage marked as the guided tutorial play.
fw::Scene* tutorialPlayScene() {
  fw::Scene* scene = GameScene::scene();
  for (fw::Node* child : scene->getChildren()) {
    if (auto* game = dynamic_cast<GameScene*>(child)) game->setTutorial(true);
  }
  return scene;
}
}  // namespace

void registerScreens() {
  ui::registerScreen(ScreenId::Play, &GameScene::scene);
  ui::registerScreen(ScreenId::TutorialPlay, &tutorialPlayScene);
}

}  // namespace play
