// Player-visible texts of the game-services box and its achievements and leaderboards views, in
// English, Korean and Japanese; the achievements' names are in achievement_names.h.
#pragma once

#include "texts/local_text.h"

namespace ui {

inline constexpr texts::LocalText kAchievementsTitle{"Achievements", "업적", "業績"};
inline constexpr texts::LocalText kUnlockedText{"Unlocked", "달성", "達成"};
inline constexpr texts::LocalText kLockedText{"Locked", "미달성", "未達成"};
inline constexpr texts::LocalText kClearedFormat{"%d cleared", "%d개 클리어", "%dクリア"};
inline constexpr texts::LocalText kUnlockedSummaryFormat{"%d of 26 unlocked", "26개 중 %d개 달성",
                                                         "26個中%d個を達成"};

inline constexpr texts::LocalText kLeaderboardsTitle{"Leaderboards", "순위표", "リーダーボード"};
inline constexpr texts::LocalText kLeaderboardsSubtitle{"Your best scores", "나의 최고 기록",
                                                        "あなたのベストスコア"};
inline constexpr texts::LocalText kNoScoreText{"No score yet", "기록 없음", "記録なし"};
inline constexpr texts::LocalText kLatestScoreFormat{"Latest: %lld", "최근: %lld", "最新: %lld"};

}  // namespace ui
