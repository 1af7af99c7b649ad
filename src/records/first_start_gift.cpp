// The first-start gift.
#include "records/first_start_gift.h"

#include "records/setting_data.h"
#include "records/user_data.h"

namespace records {

bool giveFirstStartGift(SettingData& settings, UserData& user) {
  if (settings.getGiveDefault()) return false;
  user.addOwnItem(kGiftItemId);
  user.addGold(kGiftGold);
  settings.setGiveDefault();
  return true;
}

bool giveFirstStartGift() {
  return giveFirstStartGift(*SettingData::getInstance(), *UserData::getInstance());
}

}  // namespace records
