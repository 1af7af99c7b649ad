// The walk over the node's scene looking for covers.
#include "ui/popup_cover.h"

#include "ui/cover_layer.h"
#include "ui/gpopup_box.h"

namespace ui {
namespace {

bool isAncestorOrSelf(const fw::Node* candidate, const fw::Node* node) {
  for (const fw::Node* n = node; n; n = n->getParent())
    if (n == candidate) return true;
  return false;
}

bool isCover(const fw::Node* n) {
  return dynamic_cast<const GPopupBox*>(n) || dynamic_cast<const CoverLayer*>(n);
}

bool holdsCover(const fw::Node* n, const fw::Node* node) {
  if (!n->isVisible() || !n->isRunning()) return false;
  if (isCover(n) && !isAncestorOrSelf(n, node)) return true;
  for (const fw::Node* child : n->getChildren())
    if (holdsCover(child, node)) return true;
  return false;
}

}  // namespace

bool isCoveredByPopup(const fw::Node* node) {
  if (!node) return false;
  const fw::Node* root = node;
  while (root->getParent()) root = root->getParent();
  return holdsCover(root, node);
}

}  // namespace ui
