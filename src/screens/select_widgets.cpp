// Builders of the selection screens.
#include "screens/select_widgets.h"

#include <algorithm>

#include "screens/logic/select_rules.h"
#include "screens/screen_widgets.h"
#include "ui/ui_helper.h"

namespace screens {
namespace {
constexpr const char* kNewMark = "new_puzzle.png";
constexpr int kNewMarkZOrder = 10;
constexpr float kNewMarkDrop = 5;
}  // namespace

void fitWidth(fw::Node* node, float width, float maxWidth) {
  if (!node || width <= 0 || maxWidth <= 0) return;
  node->setScale(std::min(1.0f, maxWidth / width));
}

void fitStrokeLabel(QzLabelTTFStroke* label, float maxWidth) {
  if (!label || !label->getTextLabel()) return;
  fitWidth(label, label->getTextLabel()->getContentSize().width, maxWidth);
}

fw::Label* addPlainLabel(fw::Node* parent, const std::string& text, float fontSize, const fw::Color3B& color,
                         const fw::Vec2& anchor, const fw::Vec2& position, float maxWidth) {
  fw::Label* label = UIHelper::makeLabel(text.c_str(), fontSize);
  if (!label) return nullptr;
  label->setColor(color);
  label->setAnchorPoint(anchor);
  label->setPosition(position);
  if (maxWidth > 0) fitWidth(label, label->getContentSize().width, maxWidth);
  parent->addChild(label);
  return label;
}

void addRankStars(fw::Node* parent, int bestRank, const fw::Vec2 (&points)[3]) {
  const auto images = rankStarImages(bestRank);
  for (int i = 0; i < 3; ++i) {
    fw::Node* star = makePicture(images[static_cast<size_t>(i)]);
    star->setPosition(points[i]);
    parent->addChild(star);
  }
}

void addNewMark(fw::Node* parent) {
  const fw::Size size = parent->getContentSize();
  fw::Node* mark = makePicture(kNewMark);
  mark->setPosition(fw::Vec2(size.width / 2, size.height - kNewMarkDrop));
  parent->addChild(mark, kNewMarkZOrder);
}

fw::Menu* addButtonAt(fw::Node* page, QzMenuItemSpriteZoom* button, const fw::Vec2& point) {
  fw::Menu* menu = fw::Menu::create(button);
  menu->setPosition(point);
  page->addChild(menu);
  return menu;
}

}  // namespace screens
