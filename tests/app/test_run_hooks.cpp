// app::runApp's hooks for processes that embed the run, in process: wall-clock pacing of the
// script's frames, and the after-run call that sees the game still alive once the script has
// ended (also after a bad line) and never comes when the arguments are bad.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "framework/runtime/director.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(AppRunHooks, AfterRunIsNeverCalledWhenTheArgumentsAreBad) {
  for (std::vector<std::string> args :
       {std::vector<std::string>{"--lang", "xx"}, {"--headless"}, {"--bogus"}}) {
    int calls = 0;
    app::RunHooks hooks;
    hooks.afterRun = [&] { ++calls; };
    std::ostringstream out, err;
    EXPECT_EQ(app::runApp(args, out, err, hooks), app::kExitBadArguments) << args[0];
    EXPECT_EQ(calls, 0) << args[0];
  }
}

// One launch per process: the game's services are process-wide.
TEST(AppRunHooks, PacedScriptTakesItsRealTimeAndAfterRunSeesTheGameAfterABadLine) {
  fwtest::TempDir folder("run-hooks");
  const fs::path dir = folder.path();
  const std::string script = (dir / "script.txt").string();
  const std::string lateTree = (dir / "late.json").string();
  std::ofstream(script) << "wait 0.5\ntree\ntap 100\ntree " << lateTree << "\n";

  std::ostringstream out, err;
  int calls = 0;
  bool sceneRunning = false;
  std::string outputAtAfterRun;
  app::RunHooks hooks;
  hooks.pacing = app::ScriptPacing::WallClock;
  hooks.afterRun = [&] {
    ++calls;
    sceneRunning = fw::Director::getInstance()->getRunningScene() != nullptr;
    outputAtAfterRun = out.str();
  };
  const auto start = std::chrono::steady_clock::now();
  const int result =
      app::runApp({"--headless", "--data-dir", (dir / "data").string(), "--script", script}, out, err, hooks);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  EXPECT_EQ(result, app::kExitBadScript) << err.str();
  EXPECT_NE(err.str().find("line 3:"), std::string::npos) << err.str();
  // 30 frames of the wait and the launch frame, each held to 1/60 s.
  EXPECT_GE(seconds, 0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(sceneRunning);
  // The tree before the bad line was written before the hook ran; the one after it never ran.
  EXPECT_NE(outputAtAfterRun.find("\"type\""), std::string::npos);
  EXPECT_EQ(outputAtAfterRun, out.str());
  EXPECT_FALSE(fs::exists(lateTree));
}

}  // namespace
