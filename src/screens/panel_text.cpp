#include "screens/panel_text.h"

#include "ui/even_label.h"

namespace screens {
namespace {

void setAt(fw::Label* label, const char* text, float fontSize, float width) {
  label->setSystemFontSize(fontSize);
  ui::setEvenText(label, text, width);
}

}  // namespace

void setPanelText(fw::Label* label, const char* text, const PanelTextBox& box) {
  if (!label) return;
  label->setScale(1);
  for (float size = box.fontSize; size >= box.smallest; --size) {
    setAt(label, text ? text : "", size, box.width);
    if (label->getContentSize().height <= box.maxHeight) return;
  }
  const float height = label->getContentSize().height;
  if (height > 0) label->setScale(box.maxHeight / height);
}

}  // namespace screens
