// The game end to end, as separate headless game processes over one data folder: a data update
// from an HTTPS server on 127.0.0.1 (test CA given by the configuration) is installed and, at the
// next start with the server gone, its catalogue is found first; the first-run question shows on a
// fresh data folder and never again after NO; the back key asks to quit and YES ends the process
// with exit code 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "screens_fixture.h"
#include "support/platform_test_support.h"

namespace {

namespace fs = std::filesystem;

// The NO and YES buttons of a question box centred on a 720 x 1280 window.
constexpr const char* kTapNo = "tap 194 571";
constexpr const char* kTapYes = "tap 526 571";
// The home screen has entered 2.13 s after start and finished its 0.8 s fade by then.
constexpr const char* kWaitForHome = "wait 3.5";
constexpr const char* kUpdateVersion = "2026.12.23-e2e";

struct GameRun {
  int exitCode = -1;
  std::map<std::string, std::string> report;  // last value of each key
  std::vector<std::string> searchPaths;
};

class GameE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    screenstest::writeScreenAssets(assets_.path());
    fwtest::writeFile(assets_.file("quilt2.grd"), screenstest::catalogueBytes(kPackagedWorlds));
    setServer("https://127.0.0.1:" + std::to_string(fwtest::closedPort()), "");
  }

  void setServer(const std::string& baseUrl, const std::string& caFile) {
    std::ostringstream config;
    config << "update.base_url = " << baseUrl << "\n";
    if (!caFile.empty()) config << "http.ca_file = " << caFile << "\n";
    fwtest::writeFile(work_.file("game.conf"), config.str());
  }

  // One game process over the shared data folder, running `lines` as its script.
  GameRun runGame(const std::vector<std::string>& lines, const std::string& lang = "en") {
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    fwtest::writeFile(work_.file("script.txt"), script);
    fs::remove(work_.file("report.txt"));
    GameRun run;
    run.exitCode =
        fwtest::runProcess({SCREENS_GAME_RUNNER, "--data-dir", data_.path(), "--assets", assets_.path(),
                            "--config", work_.file("game.conf"), "--lang", lang, "--script",
                            work_.file("script.txt"), "--report", work_.file("report.txt"), "--realtime"});
    std::istringstream report(fwtest::readFile(work_.file("report.txt")));
    for (std::string line; std::getline(report, line);) {
      const auto eq = line.find('=');
      if (eq == std::string::npos) continue;
      const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
      run.report[key] = value;
      if (key == "search") run.searchPaths.push_back(value);
    }
    return run;
  }

  std::string output(const std::string& name) const { return fwtest::readFile(work_.file(name)); }
  std::string outputPath(const std::string& name) const { return work_.file(name); }
  static bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }
  std::string storage() const { return data_.path() + "/tmpdir"; }

  static constexpr unsigned kPackagedWorlds = 2;
  static constexpr unsigned kUpdatedWorlds = 5;
  static constexpr unsigned kMendedWorlds = 7;
  fwtest::TempDir data_, assets_, work_;
};

TEST_F(GameE2ETest, UpdateIsInstalledAndFoundFirstAtTheNextStartWithTheServerGone) {
  auto server = std::make_unique<fwtest::HttpsTestServer>();
  ASSERT_TRUE(server->ok()) << server->error();
  server->putFile("version.php", std::string(kUpdateVersion) + "\n");
  fwtest::writeFile(work_.file("update.grd"), screenstest::catalogueBytes(kUpdatedWorlds));
  ASSERT_EQ(fwtest::runProcess({"python3", std::string(SCREENS_FIXTURE_DIR) + "/make_update_zip.py",
                                server->root() + "/quilt2.zip", work_.file("update.grd")}),
            0);
  // The server serves its file root under /files/, so the game's paths land on its files.
  setServer(server->url("/files"), server->caFile());

  GameRun first =
      runGame({kWaitForHome, "tree " + outputPath("tree1.json"), "store " + outputPath("store1.json")});
  ASSERT_EQ(first.exitCode, 0);
  EXPECT_EQ(server->requestCount("/files/quiltopia/version.php"), 1);
  EXPECT_EQ(server->requestCount("/files/quiltopia/quilt2.zip"), 1);
  EXPECT_TRUE(fs::exists(storage() + "/quilt2.grd"));
  EXPECT_TRUE(fs::exists(storage() + "/images/update_note.txt"));
  EXPECT_EQ(first.report["catalogue"], storage() + "/quilt2.grd");
  EXPECT_EQ(first.report["worlds"], std::to_string(kUpdatedWorlds));
  EXPECT_TRUE(has(output("tree1.json"), "\"HomeScene\""));
  EXPECT_TRUE(has(output("store1.json"), kUpdateVersion));

  server.reset();
  GameRun second = runGame({kWaitForHome, "tree " + outputPath("tree2.json")});
  ASSERT_EQ(second.exitCode, 0);
  ASSERT_FALSE(second.searchPaths.empty());
  EXPECT_EQ(second.searchPaths.front(), storage());
  EXPECT_EQ(second.report["catalogue"], storage() + "/quilt2.grd");
  EXPECT_EQ(second.report["worlds"], std::to_string(kUpdatedWorlds));
  EXPECT_TRUE(has(output("tree2.json"), "\"HomeScene\""));
}

// The server's archive for `version`: `catalogue` as its quilt2.grd.
void serveUpdate(const fwtest::HttpsTestServer& server, const std::string& version,
                 const std::string& catalogue, const std::string& scratch) {
  server.putFile("version.php", version + "\n");
  fwtest::writeFile(scratch, catalogue);
  ASSERT_EQ(fwtest::runProcess({"python3", std::string(SCREENS_FIXTURE_DIR) + "/make_update_zip.py",
                                server.root() + "/quilt2.zip", scratch}),
            0);
}

