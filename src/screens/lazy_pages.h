// LazyPages: the pages of a selection screen's page view, built when they come near the view and
// drawn only where they can be seen. Every page gets an empty layer at once, so the page view
// has its full width, its dots and its scroll limits from the start; a page's content is made the
// first time the page is within one page of the view. On every scroll, pages and the cards on
// them that lie wholly outside the view are hidden: they draw nothing and take no touches.
#pragma once

#include <functional>
#include <vector>

#include "framework/core/ref.h"
#include "ui/pxl_layers.h"
#include "ui/qz_page_view.h"

namespace screens {

class LazyPages {
 public:
  // Fills the empty layer of page `page` (from 0).
  using PageBuilder = std::function<void(int page, fw::Node* layer)>;

  // Removes every page of `view` and adds `pageCount` empty ones; nothing is built yet.
  void reset(QzPageView* view, int pageCount, PageBuilder builder);
  // Builds the pages near the view and hides what lies outside it. Call after every scroll.
  void refresh();
  // Builds every page now (the view being elsewhere).
  void buildAll();

  int pageCount() const { return static_cast<int>(pages_.size()); }
  bool isBuilt(int page) const;
  int builtCount() const;
  fw::Node* page(int index) const;

 private:
  void build(int page);
  void cullPage(int page, float viewLeft, float viewRight);

  fw::RefPtr<QzPageView> view_;
  std::vector<fw::RefPtr<pxl::GLayer>> pages_;
  std::vector<bool> built_;
  PageBuilder builder_;
};

}  // namespace screens
