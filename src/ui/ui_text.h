// Player-visible texts of the UI kit: each is a three-entry table (English, Korean, Japanese)
// picked by the game language of SettingData.
#pragma once

namespace ui {

struct LocalText {
  const char* english;
  const char* korean;
  const char* japanese;
};

// The entry for the current game language; English for any value outside 0..2.
const char* localize(const LocalText& text);

// The entry for an explicit language (0 English, 1 Korean, 2 Japanese, anything else English).
const char* localizeFor(const LocalText& text, int language);

}  // namespace ui
