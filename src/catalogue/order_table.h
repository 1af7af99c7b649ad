// OrderTable: display orders and new flags of up to Capacity slots, looked up by linear scan.
#pragma once

#include <array>
#include <cstdint>

#include "catalogue/catalogue_types.h"

namespace catalogue {

template <unsigned Capacity>
class OrderTable {
 public:
  OrderTable() { clear(); }

  void clear() {
    orders_.fill(kNoOrder);
    newFlags_.fill(0);
  }

  // The lowest slot below count whose order is order; -1 when none or order is not below count.
  int indexOf(unsigned order, unsigned count) const {
    if (order >= count) return -1;
    for (unsigned slot = 0; slot < count && slot < Capacity; ++slot) {
      if (orders_[slot] == order) return static_cast<int>(slot);
    }
    return -1;
  }

  unsigned short orderAt(unsigned slot) const { return slot < Capacity ? orders_[slot] : kNoOrder; }
  bool isNewAt(unsigned slot) const { return slot < Capacity && newFlags_[slot] != 0; }
  void setOrder(unsigned slot, unsigned short order) {
    if (slot < Capacity) orders_[slot] = order;
  }
  void setNew(unsigned slot, bool isNew) {
    if (slot < Capacity) newFlags_[slot] = isNew ? 1 : 0;
  }

 private:
  std::array<uint16_t, Capacity> orders_;
  std::array<uint8_t, Capacity> newFlags_;
};

}  // namespace catalogue
