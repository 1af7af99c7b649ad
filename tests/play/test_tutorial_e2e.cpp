// The tutorial in the game itself, from a fresh start: YES to the first-run question, the twelve
// pages swiped through, GO, every message of the guided play passed as a player passes it (the
// game pad taught through the settings box, the free time item, the shop), the congratulations
// over the result, then the stage selection and home. The store afterwards holds nothing of the
// play, the same gold and items, and a new start asks no first-run question.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/platform_test_support.h"

namespace {

// 5 x 5 cells on a 720 x 1280 screen.
std::string cellPoint(int row, int column) {
  const double x = 124 + 118.4 * column + 59.2;
  const double y = 1029 - 118.4 * row - 59.2;
  return std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y));
}

constexpr const char* kBoard = "360 700";
constexpr const char* kOption = "661 1221";
constexpr const char* kPadToggle = "448 772";
constexpr const char* kOk = "360 160";
constexpr const char* kFreeItem = "445 319";
constexpr const char* kPadRight = "266 266";
constexpr const char* kPadDown = "172 172";
constexpr const char* kPadFill = "462 226";
constexpr const char* kResultNext = "550 208";

class TutorialE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(work_.file("game.conf"))
        << "update.base_url = https://127.0.0.1:" << fwtest::closedPort() << "\n";
  }
  void add(const std::string& line) { lines_.push_back(line); }
  void tap(const std::string& at, double wait = 0.4) {
    add("tap " + at);
    add("wait " + std::to_string(wait));
  }
  void tapCell(int row, int column) { tap(cellPoint(row, column), 0.2); }
  // The panel's message as the tree shows it at this point.
  void look(const std::string& name) { add("tree " + work_.file(name + ".json")); }
  void swipeLeft() {
    for (const char* l : {"down 600 800", "move 500 800", "move 400 800", "move 300 800", "move 200 800",
                          "up 150 800", "wait 0.6"})
      add(l);
  }
  int run() {
    std::ofstream script(work_.file("script.txt"));
    for (const std::string& line : lines_) script << line << "\n";
    script.close();
    lines_.clear();
    return fwtest::runProcess({QUILTOPIA_GAME, "--headless", "--data-dir", data_.path(), "--config",
                               work_.file("game.conf"), "--lang", "en", "--script",
                               work_.file("script.txt")});
  }
  std::string output(const std::string& name) const { return fwtest::readFile(work_.file(name)); }
  // The tree holds the (English) text, on one line or broken into lines at its spaces.
  bool shows(const std::string& name, const std::string& text) const {
    std::string tree = output(name + ".json");
    for (std::size_t at = tree.find("\\n"); at != std::string::npos; at = tree.find("\\n", at))
      tree.replace(at, 2, " ");
    return tree.find(text) != std::string::npos;
  }

  fwtest::TempDir data_;
  fwtest::TempDir work_;
  std::vector<std::string> lines_;
};

TEST_F(TutorialE2ETest, FromAFreshStartThroughThePagesAndTheGuidedPlayToTheCongratulations) {
  add("wait 12");
  add("store " + work_.file("before.json"));
  look("question");
  tap("526 571", 1);  // YES
  look("page0");
  for (int k = 0; k < 11; ++k) swipeLeft();
  look("page11");
  tap(kOk, 2.5);  // GO, where OK will be
  for (int row = 0; row < 4; ++row) tapCell(row, 0);
  look("step0");
  tap(kBoard);
  tap(kOption, 0.8);
  look("step2");
  tap(kPadToggle);
  look("step3");
  tap(kOk);
  for (const char* at :
       {kPadRight, kPadRight, kPadFill, kPadDown, kPadFill, kPadRight, kPadFill, kPadRight, kPadFill})
    tap(at, 0.3);
  look("step4");
  tap(kBoard);
  tap(kOption, 0.8);
  tap(kPadToggle);
  look("step7");
  tap(kOk);
  for (int column = 1; column <= 3; ++column) tapCell(2, column);
  tapCell(1, 1);
  look("step8");
  tap(kBoard);
  tap(kBoard);
  tap(kFreeItem, 1.2);
  look("step10");
  tap(kBoard);
  tap(kBoard);
  look("step12");
  tap(kOk);
  for (auto [row, column] : std::vector<std::pair<int, int>>{
           {0, 4}, {2, 4}, {3, 1}, {3, 3}, {3, 4}, {4, 0}, {4, 1}, {4, 3}, {4, 4}})
    tapCell(row, column);
  add("wait 1.5");
  look("step13");
  tap(kBoard, 0.6);
  look("result");
  tap(kResultNext, 1);
  look("stages");
  add("key back");
  add("wait 1");
  add("key back");
  add("wait 1");
  look("home");
  add("store " + work_.file("after.json"));
  add("quit");
  ASSERT_EQ(run(), 0);

  EXPECT_TRUE(shows("question", "Welcome to Quiltopia! Let me show you how to play the game!"));
  EXPECT_TRUE(shows("page0", "TutorialScene"));
  EXPECT_TRUE(shows("page0", "Welcome to 'Quiltopia'!"));
  EXPECT_TRUE(shows("page11", "So now you ready to play?"));
  EXPECT_TRUE(shows("step0", "You are doing great! You can also manipulate the game pad."));
  EXPECT_TRUE(shows("step2", "Please turn to ON by pressing a button on the game pad line."));
  EXPECT_TRUE(shows("step2", "SettingBox"));
  EXPECT_TRUE(shows("step3", "You can now operate with a gamepad. You ready?"));
  EXPECT_TRUE(shows("step3", "pad_a.png")) << "the game pad is on";
  EXPECT_TRUE(shows("step4", "Good job! Using a game pad"));
  EXPECT_TRUE(shows("step7", "Now, back to the touch mode changed."));
  EXPECT_TRUE(shows("step8", "There 's a single item in the lower right corner!"));
  EXPECT_TRUE(shows("step10", "Great! To purchase an item"));
  EXPECT_TRUE(shows("step10", "\"30:00\"")) << "the free item added its minutes, up to 30";
  EXPECT_TRUE(shows("step12", "So now you ready to complete the rest of the puzzle?"));
  EXPECT_TRUE(shows("step13", "ResultPopupBox"));
  EXPECT_TRUE(shows("step13", "Congratulations! Now select a stage in the World"));
  EXPECT_TRUE(shows("result", "ResultPopupBox"));
  EXPECT_FALSE(shows("result", "SimpleCoverBox"));
  EXPECT_TRUE(shows("stages", "StageScene"));
  EXPECT_TRUE(shows("home", "HomeScene"));
  EXPECT_FALSE(shows("home", "QuestionPopupBox"));

  // Nothing of the play was stored: the store changed only by the two settings the tutorial
  // sets (the first-run question answered, the game pad left as step 6 put it).
  std::string before = output("before.json");
  std::string after = output("after.json");
  for (const char* key :
       {"\"_set_showFirstTutorialQuestion\": false,\n", "\"_set_gamepadEnabled\": false,\n"}) {
    const std::size_t at = after.find(std::string("  ") + key);
    ASSERT_NE(at, std::string::npos) << key;
    after.erase(at, std::string(key).size() + 2);
  }
  EXPECT_EQ(after, before);
  EXPECT_NE(before.find("\"_gg\""), std::string::npos);

  // A new start asks nothing.
  add("wait 12");
  look("second");
  add("quit");
  ASSERT_EQ(run(), 0);
  EXPECT_TRUE(shows("second", "HomeScene"));
  EXPECT_FALSE(shows("second", "QuestionPopupBox"));
}

}  // namespace
