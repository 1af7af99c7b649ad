// Plain rules of the selection screens (pages, positions, swipe distance, texts, the resumable
// play) and the stage pictures: cells in the palette or the painted colours, white around an
// uncleared colour list's black, runs of one colour as one rectangle, nothing without a grid.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "catalogue/quilt_stage.h"
#include "framework/core/render_target.h"
#include "framework/render/draw_node.h"
#include "records/records_types.h"
#include "screens/logic/select_rules.h"
#include "screens/stage_picture.h"

namespace {

using namespace screens;

TEST(SelectRulesTest, PagesAndThePageOfTheSelection) {
  const struct {
    int count, perPage, pages;
  } counts[] = {{0, 6, 0},  {1, 6, 1},    {6, 6, 1},   {7, 6, 2},
                {13, 6, 3}, {200, 6, 34}, {30, 12, 3}, {25, 25, 1}};
  for (const auto& c : counts) EXPECT_EQ(pageCountFor(c.count, c.perPage), c.pages) << c.count;
  const struct {
    int order, perPage, page;
  } orders[] = {{-1, 6, 0}, {0, 6, 0},    {5, 6, 0},   {6, 6, 1},
                {20, 6, 3}, {199, 6, 33}, {23, 12, 1}, {0xFFFF, 6, 0}};
  for (const auto& o : orders) EXPECT_EQ(pageForSelectedOrder(o.order, o.perPage), o.page) << o.order;
}

TEST(SelectRulesTest, ThemesWrapEveryTenOrdersAndPositionsFollowTheGrid) {
  EXPECT_EQ(themeIndex(0), 0);
  EXPECT_EQ(themeIndex(17), 7);
  EXPECT_STREQ(themeCardImage(themeIndex(17)), "theme_bg_j.png");
  EXPECT_STREQ(themePlaceholderImage(9), "theme_q_l.png");
  EXPECT_EQ(themePaletteColor(5).r, 108);
  EXPECT_EQ(thumbnailStageOrder(10), 0);
  EXPECT_EQ(thumbnailStageOrder(11), 9);
  EXPECT_EQ(worldStagePoint(7).x, 614);
  EXPECT_EQ(worldStagePoint(7).y, 360);
  EXPECT_EQ(bigStagePoint(6, 640).x, 235.5f);
  EXPECT_EQ(bigStagePoint(6, 640).y, 640 - 49.5f - 125);
}

TEST(SelectRulesTest, ADragCountsAsASwipeOnlyAwayFromAPageBoundary) {
  const struct {
    float x;
    bool swipe;
  } cases[] = {{0, false},    {-15.9f, false}, {-16, true},   {-360, true}, {-704, true},
               {-705, false}, {-720, false},   {-1460, true}, {30, true},   {-1439, false}};
  for (const auto& c : cases) EXPECT_EQ(isSwipeOffset(c.x), c.swipe) << c.x;
}

TEST(SelectRulesTest, StageBoxTexts) {
  EXPECT_EQ(gridSizeText(15), "15x15");
  EXPECT_EQ(gridSizeText(0), "");
  EXPECT_EQ(progressText(3, 25), "3/25");
  EXPECT_EQ(progressText(-2, 5), "0/5");
  EXPECT_EQ(bestScoreText(false, 500), "____");
  EXPECT_EQ(bestScoreText(true, 4350), "4350");
  EXPECT_EQ(bestTimeText(false, 205), "__:__");
  EXPECT_EQ(bestTimeText(true, 205), "03:25");
  EXPECT_EQ(bestTimeText(true, -40), "00:00");
  EXPECT_EQ(bestTimeText(true, 1 << 30), "99:59");
}

TEST(SelectRulesTest, OnlyTheStoredPlayOfThatVeryStageIsResumable) {
  _s_quiltPlayDataUser play;
  play.inProgress = true;
  play.selectType = 1;
  play.worldIndex = 3;
  play.stageIndex = 7;
  EXPECT_TRUE(isResumablePlay(play, 1, 3, 7));
  EXPECT_FALSE(isResumablePlay(play, 2, 3, 7));
  EXPECT_FALSE(isResumablePlay(play, 1, 4, 7));
  EXPECT_FALSE(isResumablePlay(play, 1, 3, 6));
  play.inProgress = false;
  EXPECT_FALSE(isResumablePlay(play, 1, 3, 7));
  // A zeroed record (no play) never matches the first stage of the first world.
  EXPECT_FALSE(isResumablePlay(_s_quiltPlayDataUser{}, 0, 0, 0));
}

// Keeps the colours and corners of what a draw node draws.
class CaptureTarget : public fw::RenderTarget {
 public:
  void drawTriangles(const fw::Texture*, const fw::Vertex* vertices, int vertexCount, const int*,
                     int) override {
    for (int i = 0; i < vertexCount; ++i) this->vertices.push_back(vertices[i]);
  }
  void pushClip(const fw::Rect&) override {}
  void popClip() override {}
  std::set<std::tuple<int, int, int>> colours() const {
    std::set<std::tuple<int, int, int>> out;
    for (const fw::Vertex& v : vertices) out.insert({v.r, v.g, v.b});
    return out;
  }
  std::vector<fw::Vertex> vertices;
};

QuiltStage stageWithRow(std::initializer_list<int> columns) {
  QuiltStage stage;
  stage.setCellType(CELL_TYPE_5);
  for (int c : columns) stage.setCellEnabled(0, c, true);
  return stage;
}

TEST(StagePictureTest, PaletteThumbnailsDrawEachRunOfPictureCellsOnce) {
  const QuiltStage stage = stageWithRow({0, 1, 2, 4});
  fw::DrawNode* node = fw::DrawNode::create();
  drawPaletteStage(node, &stage, fw::Vec2(0, 0), 100, fw::Color4F(1, 0, 0, 1));
  EXPECT_EQ(node->getTriangleCount(), 4);  // runs 0-2 and 4
  CaptureTarget target;
  node->draw(&target, fw::AffineTransform::identity());
  EXPECT_EQ(target.colours(), (std::set<std::tuple<int, int, int>>{{255, 0, 0}}));
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const fw::Vertex& v : target.vertices) {
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
  }
  // Row 0 of cells 20 wide hangs down from the origin.
  EXPECT_FLOAT_EQ(minX, 0);
  EXPECT_FLOAT_EQ(maxX, 100);
  EXPECT_FLOAT_EQ(maxY - minY, 20);
}

