// The frame of the local game-services views.
#include "ui/game_services_view.h"
#include "texts/popup_texts.h"

#include <algorithm>

#include "framework/input/event_dispatcher.h"
#include "records/pxl_sound.h"
#include "ui/cover_layer.h"
#include "ui/option_button.h"
#include "ui/popup_layout.h"
#include "ui/ui_helper.h"

namespace {
constexpr const char* kBoxImage = "pop-up_bg_r.png";
constexpr const char* kClickEffect = "sounds/FX/Button_01.mp3";
constexpr uint8_t kDimOpacity = 120;
const fw::Color3B kTitleStroke(116, 89, 120);
}  // namespace

bool GameServicesView::initFrame(const ui::LocalText& title, const fw::Size& boxSize,
                                 const fw::Size& listSize, const fw::Vec2& listCentre, float contentHeight) {
  if (!PopupBox::init()) return false;
  // Under the dimming and the box: nothing below the view reacts while it is open.
  addChild(CoverLayer::create(), -1);
  keys_ = fw::EventListenerKeyboard::create();
  keys_->onKeyReleased = [this](fw::EventKeyboard::KeyCode key, fw::Event* event) {
    onKeyReleased(key, event);
  };
  fw::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys_.get(), this);
  ui::setUpStandardBox(this, kBoxImage, boxSize);
  setBackgroundOpacityShow(kDimOpacity);

  QzLabelTTFStroke* heading = UIHelper::makeStrokeLabel(ui::localize(title), 40, 2.5f, kTitleStroke);
  heading->setPosition(fw::Vec2(boxSize.width / 2, boxSize.height - 50));
  addBoxContent(heading);

  content_ = fw::Layer::create();
  content_->setContentSize(fw::Size(listSize.width, std::max(contentHeight, listSize.height)));
  list_ = fw::ScrollView::create(listSize, content_.get());
  list_->setDirection(fw::ScrollView::Direction::VERTICAL);
  list_->setIgnoreAnchorPointForPosition(false);
  list_->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  list_->setPosition(listCentre);
  addBoxContent(list_.get());

  ui::addStandardButton(this, ui::kCloseText, fw::Vec2(boxSize.width / 2, 65));
  return true;
}

void GameServicesView::addSubtitle(const std::string& text) {
  QzLabelTTFStroke* line = UIHelper::makeStrokeLabel(text.c_str(), 24, ui::kOptionStroke, kTitleStroke);
  const fw::Size box = getBoxContentSize();
  line->setPosition(fw::Vec2(box.width / 2, box.height - 100));
  addBoxContent(line);
}

float GameServicesView::contentHeight() const {
  return content_->getContentSize().height;
}

void GameServicesView::scrollListToTop() {
  list_->updateInset();
  list_->setContentOffset(list_->minContainerOffset());
}

GameServicesView::~GameServicesView() {
  if (keys_) fw::EventDispatcher::getInstance()->removeEventListener(keys_.get());
}

void GameServicesView::onKeyReleased(fw::EventKeyboard::KeyCode key, fw::Event* event) {
  if (key != fw::EventKeyboard::Back || !getParent()) return;
  // The screen below would close its own popup on the same key: this one goes, nothing else.
  event->stopPropagation();
  fw::RefPtr<GameServicesView> keep(this);
  pxlSound::getInstance()->playEffect(kClickEffect, 0);
  hide();
}

void GameServicesView::popupCallbackButtonSelected(int tag) {
  if (tag != kClose) return;
  pxlSound::getInstance()->playEffect(kClickEffect, 0);
  hide();
}
