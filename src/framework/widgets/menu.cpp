// Menu touch handling and item layout.
#include "framework/widgets/menu.h"

#include "framework/core/design_size.h"
#include "framework/widgets/widget_touch_listener.h"

namespace fw {

Menu* Menu::create() {
  return createWithArray({});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
  return createAutoreleased<Menu>(&Menu::initWithArray, items);
}

bool Menu::init() {
  return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
  if (!Layer::init()) return false;
  // The menu's origin starts at the centre of the design area (it is placed by its corner), so
  // aligned items gather there; menus placed at (0, 0) take item positions as design points.
  const Size& size = getDesignSize();
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(size);
  setPosition(Vec2(size.width / 2, size.height / 2));
  for (MenuItem* item : items)
    if (item) addChild(item);

  listener_ = addWidgetTouchListener(this, {.swallowTouches = true});
  return true;
}

bool Menu::isShownOnScreen() const {
  for (const Node* node = this; node; node = node->getParent())
    if (!node->isVisible()) return false;
  return true;
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
  const auto& children = getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    Vec2 local = item->convertToNodeSpace(touch->getLocation());
    const Size& size = item->getContentSize();
    if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
  }
  return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
  if (!enabled_ || trackedTouch_ || !isShownOnScreen()) return false;
  MenuItem* item = itemForTouch(touch);
  if (!item) return false;
  RefPtr<Menu> keep(this);
  trackedTouch_ = touch;
  selected_ = item;
  item->selected();
  return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
  if (touch != trackedTouch_.get()) return;
  RefPtr<Menu> keep(this);
  MenuItem* item = enabled_ ? itemForTouch(touch) : nullptr;
  if (item == selected_.get()) return;
  if (selected_) selected_->unselected();
  selected_ = item;
  if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch, Event* event) {
  if (touch != trackedTouch_.get()) return;
  RefPtr<Menu> keep(this);
  // The lift may land elsewhere than the last move: only the item under it is activated.
  onTouchMoved(touch, event);
  endPress(true);
}

void Menu::onTouchCancelled(Touch* touch, Event*) {
  if (touch == trackedTouch_.get()) endPress(false);
}

void Menu::endPress(bool activate) {
  // Held until the end: the item's callback may remove this menu (a popup closing itself).
  RefPtr<Menu> keep(this);
  RefPtr<MenuItem> item = std::move(selected_);
  trackedTouch_ = nullptr;
  if (!item) return;
  item->unselected();
  if (activate && enabled_ && item->isEnabled()) item->activate();
}

void Menu::onExit() {
  endPress(false);
  Layer::onExit();
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
  float height = -padding;
  for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
  float y = height / 2;
  for (Node* child : getChildren()) {
    float h = child->getContentSize().height * child->getScaleY();
    child->setPosition(Vec2(0, y - h / 2));
    y -= h + padding;
  }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
  float width = -padding;
  for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
  float x = -width / 2;
  for (Node* child : getChildren()) {
    float w = child->getContentSize().width * child->getScaleX();
    child->setPosition(Vec2(x + w / 2, 0));
    x += w + padding;
  }
}

}  // namespace fw
