// The dimming-only popup.
#include "ui/simple_cover_box.h"

#include <new>

namespace {
constexpr uint8_t kShowOpacity = 69;
}  // namespace

SimpleCoverBox* SimpleCoverBox::create() {
  auto* popup = new (std::nothrow) SimpleCoverBox();
  if (popup && popup->init()) return static_cast<SimpleCoverBox*>(popup->autorelease());
  delete popup;
  return nullptr;
}

bool SimpleCoverBox::init() {
  if (!PopupBox::init()) return false;
  setBackgroundVisible(true);
  setBackgroundOpacity(0);
  setBackgroundOpacityShow(kShowOpacity);
  setMenuItemAlignEnabled(false);
  return true;
}

void SimpleCoverBox::popupCallbackButtonSelected(int tag) {
  if (tag == 0) hide();
}
