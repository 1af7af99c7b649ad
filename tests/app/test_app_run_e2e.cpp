// Whole runs of the quiltopia binary: a fresh start up to the home screen with its tree and store,
// screenshots, what the game asked the host to open, the game-services views, and the exit codes
// for bad arguments and bad script lines.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/files.h"
#include "support/temp_dir.h"

namespace {

struct RunResult {
  int exitCode = -1;
  std::string output;  // standard output
  std::string errors;  // standard error (the entry hook's log line, reasons for failures)
};

class AppRun : public ::testing::Test {
 protected:
  std::string writeScript(const std::string& text) {
    std::string path = (dir_ / "script.txt").string();
    std::ofstream(path) << text;
    return path;
  }
  RunResult run(const std::string& args) {
    std::string errorsPath = (dir_ / "stderr.txt").string();
    std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(QUILTOPIA_EXECUTABLE) +
                          " --data-dir " + (dir_ / "data").string() + " " + args + " 2>" + errorsPath;
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream errors(errorsPath);
    result.errors.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
    return result;
  }
  fwtest::TempDir folder_{"app-run"};
  std::filesystem::path dir_ = folder_.path();
};

TEST_F(AppRun, FreshStartReachesHomeWithTheGiftAndTheFirstRunQuestion) {
  // The update check fails in real time while headless frames run faster, so the splash may
  // wait for its 10 s give-up; then the catalogue and progress loads and the fade to home.
  RunResult r = run("--headless --script " + writeScript("wait 12\ntree\nstore\nquit\n"));
  ASSERT_EQ(r.exitCode, 0) << r.output << r.errors;
  EXPECT_NE(r.output.find("\"type\": \"HomeScene\""), std::string::npos) << r.output << r.errors;
  EXPECT_NE(r.output.find("\"type\": \"QuestionPopupBox\""), std::string::npos);
  for (const char* entry :
       {"\"_gg\": 100", "\"_set_item0\": 0", "\"_set_giveDefault\": true", "\"dBgmVolume\": 0.5"})
    EXPECT_NE(r.output.find(entry), std::string::npos) << entry << "\n" << r.output << r.errors;
}

TEST_F(AppRun, TheGiftIsGivenOnceAcrossStarts) {
  ASSERT_EQ(run("--headless --script " + writeScript("wait 12\nquit\n")).exitCode, 0);
  RunResult second = run("--headless --script " + writeScript("wait 12\nstore\nquit\n"));
  ASSERT_EQ(second.exitCode, 0) << second.output << second.errors;
  EXPECT_NE(second.output.find("\"_gg\": 100"), std::string::npos) << second.output << second.errors;
}

TEST_F(AppRun, BadScriptLineStopsWithItsNumberAndExitCode3) {
  RunResult r = run("--headless --script " + writeScript("wait 0.1\n\n# fine so far\ntap 100\ntree\n"));
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_NE(r.errors.find("line 4: tap needs X Y [ID]"), std::string::npos) << r.output << r.errors;
  EXPECT_EQ(r.output.find("\"type\""), std::string::npos);  // the tree after it never ran
}

TEST_F(AppRun, BadArgumentsPrintAReasonAndTheUsageAndExit2) {
  for (const char* args :
       {"--lang xx", "--frame 10", "--bogus", "--headless", "--headless --script /no/such/file"}) {
    RunResult r = run(args);
    EXPECT_EQ(r.exitCode, 2) << args << "\n" << r.output << r.errors;
    EXPECT_NE(r.errors.find("usage: quiltopia"), std::string::npos) << args;
  }
}

TEST_F(AppRun, UnusablePathsExit2WithTheReason) {
  std::filesystem::create_directories(dir_ / "folder");
  std::filesystem::create_directories(dir_ / "empty_assets");
  const std::string folder = (dir_ / "folder").string();
  const std::string script = writeScript("quit\n");
  const struct {
    std::string args, reason;
  } cases[] = {
      {"--headless --script " + folder, "--script " + folder + ": is a folder, not a file"},
      {"--headless --config " + folder + " --script " + script,
       "--config " + folder + ": is a folder, not a file"},
      {"--headless --assets " + (dir_ / "empty_assets").string() + " --script " + script,
       "holds no game assets"},
  };
  for (const auto& c : cases) {
    RunResult r = run(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.output << r.errors;
    EXPECT_NE(r.errors.find(c.reason), std::string::npos) << c.args << "\n" << r.errors;
  }
}

// A device named by mistake is read no further than a line (the script) or a bound (the
// configuration): the run ends at once with the reason, instead of reading without end.
TEST_F(AppRun, EndlessInputEndsTheRunWithTheReason) {
  const std::string script = writeScript("quit\n");
  const struct {
    std::string args, reason;
    int exitCode;
  } cases[] = {
      {"--headless --script /dev/zero", "/dev/zero: line 1: longer than 4096 bytes", 3},
      {"--headless --config /dev/zero --script " + script,
       "--config /dev/zero: /dev/zero: larger than 1048576 bytes", 2},
  };
  for (const auto& c : cases) {
    RunResult r = run(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.output << r.errors;
    EXPECT_NE(r.errors.find(c.reason), std::string::npos) << c.args << "\n" << r.errors;
  }
}

TEST_F(AppRun, AScriptBeginningWithAByteOrderMarkRuns) {
  RunResult r = run("--headless --script " + writeScript("\xEF\xBB\xBFwait 0.1\ntree\nquit\n"));
  EXPECT_EQ(r.exitCode, 0) << r.output << r.errors;
  EXPECT_NE(r.output.find("\"type\""), std::string::npos) << r.output << r.errors;
}

TEST_F(AppRun, StoreDumpsTheSettingsStoreAsJson) {
  RunResult r = run("--headless --script " + writeScript("store\n"));
  ASSERT_EQ(r.exitCode, 0) << r.output << r.errors;
  EXPECT_EQ(r.output.rfind("{", 0), 0u) << r.output << r.errors;
}

TEST_F(AppRun, ShotSavesAPngWhenTheRendererIsBuiltIn) {
  std::string png = (dir_ / "frame.png").string();
  RunResult r = run("--headless --frame 360x640 --script " + writeScript("wait 0.1\nshot " + png + "\n"));
  ASSERT_EQ(r.exitCode, 0) << r.output << r.errors;
  std::ifstream file(png, std::ios::binary);
  char magic[8] = {};
  file.read(magic, 8);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

// Taps on the home screen (720 x 1280) after the first-run question was answered NO.
constexpr const char* kToHome = "wait 12\ntap 194 571\nwait 0.5\n";
constexpr const char* kTapOptions = "tap 663 1220\nwait 0.6\n";
constexpr const char* kTapServices = "tap 547 1220\nwait 0.6\n";
// The buttons of the settings box and of the game-services box, both centred on the window.
constexpr const char* kTapRate = "tap 448 663\nwait 0.2\n";
constexpr const char* kTapAchievements = "tap 448 737\nwait 0.6\n";
constexpr const char* kTapLeaderboards = "tap 448 655\nwait 0.6\n";

TEST_F(AppRun, OpenedPrintsWhatTheGameAskedToOpenAndShare) {
  const std::string config = (dir_ / "game.conf").string();
  std::ofstream(config) << "store.url = https://store.example/quiltopia\n";
  RunResult r =
      run("--headless --config " + config + " --script " +
          writeScript(std::string(kToHome) + "opened\n" + kTapOptions + kTapRate + "opened\nquit\n"));
  ASSERT_EQ(r.exitCode, 0) << r.output << r.errors;
  const std::string before = "{\n  \"urls\": [],\n  \"shared\": []\n}";
  const std::string after =
      "{\n  \"urls\": [\n    \"https://store.example/quiltopia\"\n  ],\n  \"shared\": []\n}";
  EXPECT_NE(r.output.find(before + "\n" + after), std::string::npos) << r.output << r.errors;
  // A file name writes it there, like tree and store.
  const std::string file = (dir_ / "opened.json").string();
  ASSERT_EQ(run("--headless --script " + writeScript("opened " + file + "\n")).exitCode, 0);
  EXPECT_EQ(fwtest::readFile(file), before + "\n");
}

TEST_F(AppRun, TheGameServicesBoxOpensTheAchievementsAndLeaderboardsViews) {
  RunResult r = run("--headless --lang ja --script " +
                    writeScript(std::string(kToHome) + kTapServices + kTapAchievements + "tree\n" +
                                "tap 360 140\nwait 0.2\n" + kTapLeaderboards + "tree\n" +
                                "key back\nwait 0.2\ntree\nquit\n"));
  ASSERT_EQ(r.exitCode, 0) << r.output << r.errors;
  const std::size_t achievements = r.output.find("\"type\": \"AchievementsView\"");
  ASSERT_NE(achievements, std::string::npos) << r.output << r.errors;
  EXPECT_NE(r.output.find("はじめの一針"), std::string::npos);
  EXPECT_NE(r.output.find("26個中0個を達成"), std::string::npos);
  // The view's close button (bottom centre of its box) took it away; the leaderboards came next.
  const std::size_t leaderboards = r.output.find("\"type\": \"LeaderboardsView\"");
  ASSERT_NE(leaderboards, std::string::npos);
  EXPECT_EQ(r.output.find("\"type\": \"AchievementsView\"", leaderboards), std::string::npos);
  EXPECT_NE(r.output.find("20x20", leaderboards), std::string::npos);
  EXPECT_NE(r.output.find("記録なし", leaderboards), std::string::npos);
  // The back key closes the view on top, and only it: the game-services box stays open.
  const std::size_t afterBack = r.output.find("\"type\": \"HomeScene\"", leaderboards);
  ASSERT_NE(afterBack, std::string::npos);
  EXPECT_EQ(r.output.find("\"type\": \"LeaderboardsView\"", afterBack), std::string::npos);
  EXPECT_NE(r.output.find("\"type\": \"GameCenterBox\"", afterBack), std::string::npos);
}

}  // namespace
