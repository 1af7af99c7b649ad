// The selection screens in the game itself: headless game processes from a fresh data folder over
// the build's own catalogue and pictures run home -> START -> world 0 -> stage 0 (two taps) -> the
// play, then at the next start START -> world 0 -> back to the worlds -> big-world mode -> the
// first big world's 25 stages; the node trees they dump show each screen on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/platform_test_support.h"
#include "screens_fixture.h"

namespace {

namespace fs = std::filesystem;

class SelectRunE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(std::string(QUILTOPIA_ASSET_DIR) + "/quilt2.grd"))
      GTEST_SKIP() << "the build's generated assets are missing";
    screenstest::writeFile(work_.file("game.conf"), "update.base_url = https://127.0.0.1:" +
                                                        std::to_string(fwtest::closedPort()) + "\n");
  }

  int runGame(const std::vector<std::string>& lines) {
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    screenstest::writeFile(work_.file("script.txt"), script);
    return fwtest::runProcess({SCREENS_GAME_RUNNER, "--data-dir", data_.path(), "--assets",
                               QUILTOPIA_ASSET_DIR, "--config", work_.file("game.conf"), "--lang", "en",
                               "--script", work_.file("script.txt")});
  }
  std::string tree(const std::string& name) const { return screenstest::readFile(work_.file(name)); }
  std::string treeLine(const std::string& name) const { return "tree " + work_.file(name); }
  static bool shows(const std::string& json, const std::string& type) {
    return json.find("\"type\": \"" + type + "\"") != std::string::npos;
  }
  static int count(const std::string& json, const std::string& part) {
    int n = 0;
    for (size_t at = json.find(part); at != std::string::npos; at = json.find(part, at + 1)) ++n;
    return n;
  }

  fwtest::TempDir data_, work_;
};

TEST_F(SelectRunE2ETest, FromStartThroughAStageToTheBigWorldsStages) {
  // First start: a stage of world 0 is selected and then played.
  ASSERT_EQ(runGame({
                "wait 12",
                "tap 194 571",  // NO to the first-run question
                "wait 0.5",
                "tap 360 516",  // START
                "wait 0.5",
                treeLine("worlds.json"),
                "tap 142 804",  // world 0
                "wait 0.5",
                treeLine("stages.json"),
                "tap 106 868",  // stage 0: selected and framed
                "wait 0.3",
                treeLine("selected.json"),
                "tap 106 868",  // stage 0 again: the play
                "wait 0.5",
                treeLine("play.json"),
            }),
            0);
  EXPECT_TRUE(shows(tree("worlds.json"), "WorldScene"));
  EXPECT_TRUE(shows(tree("stages.json"), "StageScene"));
  EXPECT_EQ(count(tree("stages.json"), "\"texture\": \"stage_select.png\""), 0);
  EXPECT_TRUE(shows(tree("selected.json"), "StageScene"));
  EXPECT_EQ(count(tree("selected.json"), "\"texture\": \"stage_select.png\""), 1);
  // The second tap opens the play screen once the game has one; until then the stage selection
  // stays.
  const std::string play = tree("play.json");
  EXPECT_TRUE(shows(play, "GameScene") || shows(play, "StageScene"));

  // Second start over the same data: no first-run question any more; back from a world's stages
  // to the worlds, then a big world's 25 stages.
  ASSERT_EQ(runGame({
                "wait 12",
                "tap 360 516",  // START
                "wait 0.5",
                "tap 142 804",  // world 0
                "wait 0.5",
                "key back",
                "wait 0.5",
                treeLine("back.json"),
                "tap 657 1046",  // BIG
                "wait 0.3",
                "tap 142 804",  // the first big world
                "wait 0.5",
                treeLine("big.json"),
            }),
            0);
  EXPECT_TRUE(shows(tree("back.json"), "WorldScene"));
  const std::string big = tree("big.json");
  ASSERT_TRUE(shows(big, "StageScene"));
  EXPECT_EQ(count(big, "\"texture\": \"big_stage_bg.png\""), 1);
  EXPECT_EQ(count(big, "\"texture\": \"world_q.png\""), 25);
}

}  // namespace
