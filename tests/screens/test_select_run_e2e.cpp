// The selection screens in the game itself: a headless game process from a fresh data folder over
// the build's own catalogue and pictures runs home -> START -> world 0 -> stage 0 (two taps) -> the
// play screen (one cell marked) -> back to the stage selection -> stage 0 again: the resume
// question (the back key leaves it up), YES -> the play -> back to the stage selection -> back to
// the worlds -> big-world mode -> the first big world's 25 stages; the node trees it dumps show
// each screen on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "screens_fixture.h"
#include "support/platform_test_support.h"

namespace {

namespace fs = std::filesystem;

class SelectRunE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(std::string(QUILTOPIA_ASSET_DIR) + "/quilt2.grd"))
      GTEST_SKIP() << "the build's generated assets are missing";
    fwtest::writeFile(work_.file("game.conf"),
                      "update.base_url = https://127.0.0.1:" + std::to_string(fwtest::closedPort()) + "\n");
  }

  int runGame(const std::vector<std::string>& lines) {
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    fwtest::writeFile(work_.file("script.txt"), script);
    return fwtest::runProcess({SCREENS_GAME_RUNNER, "--data-dir", data_.path(), "--assets",
                               QUILTOPIA_ASSET_DIR, "--config", work_.file("game.conf"), "--lang", "en",
                               "--script", work_.file("script.txt")});
  }
  std::string tree(const std::string& name) const { return fwtest::readFile(work_.file(name)); }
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
  // The play screen's own way back: its back key asks whether to leave, YES goes back.
  const std::vector<std::string> leavePlay = {"key back", "wait 0.6", "tap 526 571", "wait 0.6"};
  std::vector<std::string> script = {
      "wait 12",
      "tap 194 571",  // NO to the first-run question
      "wait 0.5",
      "tap 360 516",  // START
      "wait 0.5",    treeLine("worlds.json"),
      "tap 142 804",  // world 0
      "wait 0.5",    treeLine("stages.json"),
      "tap 106 868",  // stage 0: selected and framed
      "wait 0.3",    treeLine("selected.json"),
      "tap 106 868",  // stage 0 again: the play
      "wait 0.5",    treeLine("play.json"),
      "wait 3",       // past GO
      "tap 420 852",  // one cell of the all-filled second row: the play is stored
      "wait 0.3",
  };
  script.insert(script.end(), leavePlay.begin(), leavePlay.end());
  for (const std::string& line :
       {treeLine("left.json"), std::string("tap 106 868"), std::string("wait 0.3"),
        std::string("tap 106 868"), std::string("wait 0.6"), treeLine("resume.json"), std::string("key back"),
        std::string("wait 0.3"), treeLine("resume_back.json"),
        std::string("tap 526 571"),  // YES: go on with the stored play
        std::string("wait 0.6"), treeLine("resumed.json"), std::string("wait 3")})
    script.push_back(line);
  script.insert(script.end(), leavePlay.begin(), leavePlay.end());
  for (const std::string& line : {std::string("key back"), std::string("wait 0.5"), treeLine("back.json"),
                                  std::string("tap 657 1046"),  // BIG
                                  std::string("wait 0.3"),
                                  std::string("tap 142 804"),  // the first big world
                                  std::string("wait 0.5"), treeLine("big.json")})
    script.push_back(line);
  ASSERT_EQ(runGame(script), 0);

  EXPECT_TRUE(shows(tree("worlds.json"), "WorldScene"));
  EXPECT_TRUE(shows(tree("stages.json"), "StageScene"));
  EXPECT_EQ(count(tree("stages.json"), "\"texture\": \"stage_select.png\""), 0);
  EXPECT_TRUE(shows(tree("selected.json"), "StageScene"));
  EXPECT_EQ(count(tree("selected.json"), "\"texture\": \"stage_select.png\""), 1);
  EXPECT_TRUE(shows(tree("play.json"), "GameScene"));
  EXPECT_TRUE(shows(tree("left.json"), "StageScene"));
  // The stored unfinished play of stage 0 is offered; the back key leaves the question up.
  EXPECT_TRUE(shows(tree("resume.json"), "QuestionPopupBox"));
  EXPECT_TRUE(shows(tree("resume_back.json"), "StageScene"));
  EXPECT_TRUE(shows(tree("resume_back.json"), "QuestionPopupBox"));
  EXPECT_TRUE(shows(tree("resumed.json"), "GameScene"));
  EXPECT_TRUE(shows(tree("back.json"), "WorldScene"));
  const std::string big = tree("big.json");
  ASSERT_TRUE(shows(big, "StageScene"));
  EXPECT_EQ(count(big, "\"texture\": \"big_stage_bg.png\""), 1);
  EXPECT_EQ(count(big, "\"texture\": \"world_q.png\""), 25);
}

}  // namespace
