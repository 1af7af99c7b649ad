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

// Shown small on every screen while the store cannot be written: it could only be read (or not
// used at all) from the start, or writing stopped working during the run.
inline constexpr texts::LocalText kNotSavingNotice{
    "Progress cannot be saved on this device.",
    "이 기기에서는 진행 상황을 저장할 수 없어요.",
    "この端末では進行状況を保存できません。",
};

// Told once on the home screen when the saved progress could not be read and was moved aside
// (a fresh game starts), or when part of it could not be trusted (the last progress the file
// itself held is kept).
inline constexpr texts::LocalText kDamagedStoreNotice{
    "Saved progress could not be read, so a new game has started. A copy of the old save was kept.",
    "저장된 진행 상황을 읽을 수 없어\n새 게임을 시작했어요.\n이전 저장본의 사본은 보관했어요.",
    "保存された進行状況を読み込めなかったため、\n新しいゲームを始めました。\n以前のデータのコピーは保管してあ"
    "ります。",
};
inline constexpr texts::LocalText kForeignLogNotice{
    "Part of the saved progress could not be read. The last progress that could be read was kept, and a "
    "copy of the save was kept too.",
    "저장된 진행 상황의 일부를 읽을 수 없어요.\n읽을 수 있었던 마지막 진행 상황과\n저장본의 사본은 "
    "보관했어요.",
    "保存された進行状況の一部を読み込めませんでした。\n読み込めた最後の進行状況と、\nデータのコピーは保管して"
    "あります。",
};

}  // namespace screens
