// The dimming-only popup.
#include "ui/simple_cover_box.h"

namespace {
// Sets up a popup that is only a dimming layer, starting at opacity 0 and shown at 69 of 255,
// about 27 percent.
constexpr uint8_t kShowOpacity = 69;
}  // namespace

SimpleCoverBox* SimpleCoverBox::create() {
  return fw::createAutoreleased<SimpleCoverBox>();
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
  if (tag == kOkTag) hide();
}
