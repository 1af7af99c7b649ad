// Box, dimming and buttons shared by the ready-made popups.
#include "ui/popup_layout.h"

#include "framework/core/layer.h"
#include "framework/render/label.h"
#include "framework/widgets/nine_slice_sprite.h"
#include "ui/even_label.h"
#include "ui/qz_label_ttf_stroke.h"
#include "ui/qz_menu_item_sprite_zoom.h"
#include "ui/ui_helper.h"

namespace ui {

namespace {
constexpr uint8_t kStandardShowOpacity = 69;
const fw::Size kMessageBoxSize(645, 288);
const fw::Vec2 kMessagePosition(322.5f, 199);
constexpr float kMessageStroke = 2.5f;
// Button centres along the foot of the box: one button in the middle, two towards the sides.
constexpr float kButtonY = 75;
constexpr float kSingleButtonX = 322.5f;
constexpr float kPairButtonX[] = {156.5f, 488.5f};
const fw::Color4B kFallbackPanelColor{57, 46, 63, 235};

fw::Node* makeMessageLabel(const char* message, const MessagePopupLook& look) {
  const char* text = message ? message : "";
  if (look.outlined) {
    QzLabelTTFStroke* label =
        UIHelper::makeStrokeLabel(text, look.fontSize, kMessageStroke, kMessageStrokeColor);
    label->setDimensions(fw::Size(look.messageWidth, 0));
    return label;
  }
  fw::Label* label = UIHelper::makeLabel("", look.fontSize);
  setEvenText(label, text, look.messageWidth);
  return label;
}

fw::Vec2 buttonPosition(std::size_t index, std::size_t count) {
  if (count == 2) return fw::Vec2(kPairButtonX[index], kButtonY);
  return fw::Vec2(kSingleButtonX, kButtonY);
}

fw::Node* makeFallbackPanel(const fw::Size& size) {
  auto* panel = fw::Node::create();
  panel->setContentSize(size);
  panel->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  panel->addChild(fw::LayerColor::create(kFallbackPanelColor, size.width, size.height), -1);
  return panel;
}
}  // namespace

fw::Node* makeBoxNode(const char* file, const fw::Size& size) {
  if (auto* sprite = fw::Scale9Sprite::create(file)) {
    sprite->setPreferredSize(size);
    return sprite;
  }
  return makeFallbackPanel(size);
}

void setUpStandardBox(PopupBox* popup, const char* file, const fw::Size& size) {
  popup->setBoxSprite(makeBoxNode(file, size));
  popup->setBackgroundVisible(true);
  popup->setBackgroundOpacity(0);
  popup->setBackgroundOpacityShow(kStandardShowOpacity);
  popup->setMenuItemAlignEnabled(false);
}

bool buildMessagePopup(PopupBox* popup, const char* message, const MessagePopupLook& look) {
  if (!popup->PopupBox::init()) return false;
  setUpStandardBox(popup, look.boxImage, kMessageBoxSize);
  fw::Node* label = makeMessageLabel(message, look);
  label->setPosition(kMessagePosition);
  popup->addBoxContent(label);
  for (std::size_t i = 0; i < look.buttons.size(); ++i) {
    addStandardButton(popup, *look.buttons[i], buttonPosition(i, look.buttons.size()));
  }
  return true;
}

void addStandardButton(PopupBox* popup, const LocalText& text, const fw::Vec2& position) {
  QzMenuItemSpriteZoom* button = UIHelper::makeButton(localize(text));
  button->setPosition(position);
  popup->addMenuItem(button);
}

}  // namespace ui
