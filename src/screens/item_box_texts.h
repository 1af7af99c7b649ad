// Player-visible texts of the item info box, in English, Korean and Japanese. The sell question
// takes the item's description, then the sale price, in every language; in Japanese the question
// starts on a line of its own, as the label would otherwise cut it inside a word.
#pragma once

#include "ui/ui_text.h"

namespace screens {

inline constexpr ui::LocalText kShopButtonText{"SHOP", "SHOP", "SHOP"};
inline constexpr ui::LocalText kBuyButtonText{"BUY", "BUY", "BUY"};
inline constexpr ui::LocalText kSellButtonText{"SELL", "SELL", "SELL"};
inline constexpr ui::LocalText kSellQuestion{
    "'%s' This item would sell for %dG?",
    "'%s' 이 아이템을 %dG에 판매할까요?",
    "'%s'\n%dGで売りますか？",
};

}  // namespace screens
