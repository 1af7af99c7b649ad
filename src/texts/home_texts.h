// Player-visible texts of the home screen, in English, Korean and Japanese. Korean and Japanese
// questions break their line by hand: the label would otherwise cut Japanese inside a word.
#pragma once

#include "texts/local_text.h"

namespace screens {

inline constexpr texts::LocalText kTitlePicture{"title_k_e.png", "title_k_e.png", "title_j.png"};
inline constexpr texts::LocalText kStartText{"START", "게임시작", "スタート"};
inline constexpr texts::LocalText kTutorialText{"TUTORIAL", "튜토리얼", "チュートリアル"};
inline constexpr texts::LocalText kFirstRunQuestion{
    "Welcome to Quiltopia! Let me show you how to play the game!",
    "퀼토피아에 오신 것을 환영해요!\n게임 방법을 알려 드릴게요!",
    "キルトピアへようこそ！\n遊び方をご案内します！",
};
inline constexpr texts::LocalText kQuitQuestion{
    "Are you sure you want to quit the game?",
    "정말 게임을 종료하시겠어요?",
    "ゲームを終了してもよろしいですか？",
};
// The maker's one-line notice under the buttons.
inline constexpr texts::LocalText kMakerNotice{
    "© 2026 Brightmoor. All rights reserved.",
    "© 2026 Brightmoor. 모든 권리 보유.",
    "© 2026 Brightmoor. 無断転載を禁じます。",
};

// Shown small on the home screen when the store can be read but not written (or not at all).
inline constexpr texts::LocalText kNotSavingNotice{
    "Progress cannot be saved on this device.",
    "이 기기에서는 진행 상황을 저장할 수 없어요.",
    "この端末では進行状況を保存できません。",
};

}  // namespace screens
