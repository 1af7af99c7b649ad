// Rectangles handed to the SDL target in any corner order and split: they land on the same pixels
// and show the same part of the texture as the usual layout, mirrored ones included; and the
// whole-pixel rounding of their corners agrees with std::round.
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "framework/render/quad_layout.h"
#include "framework/render/texture_cache.h"
#include "render_fixture.h"

using fw::Color4B;
using rendertest::near;

namespace {

const Color4B kBlack(0, 0, 0, 255), kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255),
    kWhite(255, 255, 255, 255);

class QuadSubmission : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // Red and green on the top row, blue and white below.
    rendertest::writePng(
        asset("quarters.png"), 20, 20,
        {{0, 0, 10, 10, kRed}, {10, 0, 10, 10, kGreen}, {0, 10, 10, 10, kBlue}, {10, 10, 10, 10, kWhite}});
    makeFrame(100, 100);
  }
};

// Corners of the design rectangle x 20..60, y 30..70 (y up), top-left first and clockwise on
// screen, with the texture's corners on them (mirrored left to right when asked).
std::vector<fw::Vertex> clockwiseCorners(bool mirrored) {
  const float u0 = mirrored ? 1.0f : 0.0f, u1 = mirrored ? 0.0f : 1.0f;
  return {{20, 70, 255, 255, 255, 255, u0, 0},
          {60, 70, 255, 255, 255, 255, u1, 0},
          {60, 30, 255, 255, 255, 255, u1, 1},
          {20, 30, 255, 255, 255, 255, u0, 1}};
}

TEST_F(QuadSubmission, RectangleLooksTheSameFromAnyCornerEitherWayRoundAndSplit) {
  // Two triangles over four corners: around from corner 0 sharing 0-2, or sharing 1-3.
  const int splits[2][6] = {{0, 1, 2, 2, 3, 0}, {0, 1, 3, 1, 2, 3}};
  fw::Texture* texture = fw::TextureCache::getInstance()->addImage("quarters.png");
  ASSERT_NE(texture, nullptr);
  for (bool mirrored : {false, true}) {
    const std::vector<fw::Vertex> corners = clockwiseCorners(mirrored);
    for (int start = 0; start < 4; ++start) {
      for (bool backwards : {false, true}) {
        for (const auto& split : splits) {
          std::vector<fw::Vertex> vertices;
          for (int k = 0; k < 4; ++k) vertices.push_back(corners[(start + (backwards ? 4 - k : k)) % 4]);
          frame_->begin(kBlack);
          frame_->target()->drawTriangles(texture, vertices.data(), 4, split, 6);
          frame_->finish();
          SCOPED_TRACE(testing::Message() << "mirrored " << mirrored << " start " << start << " backwards "
                                          << backwards << " split " << split[2]);
          EXPECT_TRUE(near(designPixel(25, 65), mirrored ? kGreen : kRed));
          EXPECT_TRUE(near(designPixel(55, 65), mirrored ? kRed : kGreen));
          EXPECT_TRUE(near(designPixel(25, 35), mirrored ? kWhite : kBlue));
          EXPECT_TRUE(near(designPixel(55, 35), mirrored ? kBlue : kWhite));
          // Exactly its area: the pixels just inside and just outside each edge.
          EXPECT_FALSE(near(designPixel(20.5f, 50), kBlack));
          EXPECT_TRUE(near(designPixel(19.5f, 50), kBlack));
          EXPECT_FALSE(near(designPixel(59.5f, 50), kBlack));
          EXPECT_TRUE(near(designPixel(60.5f, 50), kBlack));
          EXPECT_FALSE(near(designPixel(40, 69.5f), kBlack));
          EXPECT_TRUE(near(designPixel(40, 70.5f), kBlack));
          EXPECT_FALSE(near(designPixel(40, 30.5f), kBlack));
          EXPECT_TRUE(near(designPixel(40, 29.5f), kBlack));
        }
      }
    }
  }
}

bool sameFloat(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;  // tells -0 from +0
}

TEST(WholePixelRounding, AgreesWithStdRoundBitForBit) {
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<float> values = {0.0f, -0.0f, 0.5f, -0.5f, 1.5f, -1.5f, 2.5f, -2.5f, 0.3f, -0.3f,
                               // just below a half: adding 0.5 in float would round up to 1
                               0.49999997f, -0.49999997f, 1.4999999f, 8388607.5f, -8388607.5f, 8388608.0f,
                               16777217.0f, 1e30f, -1e30f, 1e-40f, -1e-40f, inf, -inf,
                               std::numeric_limits<float>::quiet_NaN(), 719.99994f, 1280.5f, -0.50000006f};
  std::mt19937 bits(7);
  for (int i = 0; i < 200000; ++i) {
    // Pixel-sized values with every fraction, and raw bit patterns of every magnitude.
    values.push_back(std::uniform_real_distribution<float>(-3000, 3000)(bits));
    const std::uint32_t pattern = bits();
    float raw;
    std::memcpy(&raw, &pattern, sizeof raw);
    values.push_back(raw);
  }
  int wrong = 0;
  for (float x : values) {
    if (!sameFloat(fw::roundToWholePixel(x), std::round(x)) && ++wrong <= 5)
      ADD_FAILURE() << "x = " << x << ": " << fw::roundToWholePixel(x) << " instead of " << std::round(x);
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
