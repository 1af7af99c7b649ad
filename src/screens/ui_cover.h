// The UI cover of a screen: a touch-swallowing cover layer and a dimming cover box put over the
// screen while a popup is up. It knows nothing of the screen that owns it; it reports through a
// callback when the screen's menu has to go off (covered) or on again.
#pragma once

#include <functional>

#include "framework/core/node.h"

namespace screens {

class UICover {
 public:
  static constexpr int kLayerTag = 10;
  static constexpr int kBoxTag = 9999;

  // The pieces go onto owner (which outlives the cover), the layer at layerZOrder.
  UICover(fw::Node* owner, int layerZOrder, std::function<void(bool covered)> onCovered);

  // On: the owner is told it is covered, then a cover layer and a dimming box go up. Off: the
  // owner is told it is uncovered and one piece of each kind comes down, whatever number of "on"
  // calls came before.
  void show(bool on);
  // One piece of each kind comes down; the owner is not told.
  void remove();

 private:
  fw::Node* owner_;
  int layerZOrder_;
  std::function<void(bool covered)> onCovered_;
};

}  // namespace screens
