// Player-visible descriptions of the shop's items, in English, Korean and Japanese. Time and random
// items fill in their amount (%d); a colour set's and the hint's text is shown as it is.
#pragma once

#include "texts/local_text.h"

namespace records {

inline constexpr texts::LocalText kTimeItemText{"Add a time of %d minutes", "시간 %d분 추가",
                                                "時間%d分を追加"};
inline constexpr texts::LocalText kRandomItemText{"Complete %d random squares", "랜덤으로 %d칸 완성",
                                                  "ランダムに%dブロック完成"};
inline constexpr texts::LocalText kColorSet2Text{"3 color bundle (red, orange, yellow)",
                                                 "색넣기 3색 세트 (빨강, 주황, 노랑)",
                                                 "色付け3色セット（赤, オレンジ, 黄色）"};
inline constexpr texts::LocalText kColorSet3Text{"3 color bundle (light green, green, light blue)",
                                                 "색넣기 3색 세트 (연두, 초록, 하늘)",
                                                 "色付け3色セット（黄緑色, 緑色, 水色）"};
inline constexpr texts::LocalText kColorSet4Text{"3 color bundle (blue, purple, violet)",
                                                 "색넣기 3색 세트 (파랑, 보라, 자주)",
                                                 "色付け3色セット（青, 紫, 赤紫）"};
inline constexpr texts::LocalText kColorSet1Text{"3 color bundle (gray, brown, ivory)",
                                                 "색넣기 3색 세트 (회색, 갈색, 살색)",
                                                 "色付け3色セット（グレー, ブラウン, 肌色）"};
inline constexpr texts::LocalText kColorAllText{"12 color bundle", "색넣기 모든 12색 세트",
                                                "色付け全12色セット"};
inline constexpr texts::LocalText kHintItemText{"Hint: one line solved by logic", "힌트: 논리로 한 줄 풀기",
                                                "ヒント：ロジックで1列を解く"};

}  // namespace records
