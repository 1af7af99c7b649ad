// Option button pictures.
#include "ui/option_button.h"

#include "ui/popup_layout.h"
#include "ui/pxl_sprite.h"
#include "ui/ui_helper.h"

namespace ui {

fw::Node* makeOptionPicture(const char* image, const char* caption, float fontSize, float strokeSize) {
  fw::Node* picture = pxl::GSprite::create(image, 1, 1, 0);
  if (!picture) picture = fw::Node::create();  // the button still works without its image
  const fw::Size size = picture->getContentSize();
  QzLabelTTFStroke* label = UIHelper::makeStrokeLabel(caption, fontSize, strokeSize, kMessageStrokeColor);
  label->setPosition(fw::Vec2(size.width / 2, size.height / 2));
  picture->addChild(label);
  return picture;
}

fw::Node* makeTogglePicture(bool on) {
  return on ? makeOptionPicture("opt_btn_b.png", "ON", 30, kOptionStroke)
            : makeOptionPicture("opt_btn_a.png", "OFF", 30, kOptionStroke);
}

}  // namespace ui
