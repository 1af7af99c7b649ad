// QzPageControl: the row of page dots under a page view; the dot of the current page is active.
#pragma once

#include "ui/pxl_layers.h"

class QzPageControl : public pxl::GLayer {
 public:
  static constexpr float kDotGap = 20;

  static QzPageControl* create();
  // Positioned by its centre; starts with one page, page 1 current.
  bool init() override;

  // Adds or removes dots (tags 1..n, 20-point gaps); the control's size always fits the row.
  void setNumberOfPages(int pages);
  int getNumberOfPages() const { return numberOfPages_; }
  // 1-based; a page past the last activates the last dot.
  void setCurrentPage(int page);
  int getCurrentPage() const { return currentPage_; }

  const char* typeName() const override { return "QzPageControl"; }

 private:
  void addDot(int index, const fw::Size& dot);
  void setDotTexture(int tag, const char* file);

  int numberOfPages_ = 0;
  int currentPage_ = 0;
};
