// The stick read as directions (dead zone, dominant axis, hysteresis) and the key and button names
// scripts use.
#include <gtest/gtest.h>

#include "framework/input/key_names.h"
#include "framework/input/stick_direction.h"

namespace fw {
namespace {

using D = StickDirection::Direction;

TEST(StickDirection, FollowsTheDominantAxisPastTheDeadZoneAndHoldsUntilTheReleaseLine) {
  struct Step {
    float x, y;
    D expected;
  } steps[] = {
      {0.4f, 0.0f, D::None},    // inside the dead zone
      {0.6f, 0.1f, D::Right},   // past the press line
      {0.35f, 0.0f, D::Right},  // under the press line, over the release line: held
      {0.6f, 0.7f, D::Right},   // leaning more downwards, but right is still held
      {0.2f, 0.7f, D::Down},    // right let go: the stick now points down
      {0.0f, -0.9f, D::Up},     // flicked through the middle in one report
      {0.0f, -0.29f, D::None},  // under the release line
      {-0.55f, 0.5f, D::Left},  // a diagonal goes to the axis it leans along most
  };
  StickDirection stick;
  for (const Step& s : steps) EXPECT_EQ(stick.update(s.x, s.y), s.expected) << s.x << "," << s.y;
}

TEST(KeyNames, EveryNameRoundTripsAndAliasesNameTheSameKey) {
  using Key = EventKeyboard::KeyCode;
  for (int k = static_cast<int>(Key::KEY_BACK); k <= static_cast<int>(Key::KEY_Z); ++k) {
    const auto key = static_cast<Key>(k);
    if (key == Key::KEY_ESCAPE) continue;  // Escape is the back key
    EXPECT_EQ(keyCodeFromName(keyName(key)), key) << keyName(key);
  }
  EXPECT_EQ(keyCodeFromName("escape"), Key::KEY_BACK);
  EXPECT_EQ(keyCodeFromName("enter"), Key::KEY_ENTER);
  EXPECT_EQ(keyCodeFromName("W"), Key::KEY_NONE);  // names are lower case
  EXPECT_EQ(keyCodeFromName(""), Key::KEY_NONE);
  for (int b = 0; b < EventController::kButtonCount; ++b) {
    EventController::Button found{};
    ASSERT_TRUE(
        controllerButtonFromName(controllerButtonName(static_cast<EventController::Button>(b)), &found));
    EXPECT_EQ(static_cast<int>(found), b);
  }
  EventController::Button unused{};
  EXPECT_FALSE(controllerButtonFromName("select", &unused));
}

}  // namespace
}  // namespace fw
