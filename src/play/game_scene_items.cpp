// Item slots during the play. Until items are built the play screen shows no slots and a slot
// press (none can happen) does nothing.
#include "play/game_scene.h"

void GameScene::addItemSlot() {}
void GameScene::menuCallbackUseItem(fw::Ref*) {}
void GameScene::useRandomItem(float) {}
