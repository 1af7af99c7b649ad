// Walking the node tree for texts outside their boxes.
#include "text_fit_check.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "framework/core/design_size.h"
#include "framework/core/json.h"
#include "framework/render/label.h"
#include "framework/render/sdl_texture.h"
#include "framework/render/text_render.h"
#include "framework/runtime/director.h"
#include "framework/widgets/menu_item.h"
#include "framework/widgets/scroll_view.h"
#include "ui/qz_label_ttf_stroke.h"
#include "ui/qz_page_view.h"

namespace screenstest {
namespace {

// Rounding of text surfaces and outline offsets: a pixel and a half either way is tolerated.
constexpr float kSlack = 1.5f;

fw::JsonValue rectJson(const fw::Rect& r) {
  return fw::JsonValue::array().push(r.origin.x).push(r.origin.y).push(r.size.width).push(r.size.height);
}

bool inside(const fw::Rect& inner, const fw::Rect& outer) {
  return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack &&
         inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

// Only the width counts for boxes of no height.
bool insideWidth(const fw::Rect& inner, const fw::Rect& outer) {
  return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack;
}

fw::Rect unite(const fw::Rect& a, const fw::Rect& b) {
  if (a.size.width <= 0 && a.size.height <= 0) return b;
  const float minX = std::min(a.getMinX(), b.getMinX()), minY = std::min(a.getMinY(), b.getMinY());
  const float maxX = std::max(a.getMaxX(), b.getMaxX()), maxY = std::max(a.getMaxY(), b.getMaxY());
  return fw::Rect(minX, minY, maxX - minX, maxY - minY);
}

fw::Rect worldBox(const fw::Node* node) {
  const fw::Size size = node->getContentSize();
  return node->getNodeToWorldTransform().apply(fw::Rect(0, 0, size.width, size.height));
}

// The drawn text of a label: its text surface placed in its box as the label draws it.
fw::Rect drawnText(const fw::Label* label) {
  if (!label->getTexture() || label->getString().empty()) return fw::Rect();
  return worldBox(label);
}

// Whether the font's own wrap broke a line of a wrapping label's text once more: its text drawn
// taller than the same text broken only at its own line breaks.
bool wrappedByTheFont(const fw::Label* label) {
  if (label->getDimensions().width <= 0 || !label->getTexture() || label->getString().empty()) return false;
  fw::TextLayout layout;
  layout.fontFile = label->getSystemFontName();
  layout.pixelSize = static_cast<int>(std::lround(std::clamp(label->getSystemFontSize(), 1.0f, 512.0f)));
  SDL_Surface* ownLines = fw::renderTextSurface(label->getString(), layout);
  if (!ownLines) return false;
  const int height = ownLines->h;
  SDL_FreeSurface(ownLines);
  return label->getTexture()->getPixelsHigh() > height;
}

class Walker {
 public:
  Walker()
      : labels_(fw::JsonValue::array()), faults_(fw::JsonValue::array()), shown_(fw::JsonValue::array()) {}

  void walk(fw::Node* node, const fw::Rect& clip, const fw::Node* button) {
    if (!node->isVisible()) return;
    if (types_.insert(node->typeName()).second) shown_.push(std::string(node->typeName()));
    fw::Rect innerClip = clip;
    // Pages and scrolled lists show their content inside their own bounds.
    if (dynamic_cast<fw::ScrollView*>(node) || dynamic_cast<QzPageView*>(node))
      innerClip = clip.intersection(worldBox(node));
    if (dynamic_cast<fw::MenuItem*>(node)) button = node;
    if (auto* stroke = dynamic_cast<QzLabelTTFStroke*>(node)) {
      if (stroke->getTextLabel()->getDisplayedOpacity() > 0) {
        checkStroke(stroke, innerClip, button);
        checkLines(stroke->getTextLabel(), innerClip);
      }
      return;
    }
    if (auto* label = dynamic_cast<fw::Label*>(node)) {
      if (label->getDisplayedOpacity() > 0) {
        check(label->getString(), drawnText(label), innerClip, nullptr, button);
        checkLines(label, innerClip);
      }
      return;
    }
    for (fw::Node* child : node->getChildren()) walk(child, innerClip, button);
  }

  std::string report() {
    fw::JsonValue out = fw::JsonValue::object();
    out.set("checked", checked_);
    out.set("labels", std::move(labels_));
    out.set("faults", std::move(faults_));
    out.set("shown", std::move(shown_));
    return out.dump(2);
  }

 private:
  void checkStroke(QzLabelTTFStroke* stroke, const fw::Rect& clip, const fw::Node* button) {
    fw::Rect bounds;
    for (int i = 0; i < QzLabelTTFStroke::kOutlineCount; ++i)
      bounds = unite(bounds, drawnText(stroke->getOutlineLabel(i)));
    bounds = unite(bounds, drawnText(stroke->getTextLabel()));
    fw::Rect box;
    const fw::Size fit = stroke->getFitBox();
    if (fit.width > 0) {
      const fw::Vec2 anchor = stroke->getTextLabel()->getAnchorPoint();
      box = stroke->getNodeToWorldTransform().apply(
          fw::Rect(-anchor.x * fit.width, -anchor.y * fit.height, fit.width, fit.height));
    }
    check(stroke->getString(), bounds, clip, fit.width > 0 ? &box : nullptr, button);
  }

  // A wrapped text is broken into its lines before the font sees it (on even lines, so no line is
  // left with one short word); the font breaking a line again means it went past the wrap width.
  void checkLines(const fw::Label* label, const fw::Rect& clip) {
    const fw::Rect bounds = drawnText(label);
    if (bounds.size.width <= 0 || !bounds.intersectsRect(clip)) return;
    if (wrappedByTheFont(label)) fault(label->getString(), "wrapped by the font", bounds, worldBox(label));
  }

  void check(const std::string& text, const fw::Rect& bounds, const fw::Rect& clip, const fw::Rect* box,
             const fw::Node* button) {
    if (text.empty() || (bounds.size.width <= 0 && bounds.size.height <= 0)) return;
    // A text wholly outside its clip (a page scrolled away) is not shown.
    if (!bounds.intersectsRect(clip)) return;
    ++checked_;
    labels_.push(text);
    if (!inside(bounds, clip)) fault(text, "leaves the screen", bounds, clip);
    if (box) {
      const bool fits = box->size.height > 0 ? inside(bounds, *box) : insideWidth(bounds, *box);
      if (!fits) fault(text, "leaves its box", bounds, *box);
    } else if (button && !inside(bounds, worldBox(button))) {
      fault(text, "leaves its button", bounds, worldBox(button));
    }
  }

  void fault(const std::string& text, const char* why, const fw::Rect& bounds, const fw::Rect& box) {
    fw::JsonValue f = fw::JsonValue::object();
    f.set("text", text);
    f.set("why", why);
    f.set("bounds", rectJson(bounds));
    f.set("box", rectJson(box));
    faults_.push(std::move(f));
  }

  int checked_ = 0;
  fw::JsonValue labels_;
  fw::JsonValue faults_;
  fw::JsonValue shown_;  // the type of every shown node, once each
  std::set<std::string> types_;
};

}  // namespace

std::string checkTextFit(fw::Node* root) {
  Walker walker;
  const fw::Size design = fw::getDesignSize();
  if (root) walker.walk(root, fw::Rect(0, 0, design.width, design.height), nullptr);
  return walker.report();
}

}  // namespace screenstest
