// The size of the design area in points (the window in design coordinates). The director sets it
// from the frame size; scenes and layers take it as their default content size.
#pragma once

#include "framework/core/geometry.h"

namespace fw {

// Default 720 x 1280 until the director fixes the design resolution.
const Size& getDesignSize();
void setDesignSize(const Size& size);

}  // namespace fw