// An archive whose catalogue does not load is refused: the earlier update stays in use and the
// version is not recorded, so the same version installs once the server mends its archive.
TEST_F(GameE2ETest, AnUpdateWhoseCatalogueDoesNotLoadKeepsTheEarlierOneUntilMended) {
  auto server = std::make_unique<fwtest::HttpsTestServer>();
  ASSERT_TRUE(server->ok()) << server->error();
  setServer(server->url("/files"), server->caFile());
  serveUpdate(*server, "v-good", screenstest::catalogueBytes(kUpdatedWorlds), work_.file("good.grd"));
  ASSERT_EQ(runGame({kWaitForHome}).exitCode, 0);
  const std::string goodCatalogue = fwtest::readFile(storage() + "/quilt2.grd");

  std::string garbage = screenstest::catalogueBytes(kMendedWorlds);
  garbage.resize(garbage.size() / 2);  // a header, then records cut short
  serveUpdate(*server, "v-broken", garbage, work_.file("broken.grd"));
  GameRun broken = runGame({kWaitForHome, "store " + outputPath("store-broken.json")});
  ASSERT_EQ(broken.exitCode, 0);
  EXPECT_EQ(server->requestCount("/files/quiltopia/quilt2.zip"), 2);
  EXPECT_TRUE(fwtest::readFile(storage() + "/quilt2.grd") == goodCatalogue) << "the good update was replaced";
  EXPECT_EQ(broken.report["catalogue"], storage() + "/quilt2.grd");
  EXPECT_EQ(broken.report["worlds"], std::to_string(kUpdatedWorlds));
  EXPECT_TRUE(has(output("store-broken.json"), "v-good"));
  EXPECT_FALSE(has(output("store-broken.json"), "v-broken"));

  serveUpdate(*server, "v-broken", screenstest::catalogueBytes(kMendedWorlds), work_.file("mended.grd"));
  GameRun mended = runGame({kWaitForHome});
  ASSERT_EQ(mended.exitCode, 0);
  EXPECT_EQ(server->requestCount("/files/quiltopia/quilt2.zip"), 3);
  EXPECT_EQ(mended.report["worlds"], std::to_string(kMendedWorlds));
}

// In Korean the start notice and two reward checks (the splash's, then the return to the
// foreground's) wait on a service that accepts and never answers when the game quits: the quit
// frees them, so the process ends with exit code 0 (a sanitizer build reports a request left
// behind as a leak and exits otherwise).
TEST_F(GameE2ETest, RequestsStillWaitingOnASilentServiceAtTheQuitAreFreed) {
  fwtest::SilentListener silent;
  fwtest::writeFile(work_.file("game.conf"),
                    "update.base_url = https://127.0.0.1:" + std::to_string(fwtest::closedPort()) +
                        "\nswapline.url = https://127.0.0.1:" + std::to_string(silent.port()) +
                        "/Client/\nswapline.connect_timeout = 60\n");
  GameRun run = runGame({kWaitForHome, "background", "foreground", "wait 0.2", "quit"}, "ko");
  EXPECT_EQ(run.exitCode, 0);
}

TEST_F(GameE2ETest, WithoutAServerThePackagedCatalogueIsUsed) {
  GameRun run = runGame({kWaitForHome, "tree " + outputPath("tree.json")});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.report["catalogue"], assets_.path() + "/quilt2.grd");
  EXPECT_EQ(run.report["worlds"], std::to_string(kPackagedWorlds));
  EXPECT_TRUE(has(output("tree.json"), "\"HomeScene\""));
  EXPECT_TRUE(has(output("tree.json"), "\"START\""));
  EXPECT_TRUE(has(output("tree.json"), "\"TUTORIAL\""));
}

TEST_F(GameE2ETest, FirstRunQuestionOnAFreshDataFolderAndNeverAgainAfterNo) {
  GameRun first = runGame({kWaitForHome, "tree " + outputPath("asked.json"), kTapNo, "wait 0.5",
                           "tree " + outputPath("answered.json")});
  ASSERT_EQ(first.exitCode, 0);
  EXPECT_TRUE(has(output("asked.json"), "\"QuestionPopupBox\""));
  EXPECT_TRUE(has(output("asked.json"), "Welcome to Quiltopia!"));
  EXPECT_FALSE(has(output("answered.json"), "\"QuestionPopupBox\""));
  EXPECT_TRUE(has(output("answered.json"), "\"HomeScene\""));

  GameRun second = runGame({kWaitForHome, "tree " + outputPath("again.json")}, "ja");
  ASSERT_EQ(second.exitCode, 0);
  EXPECT_TRUE(has(output("again.json"), "\"HomeScene\""));
  EXPECT_FALSE(has(output("again.json"), "\"QuestionPopupBox\""));
}

TEST_F(GameE2ETest, BackKeyAsksToQuitAndYesEndsTheProcessWithExitCodeZero) {
  GameRun run =
      runGame({kWaitForHome, kTapNo, "wait 0.5", "key back", "wait 0.5", "tree " + outputPath("quit.json"),
               "key back", "wait 0.5", "tree " + outputPath("kept.json"), "key back", "wait 0.5", kTapYes,
               "wait 1", "tree " + outputPath("after.json")});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.report["ended"], "1");
  EXPECT_TRUE(has(output("quit.json"), "Are you sure you want to quit the game?"));
  EXPECT_FALSE(has(output("kept.json"), "\"QuestionPopupBox\""));
  EXPECT_TRUE(has(output("kept.json"), "\"HomeScene\""));
  // The script stopped with the game.
  EXPECT_FALSE(fs::exists(outputPath("after.json")));
}

}  // namespace
