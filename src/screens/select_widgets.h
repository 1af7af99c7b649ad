// Small builders shared by the world and stage selection screens: plain labels placed and
// squeezed to fit their room, the best-rank stars, the "new" mark, and one zoom button in a menu
// of its own at a point of a page.
#pragma once

#include <string>

#include "framework/core/color.h"
#include "framework/core/geometry.h"
#include "framework/render/label.h"
#include "framework/widgets/menu.h"
#include "ui/qz_label_ttf_stroke.h"
#include "ui/qz_menu_item_sprite_zoom.h"

namespace screens {

// Scales `node` down (never up) so that its width is at most `maxWidth`.
void fitWidth(fw::Node* node, float width, float maxWidth);
// The outlined label's text is at most `maxWidth` wide.
void fitStrokeLabel(QzLabelTTFStroke* label, float maxWidth);

// A game-font label with anchor `anchor` at `position` in `parent`, squeezed to `maxWidth` when
// that is above 0.
fw::Label* addPlainLabel(fw::Node* parent, const std::string& text, float fontSize, const fw::Color3B& color,
                         const fw::Vec2& anchor, const fw::Vec2& position, float maxWidth = 0);

// The three best-rank stars centred at the points, left to right.
void addRankStars(fw::Node* parent, int bestRank, const fw::Vec2 (&points)[3]);

// The "new_puzzle.png" mark centred at (w/2, h - 5) of `parent`, above its other content.
void addNewMark(fw::Node* parent);

// `button` alone in a menu placed at `point` of `page`; the menu is returned.
fw::Menu* addButtonAt(fw::Node* page, QzMenuItemSpriteZoom* button, const fw::Vec2& point);

}  // namespace screens
