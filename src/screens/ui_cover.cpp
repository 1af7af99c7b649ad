// The UI cover's two pieces.
#include "screens/ui_cover.h"

#include <utility>

#include "ui/cover_layer.h"
#include "ui/simple_cover_box.h"

namespace screens {

UICover::UICover(fw::Node* owner, int layerZOrder, std::function<void(bool covered)> onCovered)
    : owner_(owner), layerZOrder_(layerZOrder), onCovered_(std::move(onCovered)) {}

void UICover::show(bool on) {
  if (onCovered_) onCovered_(on);
  if (!on) {
    remove();
    return;
  }
  if (CoverLayer* cover = CoverLayer::create()) owner_->addChild(cover, layerZOrder_, kLayerTag);
  if (SimpleCoverBox* dimming = SimpleCoverBox::create()) {
    dimming->setBackgroundVisible(true);
    dimming->setTag(kBoxTag);
    dimming->show(owner_);
  }
}

void UICover::remove() {
  owner_->removeChildByTag(kLayerTag, true);
  owner_->removeChildByTag(kBoxTag, true);
}

}  // namespace screens
