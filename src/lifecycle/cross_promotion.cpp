// Wallet, start notice and reward checks of the cross-promotion client.
#include "lifecycle/cross_promotion.h"

#include "records/user_data.h"
#include "services/swapline.h"

namespace lifecycle {

void connectCrossPromotionWallet() {
  Swapline::getInstance()->setWallet([](int gold) { UserData::getInstance()->addGold(gold); });
}

void announceCrossPromotionStart() {
  Swapline* client = Swapline::getInstance();
  client->gameStart();
  client->RewardCheck();
}

void checkCrossPromotionRewards() {
  Swapline::getInstance()->RewardCheck();
}

}  // namespace lifecycle
