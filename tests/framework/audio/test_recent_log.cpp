// Call logs kept for tests and diagnostics stay bounded in a long session and keep the newest
// entries in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/audio/audio_log.h"
#include "framework/core/recent_log.h"

namespace fw {
namespace {

TEST(RecentLog, DropsTheOlderHalfOnceTwiceTheLimitIsReached) {
  std::vector<int> log;
  for (int i = 0; i < 25; ++i) appendRecent(log, i, 10);
  // 20 entries reached twice the limit: entries 0..9 went, 10..24 remain.
  ASSERT_EQ(log.size(), 15u);
  EXPECT_EQ(log.front(), 10);
  EXPECT_EQ(log.back(), 24);
  for (std::size_t i = 1; i < log.size(); ++i) EXPECT_EQ(log[i], log[i - 1] + 1);
}

TEST(RecentLog, AnAudioLogOfAnHourOfEffectsStaysBounded) {
  AudioLog log;
  for (int i = 0; i < 20000; ++i) log.add("effect.play sounds/FX/Draw_Touch_pen.mp3 #" + std::to_string(i));
  EXPECT_LE(log.lines().size(), 2 * kRecentLogLimit);
  EXPECT_EQ(log.lines().back(), "effect.play sounds/FX/Draw_Touch_pen.mp3 #19999");
}

}  // namespace
}  // namespace fw
