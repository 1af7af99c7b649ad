// Walking the node tree for texts outside their boxes or too faint against what is behind them.
#include "text_fit_check.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>

#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "framework/core/design_size.h"
#include "framework/core/json.h"
#include "framework/render/label.h"
#include "framework/render/offscreen_target.h"
#include "framework/render/sdl_texture.h"
#include "framework/render/text_render.h"
#include "framework/runtime/director.h"
#include "framework/widgets/menu_item.h"
#include "framework/widgets/scroll_view.h"
#include "text_contrast.h"
#include "ui/cover_layer.h"
#include "ui/gpopup_box.h"
#include "ui/qz_label_ttf_stroke.h"
#include "ui/qz_page_view.h"

namespace screenstest {
namespace {

// Rounding of text surfaces and outline offsets: a pixel and a half either way is tolerated.
constexpr float kSlack = 1.5f;

// A shown text as the contrast check needs it: where it is drawn, its colours and the node to
// hide when drawing what is behind it.
struct ShownText {
  std::string text;
  fw::Rect bounds;
  TextColours colours;
  fw::Node* node = nullptr;
};

// The scale a node is drawn at on the screen (its x axis).
float worldScale(const fw::Node* node) {
  return node->getNodeToWorldTransform().apply(fw::Rect(0, 0, 1, 0)).size.width;
}

// How far two pixels differ, summed over the channels: more than this and the text drew there.
constexpr int kDrawnThreshold = 24;
// Fewer glyph pixels than this (a text of the background's own colour): its whole box is sampled.
constexpr std::size_t kFewestGlyphPixels = 8;

fw::Color3B rgb(const fw::Color4B& c) {
  return fw::Color3B(c.r, c.g, c.b);
}

bool differs(const fw::Color4B& a, const fw::Color4B& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > kDrawnThreshold;
}

// The scene drawn into a design-sized picture.
std::unique_ptr<fw::OffscreenTarget> drawScene(fw::Node* root) {
  const fw::Size design = fw::getDesignSize();
  auto picture = fw::OffscreenTarget::create(static_cast<int>(std::lround(design.width)),
                                             static_cast<int>(std::lround(design.height)));
  if (!picture) return picture;
  picture->target()->setDesignSize(design);
  picture->begin(fw::Color4B(0, 0, 0, 255));
  root->visit(picture->target(), fw::AffineTransform::identity());
  picture->finish();
  return picture;
}

// With QUILTOPIA_FIT_SHOTS naming a folder, every checked scene is saved there as fit-PID-N.png, in
// the order checked, to look at what the check judged.
void saveForLooking(fw::OffscreenTarget* picture) {
  static int count = 0;
  const char* folder = std::getenv("QUILTOPIA_FIT_SHOTS");
  if (!picture || !folder || !*folder) return;
  picture->savePng(std::string(folder) + "/fit-" + std::to_string(getpid()) + "-" + std::to_string(count++) +
                   ".png");
}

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

  void walk(fw::Node* node, const fw::Rect& clip, const fw::Node* button, bool inactive) {
    if (!node->isVisible()) return;
    if (types_.insert(node->typeName()).second) shown_.push(std::string(node->typeName()));
    fw::Rect innerClip = clip;
    // Pages and scrolled lists show their content inside their own bounds.
    if (dynamic_cast<fw::ScrollView*>(node) || dynamic_cast<QzPageView*>(node))
      innerClip = clip.intersection(worldBox(node));
    if (auto* item = dynamic_cast<fw::MenuItem*>(node)) {
      button = node;
      // An inactive control needs no contrast (it cannot be used); its text still has to fit.
      if (!item->isEnabled()) inactive = true;
    }
    // So does all a popup or its touch cover is drawn over: nothing under it can be used while it
    // is up, so only what comes after is judged.
    if (dynamic_cast<GPopupBox*>(node) || dynamic_cast<CoverLayer*>(node)) shownTexts_.clear();
    if (auto* stroke = dynamic_cast<QzLabelTTFStroke*>(node)) {
      if (stroke->getTextLabel()->getDisplayedOpacity() > 0) {
        checkStroke(stroke, innerClip, button);
        checkLines(stroke->getTextLabel(), innerClip);
        if (!inactive) noteStroke(stroke, innerClip);
      }
      return;
    }
    if (auto* label = dynamic_cast<fw::Label*>(node)) {
      if (label->getDisplayedOpacity() > 0) {
        check(label->getString(), drawnText(label), innerClip, nullptr, button);
        checkLines(label, innerClip);
        if (!inactive) noteLabel(label, innerClip);
      }
      return;
    }
    node->sortAllChildren();  // in drawing order, so a popup comes after what it stands over
    for (fw::Node* child : node->getChildren()) walk(child, innerClip, button, inactive);
  }

