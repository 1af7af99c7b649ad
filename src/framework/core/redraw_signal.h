// Whether what a frame would show may differ from the last frame drawn. Everything that changes
// the picture raises it: a node placed, shown, hidden, recoloured, given new content (text, a
// texture, shapes), added or removed; a scene change; input and main-thread work delivered; a
// timer firing; a texture upload; a window exposed or resized. A loop that presents to a screen
// draws a frame only while it is raised and lowers it once the frame is drawn; headless runs
// draw every frame and never ask.
#pragma once

namespace fw {

class RedrawSignal {
 public:
  // Raised at start, so the first frame is drawn.
  static void raise();
  static bool isRaised();
  // Called once a frame has been drawn: what changed while it was drawn is on it.
  static void lower();
};

}  // namespace fw
