// A million random events from a fixed seed over every screen.
#include "monkey_runs.h"

TEST(MonkeySoak, AMillionRandomEventsBreakNothing) {
  auto dir = std::filesystem::path(::testing::TempDir()) / "quiltopia_monkey_slow";
  monkey::Figures figures = monkey::run(dir, 1818, 1000000, 200);
  std::filesystem::remove_all(dir);
  std::printf("monkey soak: %s\n", monkey::describe(figures).c_str());
  EXPECT_TRUE(figures.faults.empty()) << monkey::describe(figures);
}