  // Every noted text against the scene drawn without any of them: the pixels the text changes
  // are its glyphs (and outline), and the same pixels of the scene without texts are what is
  // behind them.
  void checkContrast(fw::Node* root) {
    if (shownTexts_.empty()) return;
    const std::unique_ptr<fw::OffscreenTarget> with = drawScene(root);
    saveForLooking(with.get());
    std::vector<fw::Node*> hidden;
    for (const ShownText& shown : shownTexts_) {
      if (shown.node->isVisible()) hidden.push_back(shown.node);
      shown.node->setVisible(false);
    }
    const std::unique_ptr<fw::OffscreenTarget> without = drawScene(root);
    for (fw::Node* node : hidden) node->setVisible(true);
    if (!with || !without) return;
    for (const ShownText& shown : shownTexts_) checkOne(shown, *with, *without);
    contrastChecked_ = static_cast<int>(shownTexts_.size());
  }

  std::string report() {
    fw::JsonValue out = fw::JsonValue::object();
    out.set("checked", checked_);
    out.set("labels", std::move(labels_));
    out.set("faults", std::move(faults_));
    out.set("shown", std::move(shown_));
    out.set("contrast_checked", contrastChecked_);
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

  void noteLabel(fw::Label* label, const fw::Rect& clip) {
    const fw::Rect bounds = drawnText(label);
    if (bounds.size.width <= 0 || !bounds.intersectsRect(clip)) return;
    TextColours colours;
    colours.fill = label->getDisplayedColor();
    colours.opacity = label->getDisplayedOpacity() / 255.0f;
    colours.size = label->getSystemFontSize() * worldScale(label);
    shownTexts_.push_back({label->getString(), bounds.intersection(clip), colours, label});
  }

  void noteStroke(QzLabelTTFStroke* stroke, const fw::Rect& clip) {
    fw::Label* text = stroke->getTextLabel();
    fw::Rect bounds;
    for (int i = 0; i < QzLabelTTFStroke::kOutlineCount; ++i)
      bounds = unite(bounds, drawnText(stroke->getOutlineLabel(i)));
    bounds = unite(bounds, drawnText(text));
    if (bounds.size.width <= 0 || !bounds.intersectsRect(clip)) return;
    TextColours colours;
    colours.fill = text->getDisplayedColor();
    colours.opacity = text->getDisplayedOpacity() / 255.0f;
    colours.size = text->getSystemFontSize() * worldScale(text);
    const fw::Label* outline = stroke->getOutlineLabel(0);
    colours.outlined =
        stroke->getStrokeSize() > 0 && outline->isVisible() && outline->getDisplayedOpacity() > 0;
    if (colours.outlined) {
      colours.outline = outline->getDisplayedColor();
      colours.outlineWidth = stroke->getStrokeSize() * worldScale(outline);
    }
    shownTexts_.push_back({stroke->getString(), bounds.intersection(clip), colours, stroke});
  }

  void checkOne(const ShownText& shown, const fw::OffscreenTarget& with, const fw::OffscreenTarget& without) {
    const int high = without.pixelsHigh();
    std::vector<fw::Color3B> glyphs, box;
    const fw::Rect& b = shown.bounds;
    for (int y = static_cast<int>(b.getMinY()); y < static_cast<int>(std::ceil(b.getMaxY())); ++y) {
      for (int x = static_cast<int>(b.getMinX()); x < static_cast<int>(std::ceil(b.getMaxX())); ++x) {
        const int top = high - 1 - y;
        if (x < 0 || top < 0 || x >= without.pixelsWide() || top >= high) continue;
        const fw::Color4B behind = without.pixelAt(x, top);
        box.push_back(rgb(behind));
        if (differs(with.pixelAt(x, top), behind)) glyphs.push_back(rgb(behind));
      }
    }
    const ContrastVerdict verdict =
        judgeContrast(shown.colours, glyphs.size() >= kFewestGlyphPixels ? glyphs : box);
    if (verdict.passes) return;
    fault(shown.text, describeVerdict(verdict).c_str(), shown.bounds, shown.bounds);
  }

  int checked_ = 0;
  int contrastChecked_ = 0;
  std::vector<ShownText> shownTexts_;
  fw::JsonValue labels_;
  fw::JsonValue faults_;
  fw::JsonValue shown_;  // the type of every shown node, once each
  std::set<std::string> types_;
};

}  // namespace

std::string checkTextFit(fw::Node* root) {
  Walker walker;
  const fw::Size design = fw::getDesignSize();
  if (root) walker.walk(root, fw::Rect(0, 0, design.width, design.height), nullptr, false);
  if (root) walker.checkContrast(root);
  return walker.report();
}

}  // namespace screenstest
