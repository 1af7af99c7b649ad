// Menu items: nodes a menu presses and activates. MenuItem holds the callback and the
// enabled/selected state; MenuItemSprite swaps between normal, selected and disabled pictures;
// MenuItemLabel shows any node (usually a label) and swells a little while pressed.
#pragma once

#include <functional>

#include "framework/core/node.h"
#include "framework/core/ref.h"

namespace fw {

class MenuItem : public Node {
 public:
  // Called with the item as sender.
  using Callback = std::function<void(Ref* sender)>;

  static MenuItem* create(Callback callback = nullptr);
  bool init() override;
  const char* typeName() const override { return "MenuItem"; }

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  // The click: runs the callback when enabled. The item stays alive for the whole call.
  virtual void activate();
  // Finger down on the item / finger left it or lifted.
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool isSelected() const { return selected_; }
  // The item's area in its parent's coordinates.
  Rect rect() const;

  void describe(JsonValue& out) const override;

 private:
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

class MenuItemSprite : public MenuItem {
 public:
  // selected and disabled may be null (the normal picture is shown instead).
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                Callback callback = nullptr);
  static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);
  bool initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback);
  const char* typeName() const override { return "MenuItemSprite"; }

  // Each picture becomes a child anchored at the item's corner; the normal one sets the size.
  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);
  Node* getNormalImage() const { return normal_; }
  Node* getSelectedImage() const { return selected_; }
  Node* getDisabledImage() const { return disabled_; }

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 private:
  void replaceImage(RefPtr<Node>& slot, Node* image);
  void showImages();

  RefPtr<Node> normal_, selected_, disabled_;
};

class MenuItemLabel : public MenuItem {
 public:
  static MenuItemLabel* create(Node* label, Callback callback = nullptr);
  bool initWithLabel(Node* label, Callback callback);
  const char* typeName() const override { return "MenuItemLabel"; }

  void setLabel(Node* label);
  Node* getLabel() const { return label_; }
  // The label's colour while the item is disabled.
  void setDisabledColor(const Color3B& color) { disabledColor_ = color; }
  const Color3B& getDisabledColor() const { return disabledColor_; }

  void selected() override;
  void unselected() override;
  void activate() override;
  void setEnabled(bool enabled) override;

  // Tag of the press animation.
  static constexpr int kZoomActionTag = static_cast<int>(0xC0C05001u);

 private:
  void zoomTo(float scale);

  RefPtr<Node> label_;
  Color3B disabledColor_{126, 126, 126};
  Color3B enabledColor_;
  float restScale_ = 1.0f;
};

}  // namespace fw
