// Standard labels and the three standard buttons.
#include "ui/ui_helper.h"

#include <algorithm>

#include "framework/widgets/nine_slice_sprite.h"
#include "ui/pxl_sprite.h"

namespace {
constexpr const char* kButtonImage = "btn_bg.png";
constexpr float kButtonStroke = 3;
constexpr float kCaptionMargin = 6;
const fw::Size kButton9Size(300, 84);

// The picture of a button; a bare node of no size when the image is missing, so callers still get
// a working (if invisible) item instead of none.
fw::Node* makeButtonPicture() {
  if (auto* sprite = pxl::GSprite::create(kButtonImage, 1, 1, 0)) return sprite;
  return fw::Node::create();
}

// The room a caption has on the button picture: its width less the rounded ends (a quarter of
// the height at each end: a line of text in the middle band of a round end still clears its
// edge) and its height less a small margin. A picture of no size sets no box.
fw::Size captionBox(const fw::Size& picture, float textWidth) {
  if (picture.width <= 0 || picture.height <= 0) return fw::Size(0, 0);
  return fw::Size(std::max(0.0f, textWidth), picture.height - 2 * kCaptionMargin);
}

void addCaption(fw::Node* picture, const char* text, float fontSize, const fw::Vec2& position,
                const fw::Size& box) {
  QzLabelTTFStroke* caption =
      UIHelper::makeStrokeLabel(text, fontSize, kButtonStroke, UIHelper::kButtonStrokeColor);
  caption->setPosition(position);
  // A caption too long for the button (a longer language) is set smaller, or on two lines.
  caption->setFitBox(box, true);
  picture->addChild(caption);
}
}  // namespace

fw::Label* UIHelper::makeLabel(const char* text, float fontSize) {
  return fw::Label::createWithSystemFont(text ? text : "", kGameFont, fontSize, fw::Size(0, 0),
                                         fw::TextHAlignment::Left, fw::TextVAlignment::Top);
}

QzLabelTTFStroke* UIHelper::makeStrokeLabel(const char* text, float fontSize, float strokeSize,
                                            const fw::Color3B& strokeColor) {
  QzLabelTTFStroke* label = QzLabelTTFStroke::create(text, kGameFont, fontSize, strokeSize);
  if (label) label->setStrokeColor(strokeColor);
  return label;
}

QzMenuItemSpriteZoom* UIHelper::makeButton(const char* text, ui::SenderCallback callback) {
  fw::Node* picture = makeButtonPicture();
  const fw::Size size = picture->getContentSize();
  addCaption(picture, text, 30, fw::Vec2(size.width / 2, size.height / 2),
             captionBox(size, size.width - size.height / 2));
  return QzMenuItemSpriteZoom::create(picture, std::move(callback));
}

QzMenuItemSpriteZoom* UIHelper::makeButton9(const char* text, ui::SenderCallback callback) {
  fw::Node* picture = fw::Scale9Sprite::create(kButtonImage);
  if (picture) {
    static_cast<fw::Scale9Sprite*>(picture)->setPreferredSize(kButton9Size);
  } else {
    picture = fw::Node::create();
    picture->setContentSize(kButton9Size);
  }
  addCaption(picture, text, 40, fw::Vec2(kButton9Size.width / 2, kButton9Size.height / 2),
             captionBox(kButton9Size, kButton9Size.width - kButton9Size.height / 2));
  return QzMenuItemSpriteZoom::create(picture, std::move(callback));
}

QzMenuItemSpriteZoom* UIHelper::makeIconButton(const char* iconFile, const char* text,
                                               ui::SenderCallback callback) {
  fw::Node* picture = makeButtonPicture();
  const fw::Size size = picture->getContentSize();
  const float captionX = size.width / 2 + 21;
  // The caption keeps clear of the icon on the left and of the rounded end on the right,
  // centred where it stands.
  float iconRight = size.width / 2 - 49;
  if (auto* icon = pxl::GSprite::create(iconFile, 1, 1, 0)) {
    icon->setPosition(fw::Vec2(size.width / 2 - 49, size.height / 2));
    picture->addChild(icon);
    iconRight += icon->getContentSize().width / 2;
  }
  const float halfRoom =
      std::min(captionX - iconRight - kCaptionMargin, size.width - size.height / 4 - captionX);
  addCaption(picture, text, 28, fw::Vec2(captionX, size.height / 2), captionBox(size, 2 * halfRoom));
  return QzMenuItemSpriteZoom::create(picture, std::move(callback));
}
