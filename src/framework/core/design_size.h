// The size of the design area in points (the window in design coordinates). The director sets it
// from the frame size; scenes and layers take it as their default content size.
//
// The design area is shown whole at one uniform scale, centred in the output (a window of any
// shape, a phone frame narrower than 9:16): what lies around it is the visible area outside the
// design, where screens extend their backgrounds. DesignViewport is that one mapping, used alike
// to draw (design points to pixels) and to read input (pixels to design points).
#pragma once

#include "framework/core/geometry.h"

namespace fw {

// Default 720 x 1280 until the director fixes the design resolution.
const Size& getDesignSize();
void setDesignSize(const Size& size);

// The pixel size of what is drawn into: the device frame, or the window as it is now. Sizes that
// are not positive are ignored.
const Size& getOutputSize();
void setOutputSize(const Size& size);

struct DesignViewport {
  float scale = 1;    // output pixels per design point, along both axes
  float offsetX = 0;  // pixels from the output's left edge to the design area's left edge
  float offsetY = 0;  // pixels from the output's top edge to the design area's top edge
  float designHeight = 1280;

  // Design points (y up) to output pixels (y down), and back. Inline: the renderer maps every
  // vertex through it.
  Vec2 toOutput(const Vec2& design) const {
    return Vec2(offsetX + design.x * scale, offsetY + (designHeight - design.y) * scale);
  }
  Vec2 toDesign(const Vec2& output) const;
  // The whole output in design points: the design area plus the margins around it.
  Rect visibleRect(const Size& output) const;
};

// The design area grown by its own size on every side: what full-screen fills (dimming covers,
// plain backgrounds) cover so that the margins of an output of any reasonable shape (up to three
// times as wide or as tall as the design) show them too. The renderer clips what lies outside.
Rect designBleedRect();

// The largest uniform scale that shows the whole design in the output, centred.
DesignViewport fitDesign(const Size& design, const Size& output);
// The same for the current design and output sizes.
DesignViewport currentViewport();

}  // namespace fw
