// Picking the entry of a player-visible text (texts/local_text.h) for the game language of
// SettingData.
#pragma once

#include "texts/local_text.h"

namespace ui {

using texts::LocalText;

// The entry for the current game language; English for any value outside 0..2.
const char* localize(const LocalText& text);

// The entry for an explicit language (0 English, 1 Korean, 2 Japanese, anything else English).
const char* localizeFor(const LocalText& text, int language);

}  // namespace ui
