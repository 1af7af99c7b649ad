// Player-visible texts of the items in play and of colour painting, in English, Korean and
// Japanese.
#pragma once

#include "texts/local_text.h"

namespace play {

inline constexpr texts::LocalText kColorQuestionText{
    "Are you sure you want to paint the color using the color cheat?",
    "색넣기 아이템을 사용해서\n그림에 색을 칠할까요?",
    "色付けアイテムを使って\n絵に色を塗りますか？",
};
inline constexpr texts::LocalText kFinishPaintText{"Finish!", "완성!", "完成!"};

}  // namespace play
