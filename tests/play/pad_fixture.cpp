// The game pad fixture.
#include "pad_fixture.h"

#include "framework/store/settings_store.h"
#include "records/setting_data.h"

namespace playtest {

GameScene* PadTest::openWithPad(bool pad) {
  SettingData::getInstance()->setGamepadEnabled(pad);
  return open();
}

void PadTest::rightStroke(const std::vector<int>& cells) {
  const auto right = fw::EventMouse::Button::RIGHT;
  driver_.mouseDown(right, at(cells.front()));
  step();
  for (std::size_t i = 1; i < cells.size(); ++i) {
    driver_.mouseMove(right, at(cells[i]));
    step();
  }
  driver_.mouseUp(right, at(cells.back()));
  step();
}

namespace {
fw::Sprite* findSprite(fw::Node* node, const std::string& image) {
  if (auto* sprite = dynamic_cast<fw::Sprite*>(node)) {
    const fw::Texture* texture = sprite->getTexture();
    if (texture) {
      const std::string& path = texture->getPath();
      if (path.size() >= image.size() && path.compare(path.size() - image.size(), image.size(), image) == 0 &&
          (path.size() == image.size() || path[path.size() - image.size() - 1] == '/'))
        return sprite;
    }
  }
  for (fw::Node* child : node->getChildren())
    if (fw::Sprite* found = findSprite(child, image)) return found;
  return nullptr;
}

bool visibleOnStage(const fw::Node* node) {
  for (; node; node = node->getParent())
    if (!node->isVisible()) return false;
  return true;
}
}  // namespace

fw::Sprite* PadTest::spriteOf(const std::string& image) const {
  fw::Scene* scene = driver_.runningScene();
  return scene ? findSprite(scene, image) : nullptr;
}

bool PadTest::shown(const std::string& image) const {
  fw::Sprite* sprite = spriteOf(image);
  return sprite && sprite->isRunning() && visibleOnStage(sprite);
}

int PadTest::storedPadSetting() const {
  auto* store = fw::SettingsStore::getInstance();
  if (!store->has("_set_gamepadEnabled")) return -1;
  return store->getBool("_set_gamepadEnabled") ? 1 : 0;
}

}  // namespace playtest
