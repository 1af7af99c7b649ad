// Whether a popup stands between the player and a node: keys, the wheel and controller buttons
// reach every listener whatever is drawn on top, so a screen asks this before it acts on them,
// as a touch would have been stopped by the popup's cover.
#pragma once

#include "framework/core/node.h"

namespace ui {

// True when the node's scene holds a running, visible popup (GPopupBox) or touch cover
// (CoverLayer) that is not the node itself or one of its ancestors.
bool isCoveredByPopup(const fw::Node* node);

}  // namespace ui
