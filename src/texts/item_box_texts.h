// Player-visible texts of the item info box, in English, Korean and Japanese. The sell question
// takes the item's description, then the sale price, in every language; the question starts on a
// line of its own, so a long description is never broken together with it.
#pragma once

#include "texts/local_text.h"

namespace screens {

inline constexpr texts::LocalText kShopButtonText{"SHOP", "SHOP", "SHOP"};
inline constexpr texts::LocalText kBuyButtonText{"BUY", "BUY", "BUY"};
inline constexpr texts::LocalText kSellButtonText{"SELL", "SELL", "SELL"};
inline constexpr texts::LocalText kSellQuestion{
    "'%s'\nThis item would sell for %dG?",
    "'%s'\n이 아이템을 %dG에 판매할까요?",
    "'%s'\n%dGで売りますか？",
};

}  // namespace screens