TEST(StagePictureTest, RecordPicturesUseThePaintedColoursOnWhite) {
  const QuiltStage stage = stageWithRow({0, 1});
  _s_quiltStageUser painted;
  painted.colorList[0][0] = 200;  // cell (0, 0): (200, 0, 0)
  painted.colorList[1][2] = 90;   // cell (0, 1): (0, 0, 90)
  fw::DrawNode* node = fw::DrawNode::create();
  drawRecordStage(node, &stage, &painted, fw::Vec2(0, 0), 50);
  CaptureTarget target;
  node->draw(&target, fw::AffineTransform::identity());
  EXPECT_EQ(target.colours(),
            (std::set<std::tuple<int, int, int>>{{200, 0, 0}, {0, 0, 90}, {255, 255, 255}}));
  // Unpainted: the picture is black; the rest of each row one white run.
  fw::DrawNode* plain = fw::DrawNode::create();
  drawRecordStage(plain, &stage, nullptr, fw::Vec2(0, 0), 50);
  EXPECT_EQ(plain->getTriangleCount(), 2 * (2 + 4));  // row 0: black run, white run; rows 1-4 white
  CaptureTarget plainTarget;
  plain->draw(&plainTarget, fw::AffineTransform::identity());
  EXPECT_EQ(plainTarget.colours(), (std::set<std::tuple<int, int, int>>{{0, 0, 0}, {255, 255, 255}}));
}

TEST(StagePictureTest, NothingIsDrawnWithoutANodeAStageOrAGrid) {
  QuiltStage gridless;
  fw::DrawNode* node = fw::DrawNode::create();
  drawPaletteStage(node, &gridless, fw::Vec2(0, 0), 100, fw::Color4F());
  drawRecordStage(node, &gridless, nullptr, fw::Vec2(0, 0), 100);
  drawRecordStage(node, nullptr, nullptr, fw::Vec2(0, 0), 100);
  EXPECT_EQ(node->getTriangleCount(), 0);
  const QuiltStage stage = stageWithRow({0});
  drawPaletteStage(nullptr, &stage, fw::Vec2(0, 0), 100, fw::Color4F());
}

}  // namespace
