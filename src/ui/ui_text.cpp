// Language pick for the UI kit's text tables.
#include "ui/ui_text.h"

#include "records/setting_data.h"

namespace ui {

const char* localizeFor(const LocalText& text, int language) {
  switch (language) {
    case 1:
      return text.korean;
    case 2:
      return text.japanese;
    default:
      return text.english;
  }
}

const char* localize(const LocalText& text) {
  return localizeFor(text, static_cast<int>(SettingData::getInstance()->getLanguageType()));
}

}  // namespace ui
