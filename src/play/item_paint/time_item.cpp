// The time item's clock rule.
#include "play/item_paint/time_item.h"

#include "records/records_types.h"

namespace play {

int remainingAfterTimeItem(int remainingSeconds, int minutes) {
  const long long added = minutes > 0 ? 60LL * minutes : 0;
  const long long total = static_cast<long long>(remainingSeconds) + added;
  if (total > records::kPlaySeconds) return records::kPlaySeconds;
  return static_cast<int>(total);
}

}  // namespace play
