// The game pad controller against a stand-in for the play screen: it sees the play only through
// PadHost, so its holds, its strokes, their length and its history keys are checked here without
// a board, a renderer or a GameScene.
#include <gtest/gtest.h>

#include <vector>

#include "framework/audio/audio_setup.h"
#include "framework/core/node.h"
#include "play/game_pad_controller.h"
#include "play/pad_host.h"
#include "support/scene_test_fixture.h"

namespace {

class FakeHost : public PadHost {
 public:
  FakeHost() : geometry_(5) {
    screen_ = fw::Node::create();
    board_ = fw::Node::create();
    input_.padEnabled = true;
    input_.selectedCellIndex = 0;
    state_.phase = play::Phase::Running;
  }
  fw::Node* padScreen() override { return screen_.get(); }
  fw::Node* padBoard() override { return board_.get(); }
  fw::Vec2 padScreenCenter() const override { return fw::Vec2(360, 640); }
  play::PlayState& padState() override { return state_; }
  play::PlayInput& padInput() override { return input_; }
  const play::BoardGeometry& padGeometry() const override { return geometry_; }
  PadNodes& padNodes() override { return nodes_; }
  bool padBoardListening() const override { return listening; }
  bool padIsTutorial() const override { return false; }
  void padApplyPath() override {
    applied.push_back(input_.touchPath);
    fills.push_back(state_.drawMode);
  }
  void padCancelFingerStroke() override {}
  void padModeChanged() override {}
  void padPlaceLayout(bool) override {}
  void padShowCellLines(int) override {}
  void padHideCellLines() override {}
  void padFeedTouch(TouchPhase, fw::Touch*) override {}
  void padToggleSettings() override { ++settingsToggles; }
  void padStepHistory(bool redo) override { history.push_back(redo); }
  void padShowStrokeLength(int cells) override { lengths.push_back(cells); }

  bool listening = true;
  std::vector<std::vector<int>> applied;
  std::vector<bool> fills;
  std::vector<int> lengths;
  std::vector<bool> history;
  int settingsToggles = 0;

 private:
  fw::RefPtr<fw::Node> screen_, board_;
  play::PlayState state_;
  play::PlayInput input_;
  play::BoardGeometry geometry_;
  PadNodes nodes_;
};

class PadHostTest : public ::testing::Test, protected fwtest::SceneTestFixture {
 protected:
  void SetUp() override {
    fw::selectAudioBackend(fw::AudioBackend::Silent);  // the pad's step sound plays nowhere
    setUpFramework();
    GamePadController* controller = GamePadController::create(&host_);
    ASSERT_NE(controller, nullptr);
    node_ = controller;  // held as a node: the controller's release(int) hides the reference's
    controller_ = controller;
  }
  void TearDown() override {
    controller_ = nullptr;
    node_ = nullptr;
    tearDownFramework();
  }
  FakeHost host_;
  fw::RefPtr<fw::Node> node_;
  GamePadController* controller_ = nullptr;
};

constexpr int kFinger = 7;

TEST_F(PadHostTest, AHeldMarkAppliesEachCellThroughTheHostAndCountsTheStroke) {
  controller_->pressMark(pad::MarkButton::Cross, kFinger);
  controller_->stepOnce(pad::Direction::Right, true);
  controller_->stepOnce(pad::Direction::Right, true);
  EXPECT_EQ(host_.applied, (std::vector<std::vector<int>>{{0}, {1}, {2}}));
  EXPECT_EQ(host_.fills, (std::vector<bool>{false, false, false})) << "cross mode";
  EXPECT_FALSE(host_.padState().drawMode);
  EXPECT_TRUE(host_.padInput().padEraseHeld);
  EXPECT_TRUE(host_.padInput().touchPath.empty()) << "the path is emptied after each cell";
  controller_->release(kFinger);
  EXPECT_EQ(host_.lengths, (std::vector<int>{1, 2, 3, 0}));
  EXPECT_FALSE(host_.padInput().padEraseHeld);
}

TEST_F(PadHostTest, NothingIsMarkedWhileTheBoardDoesNotListenOrThePlayIsOver) {
  host_.listening = false;
  controller_->pressMark(pad::MarkButton::Fill, kFinger);
  host_.listening = true;
  host_.padState().phase = play::Phase::Over;
  controller_->pressMark(pad::MarkButton::Fill, kFinger + 1);
  EXPECT_TRUE(host_.applied.empty());
}

}  // namespace
