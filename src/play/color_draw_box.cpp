// The paint box: panel, palette, eraser, undo, marker and "Finish!".
#include "play/color_draw_box.h"

#include <vector>

#include "play/item_paint/paint_strokes.h"
#include "records/color_table.h"
#include "texts/item_paint_texts.h"
#include "ui/ui_helper.h"
#include "ui/ui_text.h"

namespace {

constexpr int kPaletteColumns = 6;
constexpr float kPaletteLeft = 51.5f;
constexpr float kPaletteTop = 115.5f;
constexpr float kColumnStep = 100;
constexpr float kRowStep = 76;
constexpr float kToolX = 651.5f;
constexpr float kUndoY = 39.5f;
const fw::Vec2 kFinishPosition(352, -83);

}  // namespace

ColorDrawBox* ColorDrawBox::create(int colorSet, ui::SenderCallback onButton, ui::SenderCallback onFinish) {
  return fw::createAutoreleased<ColorDrawBox>(colorSet, std::move(onButton), std::move(onFinish));
}

bool ColorDrawBox::init(int colorSet, ui::SenderCallback onButton, ui::SenderCallback onFinish) {
  if (!initWithColor(fw::Color4B(0, 0, 0, 255), kWidth, kHeight)) return false;
  setIgnoreAnchorPointForPosition(false);
  setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  std::vector<fw::MenuItem*> items;
  for (int tag = 0; tag < records::kColorCount; ++tag) {
    const fw::Color3B c = records::colorTableEntry(tag);
    auto* swatch = fw::LayerColor::create(fw::Color4B(c.r, c.g, c.b, 255), kButtonWidth, kButtonHeight);
    QzMenuItemLayerZoom* button = QzMenuItemLayerZoom::create(swatch, onButton);
    button->setTag(tag);
    button->setZoomScale(1.0f);
    button->setPosition(buttonPosition(tag));
    button->setEnabled(play::paintButtonInSet(colorSet, tag));
    buttons_[tag] = button;
    items.push_back(button);
  }
  items.push_back(makeIconButton(kEraserIcon, play::kEraserTag, onButton));
  items.push_back(makeIconButton(kUndoIcon, play::kUndoTag, onButton));
  buttons_[play::kUndoTag]->setEnabled(false);
  finish_ = UIHelper::makeButton(ui::localize(play::kFinishPaintText), std::move(onFinish));
  finish_->setPosition(kFinishPosition);
  items.push_back(finish_.get());
  menu_ = fw::Menu::createWithArray(items);
  menu_->setPosition(fw::Vec2(0, 0));
  addChild(menu_.get());
  marker_ = fw::Sprite::create(kMarkerImage);
  if (!marker_) marker_ = fw::Sprite::create();
  marker_->setVisible(false);
  addChild(marker_.get());
  return true;
}

QzMenuItemLayerZoom* ColorDrawBox::makeIconButton(const char* icon, int tag,
                                                  const ui::SenderCallback& onButton) {
  auto* plate = fw::LayerColor::create(fw::Color4B(255, 255, 255, 255), kButtonWidth, kButtonHeight);
  if (fw::Sprite* picture = fw::Sprite::create(icon)) {
    picture->setPosition(fw::Vec2(kButtonWidth / 2, kButtonHeight / 2));
    plate->addChild(picture);
  }
  QzMenuItemLayerZoom* button = QzMenuItemLayerZoom::create(plate, onButton);
  button->setTag(tag);
  button->setZoomScale(1.0f);
  button->setPosition(buttonPosition(tag));
  buttons_[tag] = button;
  return button;
}

fw::Vec2 ColorDrawBox::buttonPosition(int tag) const {
  if (tag == play::kEraserTag) return fw::Vec2(kToolX, kPaletteTop);
  if (tag == play::kUndoTag) return fw::Vec2(kToolX, kUndoY);
  return fw::Vec2(kPaletteLeft + kColumnStep * static_cast<float>(tag % kPaletteColumns),
                  kPaletteTop - kRowStep * static_cast<float>(tag / kPaletteColumns));
}

void ColorDrawBox::placeAt(float centreX) {
  setPosition(fw::Vec2(centreX, kCenterY));
}

void ColorDrawBox::showSelection(int tag) {
  if (tag < 0 || tag > play::kEraserTag) return;
  marker_->setPosition(buttonPosition(tag));
  marker_->setVisible(true);
}

void ColorDrawBox::setUndoEnabled(bool enabled) {
  buttons_[play::kUndoTag]->setEnabled(enabled);
}

void ColorDrawBox::setMenuEnabled(bool enabled) {
  menu_->setEnabled(enabled);
  // Under the result popup a pressed "Finish!" would show between the popup's own buttons.
  if (finish_) finish_->setVisible(enabled);
}

QzMenuItemLayerZoom* ColorDrawBox::getButton(int tag) const {
  return tag >= 0 && tag <= play::kUndoTag ? buttons_[tag].get() : nullptr;
}
