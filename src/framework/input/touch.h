// One finger on the screen, from touch-down to touch-up, in design coordinates.
#pragma once

#include "framework/core/geometry.h"
#include "framework/core/ref.h"

namespace fw {

class Touch : public Ref {
 public:
  Touch(int id, const Vec2& location) : id_(id), start_(location), previous_(location), location_(location) {}

  int getId() const { return id_; }
  const Vec2& getLocation() const { return location_; }
  const Vec2& getPreviousLocation() const { return previous_; }
  const Vec2& getStartLocation() const { return start_; }
  // Movement since the previous event of this touch.
  Vec2 getDelta() const { return location_ - previous_; }
  // The previous location becomes the current one's predecessor.
  void moveTo(const Vec2& location) {
    previous_ = location_;
    location_ = location;
  }

 private:
  int id_;
  Vec2 start_, previous_, location_;
};

}  // namespace fw
