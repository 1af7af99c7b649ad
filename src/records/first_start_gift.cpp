// The first-start gift.
#include "records/first_start_gift.h"

#include "framework/store/settings_store.h"
#include "records/setting_data.h"
#include "records/user_data.h"

namespace records {

bool giveFirstStartGift(SettingData& settings, UserData& user) {
  if (settings.getGiveDefault()) return false;
  // The item, the gold and the flag reach the file together: a start killed at any point finds
  // either the whole gift or none of it, never a gift given twice.
  fw::FlushBatch batch;
  user.addOwnItem(kGiftItemId);
  user.addGold(kGiftGold);
  settings.setGiveDefault();
  batch.commit();
  return true;
}

bool giveFirstStartGift() {
  return giveFirstStartGift(*SettingData::getInstance(), *UserData::getInstance());
}

}  // namespace records
