// Quits at random moments and along every route (the long run is the slow test), and the routes
// themselves: each whole route ends on the screen or popup it names, so cutting it anywhere
// stops the game on the way there.
#include "quit_runs.h"
#include "support/temp_dir.h"

namespace {

TEST(QuitAtRandomMoments, EveryRunExitsCleanly) {
  fwtest::TempDir folder("quit-e2e");
  const quit_runs::Outcome outcome = quit_runs::quitManyTimes(folder.path(), 40, 4, 1500, 4.0, 18);
  EXPECT_EQ(outcome.clean, outcome.runs) << quit_runs::describe(outcome);
}

TEST(QuitRoutes, EachRouteEndsWhereItSays) {
  fwtest::TempDir folder("quit-routes");
  const std::filesystem::path root = folder.path();
  const std::string config = (root / "refusing.conf").string();
  std::ofstream(config) << "update.base_url = https://127.0.0.1:" << quit_runs::closedPort() << "\n";
  for (const routes::Route& route : routes::all()) {
    SCOPED_TRACE(route.name);
    const std::filesystem::path data = root / "data";
    std::filesystem::remove_all(data);
    if (route.seeded) routes::seedStore(data);
    const quit_runs::GameRun run =
        quit_runs::runGame(data, config, routes::wholeScript(route) + "tree\n", 0, false, root);
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << quit_runs::describeStatus(run);
    const std::set<std::string> shown = routes::screensIn(run.output);
    for (const std::string& screen : route.endsOn)
      EXPECT_TRUE(shown.count(screen))
          << screen << " missing; the tree shows " << ::testing::PrintToString(shown);
  }
}

}  // namespace
