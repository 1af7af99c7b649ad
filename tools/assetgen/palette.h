// The one palette every generated picture draws from: warm fabric tones, a plum thread colour and
// the two outline colours the game's labels use, so pictures and texts belong together.
#pragma once

#include <cairo.h>

namespace assetgen {

struct Rgb {
  double r, g, b;
};

constexpr Rgb rgb8(int r, int g, int b) {
  return Rgb{r / 255.0, g / 255.0, b / 255.0};
}

// Mixes a towards b by t (0 = a, 1 = b).
constexpr Rgb mix(Rgb a, Rgb b, double t) {
  return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
constexpr Rgb lighter(Rgb c, double t) {
  return mix(c, Rgb{1, 1, 1}, t);
}
constexpr Rgb darker(Rgb c, double t) {
  return mix(c, Rgb{0, 0, 0}, t);
}

inline void setColor(cairo_t* cr, Rgb c, double alpha = 1.0) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

namespace pal {
// Fabric base tones.
constexpr Rgb cream = rgb8(255, 249, 238);
constexpr Rgb linen = rgb8(247, 235, 216);
constexpr Rgb sand = rgb8(234, 214, 186);
constexpr Rgb white = rgb8(255, 255, 255);
// Patch colours.
constexpr Rgb rose = rgb8(242, 152, 172);
constexpr Rgb blush = rgb8(250, 204, 212);
constexpr Rgb coral = rgb8(236, 116, 61);
constexpr Rgb peach = rgb8(255, 196, 150);
constexpr Rgb butter = rgb8(255, 221, 128);
constexpr Rgb mint = rgb8(152, 214, 184);
constexpr Rgb teal = rgb8(72, 168, 160);
constexpr Rgb sky = rgb8(150, 198, 238);
constexpr Rgb denim = rgb8(86, 120, 196);
constexpr Rgb lavender = rgb8(196, 178, 230);
constexpr Rgb leaf = rgb8(120, 186, 96);
// Threads and outlines: the title outline colour and the standard button outline colour of the game.
constexpr Rgb plum = rgb8(116, 89, 120);
constexpr Rgb deepPlum = rgb8(72, 54, 84);
constexpr Rgb buttonBlue = rgb8(64, 67, 208);
constexpr Rgb periwinkle = rgb8(108, 128, 240);
constexpr Rgb ink = rgb8(52, 44, 66);
// Accents.
constexpr Rgb gold = rgb8(255, 200, 52);
constexpr Rgb goldDark = rgb8(214, 146, 20);
constexpr Rgb scoreGold = rgb8(255, 210, 38);
constexpr Rgb red = rgb8(226, 52, 52);
constexpr Rgb green = rgb8(86, 176, 88);
constexpr Rgb grey = rgb8(168, 164, 176);
}  // namespace pal

}  // namespace assetgen
