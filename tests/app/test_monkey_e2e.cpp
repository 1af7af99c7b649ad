// A short monkey run from a fixed seed (the million-event run is the slow test).
#include <gtest/gtest.h>

#include "monkey_runs.h"

// Runs 10000 events in bursts of 100 through monkey::run and fails on any fault it returns, or if
// HomeScene was never seen.
TEST(Monkey, TenThousandRandomEventsBreakNothing) {
  // The process id keeps runs at the same time out of each other's folders.
  const auto base =
      std::filesystem::path(::testing::TempDir()) / ("quiltopia_monkey_e2e_" + std::to_string(::getpid()));
  monkey::Settings settings{.seed = 18,
                            .totalEvents = 10000,
                            .eventsPerBurst = 100,
                            .dataDir = base / "data",
                            .reportDir = base / "report"};
  monkey::Figures figures = monkey::run(settings);
  std::filesystem::remove_all(settings.dataDir);
  std::printf("monkey: %s\n", monkey::describe(figures).c_str());
  EXPECT_TRUE(figures.faults.empty())
      << monkey::describe(figures) << "\nreports and kept starts in " << settings.reportDir.string();
  EXPECT_GE(figures.screens.count("HomeScene"), 1u);
  // Kept after a fault, since the failure message points into the report folder.
  if (figures.faults.empty()) std::filesystem::remove_all(base);
}
