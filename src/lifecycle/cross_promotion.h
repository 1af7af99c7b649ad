// The game's side of the cross-promotion client: rewards go into the player's wallet, the splash
// announces a Korean game's start, and every return to the foreground asks for rewards.
#pragma once

namespace lifecycle {

// Makes the client pay its rewards into the wallet (UserData::addGold, which stores and flushes).
void connectCrossPromotionWallet();

// At the splash screen's end in Korean: the start notice and a reward check.
void announceCrossPromotionStart();

// After a return to the foreground: a reward check.
void checkCrossPromotionRewards();

}  // namespace lifecycle
