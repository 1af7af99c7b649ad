// Player-visible texts of the partner games box, in English, Korean and Japanese.
#pragma once

#include "texts/local_text.h"

namespace ui {

// Shown in every language: the service's partners are Korean games.
inline constexpr const char* kPartnerGamesNote =
    "제휴 게임을 설치 후 실행하시고 돌아오시면\n골드를 받을수 있습니다~!";
inline constexpr texts::LocalText kPartnerGamesLoadingText{
    "Loading the partner games...", "제휴 게임을 불러오는 중...", "提携ゲームを読み込み中..."};
inline constexpr texts::LocalText kPartnerGamesUnreachableText{
    "Cannot reach the partner games service.\nPlease try again later.",
    "제휴 게임 서비스에 연결할 수 없습니다.\n잠시 후 다시 시도해 주세요.",
    "提携ゲームのサービスに接続できません。\nしばらくしてからもう一度お試しください。"};
inline constexpr texts::LocalText kNoPartnerGamesText{"There are no partner games at the moment.",
                                                      "지금은 제휴 게임이 없습니다.",
                                                      "現在、提携ゲームはありません。"};

}  // namespace ui
