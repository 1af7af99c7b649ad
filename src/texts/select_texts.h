// Player-visible texts of the world and stage selection screens, in English, Korean and Japanese.
// The mode titles, "STAGE" and the number formats are the same in every language.
#pragma once

#include "texts/local_text.h"

namespace screens {

inline constexpr const char* kWorldModeTitle = "WORLD";
inline constexpr const char* kBigModeTitle = "BIG";
inline constexpr const char* kStageFallbackTitle = "STAGE";

inline constexpr texts::LocalText kStageBoxHint{
    "Select your stage!",
    "로직 퍼즐을 선택하여 주세요~!",
    "ロジックパズルを選択してください~!",
};
// Asked on the second tap on a stage whose unfinished play is stored.
inline constexpr texts::LocalText kResumeQuestion{
    "The unfinished stage.\nWould you then continue to the finish?",
    "완성하지 못한 스테이지예요.\n이어서 끝까지 풀어 볼까요?",
    "途中のステージがあります。\n続きから最後まで解きますか？",
};

}  // namespace screens
