// Language pick for the UI kit's text tables.
#include "ui/ui_text.h"

#include "records/setting_data.h"

namespace ui {

const char* localizeFor(const LocalText& text, int language) {
  return texts::entryFor(text, language);
}

const char* localize(const LocalText& text) {
  return localizeFor(text, static_cast<int>(SettingData::getInstance()->getLanguageType()));
}

}  // namespace ui
