// Menu item state, pictures and press animation.
#include "framework/widgets/menu_item.h"

#include "framework/core/actions.h"

namespace fw {

MenuItem* MenuItem::create(Callback callback) {
  MenuItem* item = createAutoreleased<MenuItem>();
  if (item) item->setCallback(std::move(callback));
  return item;
}

bool MenuItem::init() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return true;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The callback may remove (and release) this item or replace its callback.
  RefPtr<MenuItem> keep(this);
  Callback callback = callback_;
  callback(this);
}

Rect MenuItem::rect() const {
  const Vec2& p = getPosition();
  const Size& s = getContentSize();
  const Vec2& a = getAnchorPoint();
  return Rect(p.x - s.width * a.x, p.y - s.height * a.y, s.width, s.height);
}

void MenuItem::describe(JsonValue& out) const {
  out.set("enabled", enabled_);
}

// --- MenuItemSprite ----------------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
  return createAutoreleased<MenuItemSprite>(&MenuItemSprite::initWithImages, normal, selected, disabled,
                                            std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
  return create(normal, selected, nullptr, std::move(callback));
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback) {
  if (!MenuItem::init()) return false;
  setCallback(std::move(callback));
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  return true;
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
  if (image == slot.get()) return;
  if (slot) removeChild(slot, true);
  slot = image;
  if (image) {
    image->setAnchorPoint(Vec2(0, 0));
    image->setPosition(Vec2(0, 0));
    addChild(image);
  }
  showImages();
}

void MenuItemSprite::setNormalImage(Node* image) {
  replaceImage(normal_, image);
  if (image) setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
  replaceImage(selected_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
  replaceImage(disabled_, image);
}

void MenuItemSprite::showImages() {
  Node* shown = normal_;
  if (!isEnabled() && disabled_)
    shown = disabled_;
  else if (isEnabled() && isSelected() && selected_)
    shown = selected_;
  for (Node* image : {normal_.get(), selected_.get(), disabled_.get()})
    if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  showImages();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  showImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  showImages();
}

// --- MenuItemLabel -----------------------------------------------------------------------

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
  return createAutoreleased<MenuItemLabel>(&MenuItemLabel::initWithLabel, label, std::move(callback));
}

bool MenuItemLabel::initWithLabel(Node* label, Callback callback) {
  if (!MenuItem::init()) return false;
  setCallback(std::move(callback));
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  setLabel(label);
  return true;
}

void MenuItemLabel::setLabel(Node* label) {
  if (label_) removeChild(label_, true);
  label_ = label;
  if (!label) return;
  label->setAnchorPoint(Vec2(0, 0));
  label->setPosition(Vec2(0, 0));
  addChild(label);
  setContentSize(label->getContentSize());
}

void MenuItemLabel::zoomTo(float scale) {
  stopActionByTag(kZoomActionTag);
  Action* zoom = ScaleTo::create(0.1f, scale);
  zoom->setTag(kZoomActionTag);
  runAction(zoom);
}

void MenuItemLabel::selected() {
  if (!isEnabled()) return;
  MenuItem::selected();
  // A press that begins while the zoom of the previous one still runs keeps the old rest scale.
  if (!getActionByTag(kZoomActionTag)) restScale_ = getScale();
  zoomTo(restScale_ * 1.2f);
}

void MenuItemLabel::unselected() {
  // An item disabled while pressed still lets go and shrinks back.
  if (!isSelected()) return;
  MenuItem::unselected();
  zoomTo(restScale_);
}

void MenuItemLabel::activate() {
  if (!isEnabled()) return;
  stopActionByTag(kZoomActionTag);
  setScale(restScale_);
  MenuItem::activate();
}

void MenuItemLabel::setEnabled(bool enabled) {
  if (enabled == isEnabled()) return;
  if (label_) {
    if (!enabled) enabledColor_ = label_->getColor();
    label_->setColor(enabled ? enabledColor_ : disabledColor_);
  }
  MenuItem::setEnabled(enabled);
}

}  // namespace fw
