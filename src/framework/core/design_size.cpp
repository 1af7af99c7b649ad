// Storage of the design size.
#include "framework/core/design_size.h"

namespace fw {
namespace {

Size g_designSize(720, 1280);

}  // namespace

const Size& getDesignSize() {
  return g_designSize;
}

void setDesignSize(const Size& size) {
  g_designSize = size;
}

}  // namespace fw
