// A million random events from a fixed seed over every screen. A failed run keeps its reports and
// the data folder of each start; monkey_replay replays one burst from them.
#include <gtest/gtest.h>

#include <chrono>

#include "monkey_runs.h"

TEST(MonkeySoak, AMillionRandomEventsBreakNothing) {
  const auto base =
      std::filesystem::path(::testing::TempDir()) / ("quiltopia_monkey_slow_" + std::to_string(::getpid()));
  monkey::Settings settings{.seed = 1818,
                            .totalEvents = 1000000,
                            .eventsPerBurst = 200,
                            .dataDir = base / "data",
                            .reportDir = base / "report"};
  const auto started = std::chrono::steady_clock::now();
  monkey::Figures figures = monkey::run(settings);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::filesystem::remove_all(settings.dataDir);
  std::printf("monkey soak: %s\nwall time %.0f s\n", monkey::describe(figures).c_str(), seconds);
  EXPECT_TRUE(figures.faults.empty())
      << monkey::describe(figures) << "\nreports and kept starts in " << settings.reportDir.string()
      << "; replay one: monkey_replay --seed 1818 "
      << "--events-per-burst 200 --from " << settings.reportDir.string() << " --burst N";
  if (figures.faults.empty()) std::filesystem::remove_all(base);
}
