// The first-start gift: one item and 100 gold, given once per installation. It stands above the
// settings (which keep the "given" flag) and the wallet (which receives the gift), so neither
// calls the other.
#pragma once

class SettingData;
class UserData;

namespace records {

inline constexpr int kGiftItemId = 0;
inline constexpr int kGiftGold = 100;

// Gives the gift unless the settings say it was given; true when it was given now. The gold
// arrives even when every slot is full.
bool giveFirstStartGift(SettingData& settings, UserData& user);
// The same with the process-wide settings and wallet (the application's launch).
bool giveFirstStartGift();

}  // namespace records
