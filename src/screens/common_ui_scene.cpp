// The screen frame's construction, background, menu, timer and button sound.
#include "screens/common_ui_scene.h"

#include "framework/input/event_dispatcher.h"
#include "framework/render/texture_cache.h"
#include "framework/runtime/director.h"
#include "framework/store/settings_store.h"
#include "records/pxl_sound.h"
#include "texts/home_texts.h"
#include "ui/ui_helper.h"
#include "ui/ui_text.h"

namespace {
constexpr const char* kTimerKey = "CommonUIScene.gameTimer";
constexpr const char* kNotSavingKey = "CommonUIScene.notSavingNotice";

const char* backgroundImage(_e_backgroundType type) {
  switch (type) {
    case BACKGROUND_TYPE_HOME:
      return "bg_03.jpg";
    case BACKGROUND_TYPE_WORLD:
      return "bg_01.jpg";
    case BACKGROUND_TYPE_STAGE:
      return "bg_02.jpg";
    case BACKGROUND_TYPE_PLAY:
      return "bg_04.jpg";
  }
  return nullptr;
}
}  // namespace

CommonUIScene::CommonUIScene()
    : cover_(this, kCoverLayerZOrder, [this](bool covered) { setMenuEnabled(!covered); }) {
  keyListener_ = fw::EventListenerKeyboard::create();
  keyListener_->onKeyReleased = [this](fw::EventKeyboard::KeyCode key, fw::Event* event) {
    onKeyReleased(key, event);
  };
  fw::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keyListener_.get(), this);
}

CommonUIScene::~CommonUIScene() {
  fw::EventDispatcher::getInstance()->removeEventListener(keyListener_.get());
}

bool CommonUIScene::init() {
  if (!pxl::GSceneLayer::init()) return false;
  uiLayer_ = fw::Layer::create();
  uiLayer_->setCascadeColorEnabled(true);
  uiLayer_->setCascadeOpacityEnabled(true);
  addChild(uiLayer_.get(), kUILayerZOrder);
  const fw::Size win = fw::Director::getInstance()->getWinSize();
  centerPosition_ = fw::Vec2(win.width * 0.5f, win.height * 0.5f);
  // Checked every frame: a write that fails during the run shows the notice on the screen that
  // is up, and the first write that succeeds again takes it down.
  refreshNotSavingNotice();
  schedule([this](float) { refreshNotSavingNotice(); }, 0, kNotSavingKey);
  return true;
}

void CommonUIScene::refreshNotSavingNotice() {
  const bool failing = !fw::SettingsStore::getInstance()->canSave();
  fw::Node* notice = getChildByName(kNotSavingName);
  if (failing == (notice != nullptr)) return;
  if (notice) {
    notice->removeFromParent();
    return;
  }
  fw::Label* label = UIHelper::makeLabel(ui::localize(screens::kNotSavingNotice), kNotSavingFontSize);
  label->setPosition(fw::Vec2(centerPosition_.x, kNotSavingY));
  label->setName(kNotSavingName);
  addChild(label, kUILayerZOrder + 1);
}

bool CommonUIScene::initUI(fw::Ref*) {
  return true;
}

void CommonUIScene::addBackground(_e_backgroundType type) {
  const char* file = backgroundImage(type);
  fw::Texture* texture = file ? fw::TextureCache::getInstance()->addImage(file) : nullptr;
  if (!texture) return;
  const float windowWidth = fw::Director::getInstance()->getWinSize().width;
  const float pictureWidth = static_cast<float>(texture->getPixelsWide());
  // A picture wider than the window loses equal strips at both sides; a narrower one is shown
  // whole (never sampled outside the image).
  const float width = windowWidth < pictureWidth ? windowWidth : pictureWidth;
  const fw::Rect crop((pictureWidth - width) * 0.5f, 0, width, static_cast<float>(texture->getPixelsHigh()));
  fw::Sprite* background = fw::Sprite::createWithTexture(texture, crop);
  if (!background) return;
  background->setPosition(centerPosition_);
  addMirroredNeighbours(background, texture, crop);
  addChild(background, 0);
}

// A frame or window of another shape than the design shows margins around it; the picture
// continues into them mirrored at its edges (seamless, whatever the picture), one copy on each
// side and corner.
void CommonUIScene::addMirroredNeighbours(fw::Sprite* background, fw::Texture* texture,
                                          const fw::Rect& crop) {
  const fw::Size size = crop.size;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      fw::Sprite* copy = fw::Sprite::createWithTexture(texture, crop);
      if (!copy) continue;
      copy->setFlippedX(dx != 0);
      copy->setFlippedY(dy != 0);
      copy->setPosition(fw::Vec2(size.width * (0.5f + dx), size.height * (0.5f + dy)));
      background->addChild(copy);
    }
  }
}

void CommonUIScene::setMenu(fw::Menu* menu) {
  if (menu == menu_.get()) return;
  if (menu_) menu_->removeFromParentAndCleanup(true);
  menu_ = menu;
  if (menu_) uiLayer_->addChild(menu_.get());
}

void CommonUIScene::setMenuEnabled(bool enabled) {
  if (menu_) menu_->setEnabled(enabled);
}

void CommonUIScene::startTimer() {
  schedule([this](float dt) { gameTimer(dt); }, kTimerInterval, kTimerKey);
}

void CommonUIScene::stopTimer() {
  unschedule(kTimerKey);
}

void CommonUIScene::gameTimer(float) {}

void CommonUIScene::playButtonEffect() {
  pxlSound::getInstance()->playEffect(kButtonEffect, 0);
}

void CommonUIScene::menuCallbackGoBack(fw::Ref*) {
  playButtonEffect();
}
