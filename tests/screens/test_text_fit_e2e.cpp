// Every text in its box, in the three languages: a headless game process over the build's own
// catalogue and pictures walks the home screen and its questions (the first-run question, the
// quit question), the settings box, the game-services box, the world selection (worlds and big
// worlds, whose names are the catalogue's longest), the stage selection and its stage box, the
// shop and a buying question, the play screen, a clear with its result popup, and the tutorial
// (its guided play with the first message, and its quit question);
// at each stop `fitcheck` reports every shown label whose drawn text leaves its box (an outlined
// label's fit box, its button) or the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "screens_fixture.h"
#include "support/platform_test_support.h"

namespace {

namespace fs = std::filesystem;

// 5 x 5 cells on a 720 x 1280 screen, as the play screen lays them out.
std::string cell(int row, int column) {
  return std::to_string(static_cast<int>(std::lround(124 + 118.4 * column + 58.2))) + " " +
         std::to_string(static_cast<int>(std::lround(1029 - 118.4 * row - 58.2)));
}

// Fills the first stage of the first world ("#.#.#", "#####", "#####", "##.##", "##.##").
std::vector<std::string> solveFirstStage() {
  std::vector<std::string> lines;
  const char* rows[] = {"#.#.#", "#####", "#####", "##.##", "##.##"};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      if (rows[r][c] == '#') lines.push_back("tap " + cell(r, c));
  return lines;
}

struct Stop {
  const char* name;
  std::vector<std::string> before;  // the script lines that lead there
};

// Coordinates are design points on a 720 x 1280 frame.
std::vector<Stop> walk() {
  std::vector<Stop> stops = {
      {"first-run question", {"wait 12"}},
      {"home", {"tap 194 571", "wait 1"}},
      {"quit question", {"key back", "wait 0.8"}},
      {"settings box", {"tap 194 571", "wait 0.8", "tap 663 1220", "wait 0.8"}},
      {"game-services box", {"key back", "wait 0.8", "tap 547 1220", "wait 0.8"}},
      {"tutorial", {"key back", "wait 0.8", "tap 360 358", "wait 1.5"}},
      {"tutorial quit question", {"key back", "wait 0.8"}},
      {"world selection", {"tap 526 571", "wait 1.5", "tap 360 516", "wait 2"}},
      {"big worlds", {"tap 657 1046", "wait 0.8"}},
      {"shop", {"tap 657 1046", "wait 0.8", "tap 582 178", "wait 1.5"}},
      {"shop buying question", {"tap 184 970", "wait 0.3", "tap 582 178", "wait 1"}},
      {"stage selection", {"tap 194 571", "wait 0.8", "tap 59 1221", "wait 1.5", "tap 142 804", "wait 2"}},
      {"stage box", {"tap 106 868", "wait 0.6"}},
      {"play screen", {"tap 106 868", "wait 3.5"}},
  };
  Stop result{"result popup", solveFirstStage()};
  result.before.push_back("wait 4");
  stops.push_back(result);
  return stops;
}

class TextFitE2ETest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!fs::exists(std::string(QUILTOPIA_ASSET_DIR) + "/quilt2.grd"))
      GTEST_SKIP() << "the build's generated assets are missing";
    fwtest::writeFile(work_.file("game.conf"), "update.base_url = https://127.0.0.1:" +
                                                        std::to_string(fwtest::closedPort()) + "\n");
  }

  int runGame(const std::vector<std::string>& lines) {
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    fwtest::writeFile(work_.file("script.txt"), script);
    return fwtest::runProcess({SCREENS_FIT_RUNNER, "--data-dir", data_.path(), "--assets",
                               QUILTOPIA_ASSET_DIR, "--config", work_.file("game.conf"), "--lang", GetParam(),
                               "--script", work_.file("script.txt")});
  }
  std::string report(size_t stop) const {
    return fwtest::readFile(work_.file("fit" + std::to_string(stop) + ".json"));
  }

  fwtest::TempDir data_, work_;
};

TEST_P(TextFitE2ETest, EveryShownLabelStaysInsideItsBoxAndTheScreen) {
  const std::vector<Stop> stops = walk();
  std::vector<std::string> script;
  for (size_t i = 0; i < stops.size(); ++i) {
    script.insert(script.end(), stops[i].before.begin(), stops[i].before.end());
    script.push_back("fitcheck " + work_.file("fit" + std::to_string(i) + ".json"));
  }
  ASSERT_EQ(runGame(script), 0);
  for (size_t i = 0; i < stops.size(); ++i) {
    SCOPED_TRACE(stops[i].name);
    const std::string json = report(i);
    ASSERT_FALSE(json.empty());
    EXPECT_NE(json.find("\"faults\": []"), std::string::npos) << json;
    EXPECT_EQ(json.find("\"checked\": 0,"), std::string::npos) << "no label shown: " << json;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitE2ETest, ::testing::Values("en", "ko", "ja"));

}  // namespace
