// Player-visible texts of the play screen and the result popup, in English, Korean and Japanese.
// Korean and Japanese questions break their line by hand, so the label never leaves a lone "?".
#pragma once

#include "texts/local_text.h"

namespace play {

inline constexpr const char* kUnknownTitle = "???";

inline constexpr texts::LocalText kQuitStageQuestion{
    "Are you sure you want to quit the stage?",
    "정말 스테이지를\n그만두시겠어요?",
    "ステージを終了してもよろしいですか？",
};
inline constexpr texts::LocalText kQuitTutorialQuestion{
    "Are you sure you want to quit the tutorial?",
    "정말 튜토리얼을\n그만두시겠어요?",
    "チュートリアルを終了してもよろしいですか？",
};
inline constexpr texts::LocalText kColorQuestion{
    "Are you sure you want to paint the color using the color cheat?",
    "색칠 아이템을 사용해서\n그림에 색을 칠하시겠어요?",
    "色付けアイテムを使って\n絵に色を塗りますか？",
};
// Shown instead of a board when no stage is selected or the selected one has no grid.
inline constexpr texts::LocalText kMissingStageMessage{
    "This stage cannot be opened.",
    "이 스테이지를 열 수 없어요.",
    "このステージを開けません。",
};

// The result popup.
inline constexpr texts::LocalText kShareText{"SHARE", "SHARE", "SHARE"};
inline constexpr texts::LocalText kTimeOutText{"TIME OUT!", "TIME OUT!", "TIME OUT!"};
inline constexpr texts::LocalText kScoreText{"SCORE", "SCORE", "SCORE"};
inline constexpr texts::LocalText kTimeText{"TIME", "TIME", "TIME"};
inline constexpr texts::LocalText kBestText{"BEST", "BEST", "BEST"};
inline constexpr texts::LocalText kShareMessage{
    "It's a puzzle finished with a force of my logic!",
    "내 논리의 힘으로 완성한 퍼즐이에요!",
    "自分の論理の力で完成させたパズルです！",
};
inline constexpr texts::LocalText kReviewQuestion{
    "Did you like the game? Your review is the huge inspiration to us in making more fun games!",
    "게임이 마음에 드셨나요?\n여러분의 리뷰는 더 재미있는 게임을\n만드는 데 큰 힘이 돼요!",
    "ゲームは楽しんでいただけましたか？\nレビューはもっと楽しいゲームを作る\n大きな励みになります！",
};

}  // namespace play
