// A short monkey run from a fixed seed (the million-event run is the slow test).
#include "monkey_runs.h"

TEST(Monkey, TenThousandRandomEventsBreakNothing) {
  auto dir = std::filesystem::path(::testing::TempDir()) / "quiltopia_monkey_e2e";
  monkey::Figures figures = monkey::run(dir, 18, 10000, 100);
  std::filesystem::remove_all(dir);
  std::printf("monkey: %s\n", monkey::describe(figures).c_str());
  EXPECT_TRUE(figures.faults.empty()) << monkey::describe(figures);
  EXPECT_GE(figures.screens.count("HomeScene"), 1u);
}
