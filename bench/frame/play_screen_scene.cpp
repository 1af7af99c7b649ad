// The benchmark's play-screen-shaped scene.
#include "play_screen_scene.h"

#include <cstdio>

#include "framework/core/layer.h"
#include "framework/render/draw_node.h"
#include "framework/render/label.h"
#include "framework/render/label_atlas.h"
#include "framework/render/sprite.h"

namespace bench {

namespace {

// The scene is a small tree: the board sprite carries the marks, clues and grid bars in its own
// coordinates, while the navigation bar and outlined labels hang directly on the scene. All nodes
// are created once, and afterwards only the clock's scheduled callback changes them. A cell is 592
// / 20 = 29.6 units wide, and marks, clues and their spacing along the board are derived from
// that.
constexpr int kCells = 20;
constexpr float kCell = 592.0f / kCells;

void addMarks(fw::Node* board) {
  for (int index = 0; index < kCells * kCells; ++index) {
    int row = index / kCells, column = index % kCells;
    fw::Node* mark = nullptr;
    // With 20 columns an even index means an even column, so the marks form vertical stripes, 200
    // of each kind.
    if (index % 2 == 0) {
      mark = fw::LayerColor::create(fw::Color4B(31, 31, 31, 255), kCell + 1, kCell + 1);
      // Makes the layer use the anchor set below, so both kinds of mark are placed by the same
      // corner.
      mark->setIgnoreAnchorPointForPosition(false);
    } else {
      mark = fw::Sprite::create("cross.png");
      mark->setScale((kCell + 1) / 105);
    }
    mark->setAnchorPoint(fw::Vec2(0, 1));
    // The position is the cell's top left corner cut to whole units: column 1 gives 127 + 29.6 =
    // 156.6, so 156, and row 1 gives 563.4, so 563. Marks are one unit larger than a cell, which
    // covers the gaps this cut could leave.
    mark->setPosition(static_cast<float>(static_cast<int>(kCell * column + 127)),
                      static_cast<float>(static_cast<int>(1 + 592 - kCell * row)));
    board->addChild(mark, 0, 200 + index);
  }
}

void addClues(fw::Node* board) {
  for (int slot = 0; slot < 280; ++slot) {
    bool rowClue = slot < 140;
    int line = (slot % 140) / 7, k = slot % 7;
    char text[8];
    // The value runs from 10 to 19, so every clue has exactly two digits.
    std::snprintf(text, sizeof text, "%d", 10 + slot % 10);
    fw::LabelAtlas* clue = fw::LabelAtlas::create(text, "digits.png", 13, 16, '0');
    if (rowClue) {
      clue->setAnchorPoint(fw::Vec2(1, 0.5f));
      // Row clues step left from the panel's right edge, 1.3 * 26 = 33.8 units each; column clues
      // step up by 17.6.
      clue->setPosition(123 - 1.3f * 26 * k, 592 - kCell / 2 - kCell * line);
    } else {
      clue->setAnchorPoint(fw::Vec2(0.5f, 0));
      clue->setPosition(128 + kCell / 2 + kCell * line, 597 + 1.1f * 16 * k);
    }
    board->addChild(clue);
  }
}

void addGridBars(fw::Node* board) {
  fw::DrawNode* bars = fw::DrawNode::create();
  bars->setPosition(128, 1);
  const fw::Color4F line(58 / 255.0f, 87 / 255.0f, 123 / 255.0f, 1);
  for (int i = 0; i < 45; ++i) {
    // The 45 bars are spread evenly and cut to whole units: i = 0 gives -1, i = 1 gives 12 and i =
    // 44 gives 591.
    float v = static_cast<float>(static_cast<int>(i * 592.0f / 44 - 1));
    bars->drawSolidRect(fw::Vec2(0, v), fw::Vec2(591, v + 1), line);
    bars->drawSolidRect(fw::Vec2(v, 0), fw::Vec2(v + 1, 591), line);
  }
  board->addChild(bars, 10);
}

// Nine copies of the text, eight shifted by the outline width, the text on top.
fw::Node* outlinedLabel(const char* text, const std::string& font, float size, const fw::Vec2& at) {
  fw::Layer* layer = fw::Layer::create();
  layer->setPosition(at);
  const int offsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};
  for (const auto& o : offsets) {
    fw::Label* outline = fw::Label::createWithSystemFont(text, font, size);
    outline->setPosition(2.5f * o[0], 2.5f * o[1]);
    outline->setColor(fw::Color3B(116, 89, 120));
    layer->addChild(outline);
  }
  layer->addChild(fw::Label::createWithSystemFont(text, font, size));
  return layer;
}

}  // namespace

fw::Scene* makePlayScreenScene(const std::string& fontFile) {
  fw::Scene* scene = fw::Scene::create();
  fw::Sprite* board = fw::Sprite::create("board.png");
  board->setPosition(356, 843 / 2.0f + 437);
  scene->addChild(board);
  addMarks(board);
  addClues(board);
  addGridBars(board);

  fw::Sprite* navbar = fw::Sprite::create("navbar.png");
  navbar->setPosition(360, 1225);
  scene->addChild(navbar, 1000);
  const char* texts[6] = {"10x10", "Spring Garden", "30:00", "SCORE", "ITEM", "GO"};
  const fw::Vec2 places[6] = {{150, 1225}, {360, 1225}, {600, 1225}, {120, 300}, {360, 300}, {600, 300}};
  fw::Node* clock = nullptr;
  for (int i = 0; i < 6; ++i) {
    fw::Node* label = outlinedLabel(texts[i], fontFile, i == 1 ? 40 : 35, places[i]);
    scene->addChild(label, 1001);
    if (i == 2) clock = label;
  }
  // The play clock: every second all nine copies get the new time, as the screen does.
  auto seconds = std::make_shared<int>(1800);
  clock->schedule(
      [clock, seconds](float) {
        // The count drops before it is printed, so the first call turns 1800 into 1799 and shows
        // 29:59. The shared pointer keeps the counter alive after this function returns.
        --*seconds;
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", *seconds / 60, *seconds % 60);
        // The cast relies on outlinedLabel() adding nothing but labels to its layer.
        for (fw::Node* child : clock->getChildren()) static_cast<fw::Label*>(child)->setString(text);
      },
      1.0f, "clock");
  return scene;
}

}  // namespace bench
