// Player-visible texts of the settings box, in English, Korean and Japanese.
#pragma once

#include "texts/local_text.h"

namespace ui {

inline constexpr texts::LocalText kEffectText{"EFFECT", "효과음", "効果音"};
inline constexpr texts::LocalText kMusicText{"BGM", "음악", "BGM"};
inline constexpr texts::LocalText kGamepadText{"Game\nPad", "게임패드", "ゲーム\nパッド"};
inline constexpr texts::LocalText kRateText{"Rate this App", "별점주기", "アプリを評価"};
inline constexpr texts::LocalText kSocialText{"Facebook", "Facebook", "Facebook"};

}  // namespace ui
