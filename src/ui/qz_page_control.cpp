// Page dots.
#include "ui/qz_page_control.h"

#include <algorithm>

#include "framework/render/texture_cache.h"
#include "ui/pxl_sprite.h"

namespace {
constexpr const char* kInactiveDot = "page_a.png";
constexpr const char* kActiveDot = "page_b.png";

// The inactive picture sets the spacing for the whole row; if it cannot be loaded the size is
// zero.
fw::Size dotSize() {
  fw::Texture* texture = fw::TextureCache::getInstance()->addImage(kInactiveDot);
  if (!texture) return fw::Size();
  return fw::Size(static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh()));
}

// Width of a row of `count` dots; never negative (an empty row has no width).
float rowWidth(int count, float dotWidth) {
  // Three dots 10 wide take (10 + 20) * 3 - 20 = 70 points, as no gap follows the last; for no
  // dots the formula gives -20, hence the clamp.
  return std::max(0.0f,
                  (dotWidth + QzPageControl::kDotGap) * static_cast<float>(count) - QzPageControl::kDotGap);
}
}  // namespace

QzPageControl* QzPageControl::create() {
  return fw::createAutoreleased<QzPageControl>();
}

bool QzPageControl::init() {
  if (!pxl::GLayer::init()) return false;
  setIgnoreAnchorPointForPosition(false);
  // The page count comes first because setCurrentPage() caps the page at it; with no dots yet,
  // page 1 would become 0.
  setNumberOfPages(1);
  setCurrentPage(1);
  return true;
}

void QzPageControl::addDot(int index, const fw::Size& dot) {
  auto* sprite = pxl::GSprite::create(kInactiveDot, 1, 1, 0);
  if (!sprite) return;
  sprite->setPosition(
      fw::Vec2(dot.width / 2 + (dot.width + kDotGap) * static_cast<float>(index), dot.height / 2));
  // The tag equals the 1-based page number, which is how setDotTexture() and the removal loop find
  // a dot.
  addChild(sprite, 0, index + 1);
}

void QzPageControl::setNumberOfPages(int pages) {
  pages = std::max(pages, 0);
  const fw::Size dot = dotSize();
  for (int k = numberOfPages_; k < pages; ++k) {
    addDot(k, dot);
    setContentSize(fw::Size(rowWidth(k + 1, dot.width), dot.height));
  }
  // Dots go from the end of the row, so those left keep their tags and positions.
  for (int tag = numberOfPages_; tag > pages; --tag) {
    if (fw::Node* old = getChildByTag(tag)) removeChild(old, true);
    setContentSize(fw::Size(rowWidth(tag - 1, dot.width), dot.height));
  }
  // The new count must be stored before setCurrentPage() reads it. Going from 5 pages to 3 with
  // page 5 current, dot 5 is already gone and dot 3 becomes active.
  numberOfPages_ = pages;
  if (currentPage_ > pages) setCurrentPage(pages);
}

void QzPageControl::setDotTexture(int tag, const char* file) {
  auto* dot = dynamic_cast<fw::Sprite*>(getChildByTag(tag));
  fw::Texture* texture = fw::TextureCache::getInstance()->addImage(file);
  // A missing dot, such as tag 0 before the first page is set, is passed over.
  if (dot && texture) dot->setTexture(texture);
}

void QzPageControl::setCurrentPage(int page) {
  if (page == currentPage_) return;
  // The old dot is cleared before the new one is lit, as both can be the same: asking for page 9
  // of 3 while on page 3 must end with dot 3 active.
  setDotTexture(currentPage_, kInactiveDot);
  const int next = std::min(page, numberOfPages_);
  setDotTexture(next, kActiveDot);
  currentPage_ = next;
}
