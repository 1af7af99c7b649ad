#include "screens/panel_text.h"

#include <string>

#include "records/setting_data.h"
#include "ui/text_lines.h"
#include "ui/ui_helper.h"

namespace screens {
namespace {

constexpr float kBreakMargin = 12;

// Japanese, which the font would break after any character, gets its breaks where its rules
// allow, on even lines; each line of the text on its own, so a text with a break of its own still
// gets its long lines broken. The other languages wrap at their spaces.
std::string linesFor(const char* text, float fontSize, float width) {
  if (SettingData::getInstance()->getLanguageType() != GAME_LANGUAGE_TYPE_JAPANESE) return text;
  auto widthOf = [fontSize](const std::string& line) {
    return UIHelper::makeLabel(line.c_str(), fontSize)->getContentSize().width;
  };
  std::string out;
  std::string rest = text;
  for (;;) {
    const std::size_t end = rest.find('\n');
    // A little room to spare: a line measured just inside the width may still be wrapped again
    // by the renderer, which would leave an empty line after it.
    out += ui::evenLines(rest.substr(0, end), widthOf, width - kBreakMargin);
    if (end == std::string::npos) return out;
    out += '\n';
    rest = rest.substr(end + 1);
  }
}

void setAt(fw::Label* label, const char* text, float fontSize, float width) {
  label->setSystemFontSize(fontSize);
  label->setDimensions(fw::Size(width, 0));
  label->setString(linesFor(text, fontSize, width));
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
