// The press animation shared by the zoom buttons: the item swells to rest scale x zoom scale while
// the finger is on it and returns to its rest scale on release, under an elastic ease. An optional
// "jelly" wobble can follow each scale animation.
#pragma once

#include "framework/widgets/menu_item.h"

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
  void runScaleAnimation(float scale);
  void startJelly();

 private:
  float restScale_ = 1.0f;
  float zoomScale_ = 1.2f;
  bool elasticEnabled_ = true;
  bool jellyEnabled_ = false;
};
