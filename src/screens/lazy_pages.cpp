// Building pages near the view and hiding what cannot be seen.
#include "screens/lazy_pages.h"

#include <algorithm>
#include <cmath>

#include "framework/widgets/menu.h"

namespace screens {
namespace {

// Horizontal extent of a child of a page, in page coordinates. A menu is as large as the design
// area, so its extent is that of its items, placed relative to the menu.
bool childExtent(const fw::Node* child, float* left, float* right) {
  if (auto* menu = dynamic_cast<const fw::Menu*>(child)) {
    bool any = false;
    for (const fw::Node* item : menu->getChildren()) {
      const fw::Rect box = item->getBoundingBox();
      const float x = menu->getPosition().x;
      *left = any ? std::min(*left, x + box.getMinX()) : x + box.getMinX();
      *right = any ? std::max(*right, x + box.getMaxX()) : x + box.getMaxX();
      any = true;
    }
    return any;
  }
  const fw::Rect box = child->getBoundingBox();
  *left = box.getMinX();
  *right = box.getMaxX();
  return true;
}

}  // namespace

void LazyPages::reset(QzPageView* view, int pageCount, PageBuilder builder) {
  // Scroll notifications while the pages are replaced find no view and build nothing.
  view_ = nullptr;
  builder_ = std::move(builder);
  pages_.clear();
  built_.clear();
  if (!view) return;
  view->removeAllPages();
  for (int p = 0; p < pageCount; ++p) {
    pxl::GLayer* layer = pxl::GLayer::create();
    if (!layer) continue;
    layer->setContentSize(view->getViewSize());
    view->addPage(layer);
    pages_.emplace_back(layer);
    built_.push_back(false);
  }
  view_ = view;
}

bool LazyPages::isBuilt(int page) const {
  return page >= 0 && page < pageCount() && built_[static_cast<size_t>(page)];
}

int LazyPages::builtCount() const {
  return static_cast<int>(std::count(built_.begin(), built_.end(), true));
}

fw::Node* LazyPages::page(int index) const {
  return index >= 0 && index < pageCount() ? pages_[static_cast<size_t>(index)].get() : nullptr;
}

void LazyPages::build(int page) {
  if (page < 0 || page >= pageCount() || built_[static_cast<size_t>(page)]) return;
  built_[static_cast<size_t>(page)] = true;
  if (builder_) builder_(page, pages_[static_cast<size_t>(page)].get());
}

void LazyPages::buildAll() {
  for (int p = 0; p < pageCount(); ++p) build(p);
  refresh();
}

void LazyPages::refresh() {
  if (!view_ || pages_.empty()) return;
  const float width = view_->getViewSize().width;
  if (width <= 0) return;
  // The view's window onto the container, in container coordinates.
  const float viewLeft = -view_->getContainLayerPos().x;
  const float viewRight = viewLeft + width;
  // The pages the view shows, and one more on each side, so a swipe finds its next page ready.
  const int first = static_cast<int>(std::floor(viewLeft / width));
  const int last = static_cast<int>(std::floor((viewRight - 1) / width));
  for (int p = first - 1; p <= last + 1; ++p) build(p);
  for (int p = 0; p < pageCount(); ++p) cullPage(p, viewLeft, viewRight);
}

void LazyPages::cullPage(int page, float viewLeft, float viewRight) {
  fw::Node* layer = pages_[static_cast<size_t>(page)].get();
  const float pageLeft = layer->getPosition().x;
  const float width = layer->getContentSize().width;
  const bool pageSeen = pageLeft < viewRight && pageLeft + width > viewLeft;
  layer->setVisible(pageSeen);
  if (!pageSeen) return;
  for (fw::Node* child : layer->getChildren()) {
    float left = 0, right = 0;
    if (!childExtent(child, &left, &right)) continue;
    child->setVisible(pageLeft + left < viewRight && pageLeft + right > viewLeft);
  }
}

}  // namespace screens
