// Buttons, layout and press protocol of popups.
#include "ui/popup_box.h"

#include <cmath>

namespace {
constexpr uint8_t kPopupBackgroundOpacity = 179;
}  // namespace

PopupBox::~PopupBox() {
  // Items can outlive the popup when someone else holds them; they must not call back into it.
  for (auto& item : items_) item->setCallback(nullptr);
}

bool PopupBox::init() {
  if (!GPopupBox::init()) return false;
  setBackgroundOpacity(kPopupBackgroundOpacity);
  setTag(kPopupTag);
  return true;
}

void PopupBox::popupCallbackButtonSelected(int) {}

void PopupBox::addMenuItem(fw::MenuItem* item) {
  if (!item) return;
  item->setTag(static_cast<int>(items_.size()));
  item->setCallback([this](fw::Ref* sender) { menuCallback(sender); });
  items_.emplace_back(item);
}

void PopupBox::setMenuTarget(fw::Ref* target, ui::SenderCallback selector) {
  target_ = target;
  selector_ = std::move(selector);
}

void PopupBox::setMenuEnabled(bool enabled) {
  if (menu_) menu_->setEnabled(enabled);
}

void PopupBox::show(fw::Node* parent) {
  // A hidden popup has lost its children; showing it again would put an empty layer on screen.
  if (shown_ || hidden_) return;
  if (itemAlignEnabled_) alignItems();
  buildMenu();
  GPopupBox::show(parent, 0);
  shown_ = true;
}

void PopupBox::alignItems() {
  if (items_.empty()) return;
  const int n = static_cast<int>(items_.size());
  // Whole-point cells; an item sits at the exact middle of its cell (half points for odd cells).
  const float cell = std::floor(getBoxContentSize().width / static_cast<float>(n));
  for (int i = 0; i < n; ++i) items_[i]->setPosition(fw::Vec2(cell * static_cast<float>(i) + cell / 2, 0.0f));
}

void PopupBox::buildMenu() {
  if (menu_) menu_->removeFromParentAndCleanup(true);
  std::vector<fw::MenuItem*> items;
  for (auto& item : items_) items.push_back(item.get());
  menu_ = fw::Menu::createWithArray(items);
  menu_->setPosition(fw::Vec2(0, 0));
  menu_->setAnchorPoint(fw::Vec2(0, 0));
  addBoxContent(menu_.get());
}

void PopupBox::hide() {
  // Leaving the parent may drop the last reference (the back key hides a popup only the screen
  // holds); the popup is freed when this returns, not while its flags are still being written.
  fw::RefPtr<PopupBox> self(this);
  GPopupBox::hide();
  shown_ = false;
  hidden_ = true;
}

void PopupBox::menuCallback(fw::Ref* sender) {
  // Held for the whole press: a hide() below takes the popup off screen at once, but it is freed
  // only after the target has read it.
  fw::RefPtr<PopupBox> self(this);
  auto* item = dynamic_cast<fw::Node*>(sender);
  selectedItemTag_ = item ? item->getTag() : -1;
  popupCallbackButtonSelected(selectedItemTag_);
  if (target_ && selector_) {
    // Copied: the selector may replace the target (or drop it) while it runs.
    ui::SenderCallback selector = selector_;
    selector(this);
  }
}
