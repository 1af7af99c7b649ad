// Player-visible texts of the popups' standard buttons, in English, Korean and Japanese.
#pragma once

#include "texts/local_text.h"

namespace ui {

inline constexpr texts::LocalText kOkText{"OK", "확인", "OK"};
inline constexpr texts::LocalText kNoText{"NO", "아니오", "いいえ"};
inline constexpr texts::LocalText kYesText{"YES", "예", "はい"};
inline constexpr texts::LocalText kCloseText{"CLOSE", "닫기", "クローズ"};

}  // namespace ui
