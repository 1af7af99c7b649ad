// Nine-slice sprites stretched to sizes and positions whose slice edges would fall between
// pixels: every pixel inside the sprite is drawn (no seam where two slices meet), and the image is
// cut at whole texels so each cap keeps its own columns.
#include <cmath>
#include <ostream>

#include "framework/widgets/nine_slice_sprite.h"
#include "render_fixture.h"

using fw::Color4B;

namespace {

const Color4B kBlack(0, 0, 0, 255), kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255),
    kWhite(255, 255, 255, 255);

struct Placement {
  float x, y, w, h;
};

void PrintTo(const Placement& p, std::ostream* out) {
  *out << p.w << " x " << p.h << " at (" << p.x << ", " << p.y << ")";
}

class NineSliceCuts : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The button background's size. Without insets the middle third is cut at texels 66 and
    // 134: caps of 66 columns, a green middle of 68; the left cap red with a white outer edge of
    // two columns, the right one blue.
    rendertest::writePng(
        asset("button.png"), 200, 84,
        {{0, 0, 2, 84, kWhite}, {2, 0, 64, 84, kRed}, {66, 0, 68, 84, kGreen}, {134, 0, 66, 84, kBlue}});
    makeFrame(400, 200);
  }

  bool drawn(int x, int y) const { return !rendertest::near(pixel(x, y), kBlack, 0); }
};

class NineSliceSeams : public NineSliceCuts, public ::testing::WithParamInterface<Placement> {};

TEST_P(NineSliceSeams, EveryPixelInsideIsDrawnAndTheCapsKeepTheirColumns) {
  const Placement& p = GetParam();
  fw::RefPtr<fw::Scale9Sprite> button = fw::Scale9Sprite::create("button.png");
  ASSERT_TRUE(button);
  button->setPreferredSize(fw::Size(p.w, p.h));
  button->setAnchorPoint(fw::Vec2(0, 0));
  button->setPosition(p.x, p.y);
  drawFrame(button);

  // Pixels wholly inside the sprite, surface coordinates (y down).
  const int left = static_cast<int>(std::ceil(p.x)), right = static_cast<int>(std::floor(p.x + p.w)) - 1;
  const int top = static_cast<int>(std::ceil(200 - (p.y + p.h)));
  const int bottom = static_cast<int>(std::floor(200 - p.y)) - 1;
  const int midRow = (top + bottom) / 2, midColumn = (left + right) / 2;
  for (int x = left; x <= right; ++x) EXPECT_TRUE(drawn(x, midRow)) << "column " << x;
  for (int y = top; y <= bottom; ++y) EXPECT_TRUE(drawn(midColumn, y)) << "row " << y;

  EXPECT_TRUE(rendertest::near(pixel(left + 3, midRow), kRed, 0));
  EXPECT_TRUE(rendertest::near(pixel(left + 64, midRow), kRed, 0));
  EXPECT_TRUE(rendertest::near(pixel(left + 67, midRow), kGreen, 0));
  EXPECT_TRUE(rendertest::near(pixel(right - 66, midRow), kGreen, 0));
  EXPECT_TRUE(rendertest::near(pixel(right - 64, midRow), kBlue, 0));
  EXPECT_TRUE(rendertest::near(pixel(right - 1, midRow), kBlue, 0));
}

INSTANTIATE_TEST_SUITE_P(Placements, NineSliceSeams,
                         ::testing::Values(Placement{50, 8, 300, 84},             // the home screen's buttons
                                           Placement{50.5f, 8.5f, 300, 84},       // half a pixel off
                                           Placement{50.25f, 8, 300.5f, 120.7f},  // fractional size too
                                           Placement{49.7f, 8.3f, 233.3f, 91.6f},
                                           Placement{0.6f, 60.4f, 398.8f, 139.2f}));

TEST_F(NineSliceCuts, ANegativeScaleMirrorsTheSlicesAndTheirPictures) {
  fw::RefPtr<fw::Scale9Sprite> button = fw::Scale9Sprite::create("button.png");
  button->setPreferredSize(fw::Size(300, 84));
  button->setAnchorPoint(fw::Vec2(0, 0));
  button->setScaleX(-1);
  button->setPosition(350, 8);  // covers x 50..350, mirrored
  drawFrame(button);
  const int row = 200 - 50;
  EXPECT_TRUE(rendertest::near(pixel(49, row), kBlack, 0));
  EXPECT_TRUE(rendertest::near(pixel(50, row), kBlue, 0));
  EXPECT_TRUE(rendertest::near(pixel(115, row), kBlue, 0));
  EXPECT_TRUE(rendertest::near(pixel(116, row), kGreen, 0));
  EXPECT_TRUE(rendertest::near(pixel(283, row), kGreen, 0));
  EXPECT_TRUE(rendertest::near(pixel(284, row), kRed, 0));
  EXPECT_TRUE(rendertest::near(pixel(347, row), kRed, 0));
  EXPECT_TRUE(rendertest::near(pixel(348, row), kWhite, 0));  // the image's left edge, now on the right
  EXPECT_TRUE(rendertest::near(pixel(349, row), kWhite, 0));
  EXPECT_TRUE(rendertest::near(pixel(350, row), kBlack, 0));
}

}  // namespace
