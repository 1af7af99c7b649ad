// The press animation shared by the zoom buttons: the item swells to rest scale x zoom scale while
// the finger is on it and returns to its rest scale on release, under an elastic ease. An optional
// "jelly" wobble can follow each scale animation.
#pragma once

#include <utility>

#include "framework/core/ref.h"
#include "framework/widgets/menu_item.h"
#include "ui/sender_callback.h"

class QzMenuItemZoom : public fw::MenuItem {
 public:
  // Tags of the running animations, so each can be found and stopped on the item.
  static constexpr int kScaleActionTag = static_cast<int>(0xC0C05002u);
  static constexpr int kJellyActionTag = static_cast<int>(0xC0C05003u);

  void selected() override;
  void unselected() override;
  void activate() override;

  void setZoomScale(float scale) { zoomScale_ = scale; }
  float getZoomScale() const { return zoomScale_; }
  void setElasticEnabled(bool enabled) { elasticEnabled_ = enabled; }
  bool isElasticEnabled() const { return elasticEnabled_; }
  // Turning jelly off stops a running wobble; turning it on lets the next scale animation end in one.
  void setJellyEnabled(bool enabled);
  bool isJellyEnabled() const { return jellyEnabled_; }
  float getRestScale() const { return restScale_; }

 protected:
  // Makes an autoreleased item of type Item through one of its init functions; null when init fails.
  template <class Item, class Image>
  static Item* createItem(bool (Item::*init)(Image*, ui::SenderCallback), Image* image,
                          ui::SenderCallback callback) {
    return fw::createAutoreleased<Item>(init, image, std::move(callback));
  }
  // The start every subclass's init shares: the menu item itself and its callback.
  bool initWithCallback(ui::SenderCallback callback);
  // Puts image (anchor (0, 0), as a child) in place of the picture held in slot, and the item takes
  // its size (none without one). False, with nothing changed, when image already is the picture.
  template <class Image>
  bool replaceImage(fw::RefPtr<Image>& slot, Image* image) {
    if (image == slot.get()) return false;
    if (image) {
      image->setAnchorPoint(fw::Vec2(0, 0));
      addChild(image);
    }
    if (slot) slot->removeFromParentAndCleanup(true);
    slot = image;
    setContentSize(image ? image->getContentSize() : fw::Size());
    return true;
  }

  void runScaleAnimation(float scale);
  void startJelly();

 private:
  float restScale_ = 1.0f;
  float zoomScale_ = 1.2f;
  bool elasticEnabled_ = true;
  bool jellyEnabled_ = false;
};
