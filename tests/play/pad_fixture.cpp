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
bool showsImage(const fw::Sprite* sprite, const std::string& image) {
  const fw::Texture* texture = sprite->getTexture();
  if (!texture) return false;
  const std::string& path = texture->getPath();
  if (path.size() < image.size() || path.compare(path.size() - image.size(), image.size(), image) != 0)
    return false;
  return path.size() == image.size() || path[path.size() - image.size() - 1] == '/';
}

bool visibleOnStage(const fw::Node* node) {
  if (!node->isRunning()) return false;
  for (; node; node = node->getParent())
    if (!node->isVisible()) return false;
  return true;
}

// The first sprite showing the image, in tree order; with visibleOnly, the first one on screen.
fw::Sprite* findSprite(fw::Node* node, const std::string& image, bool visibleOnly) {
  if (auto* sprite = dynamic_cast<fw::Sprite*>(node)) {
    if (showsImage(sprite, image) && (!visibleOnly || visibleOnStage(sprite))) return sprite;
  }
  for (fw::Node* child : node->getChildren())
    if (fw::Sprite* found = findSprite(child, image, visibleOnly)) return found;
  return nullptr;
}
}  // namespace

fw::Sprite* PadTest::spriteOf(const std::string& image) const {
  fw::Scene* scene = driver_.runningScene();
  return scene ? findSprite(scene, image, false) : nullptr;
}

fw::Sprite* PadTest::shownSprite(const std::string& image) const {
  fw::Scene* scene = driver_.runningScene();
  return scene ? findSprite(scene, image, true) : nullptr;
}

bool PadTest::shown(const std::string& image) const {
  return shownSprite(image) != nullptr;
}

int PadTest::storedPadSetting() const {
  auto* store = fw::SettingsStore::getInstance();
  if (!store->has("_set_gamepadEnabled")) return -1;
  return store->getBool("_set_gamepadEnabled") ? 1 : 0;
}

}  // namespace playtest
