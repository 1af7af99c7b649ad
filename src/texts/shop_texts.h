// Player-visible texts of the shop, in English, Korean and Japanese. The buy question takes the
// item's description and puts the question on a line of its own, so a long description is never
// broken together with it. The Japanese messages break their lines by hand at phrase boundaries. The
// free-gold button is shown in Korean only; the other two entries are there so every text has all three.
#pragma once

#include "texts/local_text.h"

namespace screens {

inline constexpr const char* kShopTitle = "SHOP";
inline constexpr texts::LocalText kBuyQuestion{
    "'%s'\nWould you like to buy this item?",
    "'%s'\n이 아이템을 구매할까요?",
    "'%s'\nこのアイテムを購入しますか？",
};
inline constexpr texts::LocalText kNoFreeSlotMessage{
    "There is no space in this or more items slot!",
    "아이템 슬롯에 빈 자리가 없어요!",
    "アイテムスロットに\n空きがありません！",
};
inline constexpr texts::LocalText kNotEnoughGoldMessage{
    "Not enough gold! There’re other stages to earn your gold.",
    "골드가 부족해요! 다른 스테이지를 클리어하고 골드를 모아 보세요.",
    "ゴールドが足りません！\nほかのステージをクリアして\nゴールドを集めましょう。",
};
inline constexpr texts::LocalText kFreeGoldText{"Free gold", "골드 무료 추가", "無料ゴールド"};

}  // namespace screens
