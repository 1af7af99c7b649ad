// Actions: every action ends exactly at its target, eased or not; sequences hand leftover time to
// the next step so long chains of short steps stay on the clock; tags; composite actions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "frame_driver.h"
#include "framework/core/actions.h"
#include "framework/core/node.h"

namespace fw {
namespace {

using test::kFrame;
using test::runFrames;
using test::SceneTest;

struct EaseCase {
  const char* name;
  std::function<ActionInterval*(ActionInterval*)> wrap;
};

class EaseEnds : public SceneTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseEnds, MoveScaleFadeRotateEndExactlyAtTheirTargets) {
  Node* node = Node::create();
  scene_->addChild(node);
  node->setPosition(0.1f, 0.7f);
  node->setScale(0.97f);
  node->setOpacity(10);
  const auto& wrap = GetParam().wrap;
  // Durations that are not whole frames, and targets that float arithmetic cannot reach by
  // interpolation alone.
  node->runAction(wrap(MoveTo::create(0.37f, Vec2(123.456f, -0.3f))));
  node->runAction(wrap(ScaleTo::create(1.5f, 1.05f, 0.333f)));
  node->runAction(wrap(FadeTo::create(0.31f, 201)));
  node->runAction(wrap(RotateBy::create(0.29f, 33.3f)));
  runFrames(100);
  EXPECT_EQ(node->getPosition(), Vec2(123.456f, -0.3f));
  EXPECT_EQ(node->getScaleX(), 1.05f);
  EXPECT_EQ(node->getScaleY(), 0.333f);
  EXPECT_EQ(node->getOpacity(), 201);
  EXPECT_EQ(node->getRotation(), 33.3f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

ActionInterval* eased(EaseCurve curve, ActionInterval* a, float period = 0.3f) {
  return Ease::create(curve, a, period);
}

INSTANTIATE_TEST_SUITE_P(
    Eases, EaseEnds,
    ::testing::Values(
        EaseCase{"plain", [](ActionInterval* a) { return a; }},
        EaseCase{"exponential_in", [](ActionInterval* a) { return eased(EaseCurve::ExponentialIn, a); }},
        EaseCase{"exponential_out", [](ActionInterval* a) { return eased(EaseCurve::ExponentialOut, a); }},
        EaseCase{"sine_in", [](ActionInterval* a) { return eased(EaseCurve::SineIn, a); }},
        EaseCase{"sine_out", [](ActionInterval* a) { return eased(EaseCurve::SineOut, a); }},
        EaseCase{"sine_in_out", [](ActionInterval* a) { return eased(EaseCurve::SineInOut, a); }},
        EaseCase{"elastic_out_08", [](ActionInterval* a) { return eased(EaseCurve::ElasticOut, a, 0.8f); }},
        EaseCase{"elastic_out_03", [](ActionInterval* a) { return eased(EaseCurve::ElasticOut, a, 0.3f); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Every curve in one table: pinned ends (also outside 0..1), the middle, and the elastic curve's
// swing, including a period that is not above zero (read as 0.3).
TEST(EaseCurves, ValuesAlongEachCurve) {
  struct Case {
    EaseCurve curve;
    float t, period, expected;
  };
  const Case cases[] = {
      {EaseCurve::ExponentialIn, 0, 0.3f, 0},
      {EaseCurve::ExponentialIn, 0.5f, 0.3f, 0.03125f},
      {EaseCurve::ExponentialIn, 1, 0.3f, 1},
      {EaseCurve::ExponentialOut, 0.5f, 0.3f, 0.96875f},
      {EaseCurve::ExponentialOut, 1, 0.3f, 1},
      {EaseCurve::SineIn, 0.5f, 0.3f, 0.2928932f},
      {EaseCurve::SineOut, 0.5f, 0.3f, 0.7071068f},
      {EaseCurve::SineInOut, 0.25f, 0.3f, 0.1464466f},
      {EaseCurve::SineInOut, 0.5f, 0.3f, 0.5f},
      {EaseCurve::SineInOut, -0.2f, 0.3f, 0},
      {EaseCurve::SineInOut, 1.3f, 0.3f, 1},
      {EaseCurve::ElasticOut, 0.075f, 0.3f, 1},
      {EaseCurve::ElasticOut, 0.5f, 0.3f, 1.015625f},
      {EaseCurve::ElasticOut, 0.5f, 0, 1.015625f},
      {EaseCurve::ElasticOut, 1, 0.8f, 1},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Ease::at(c.curve, c.t, c.period), c.expected, 1e-5f)
        << "curve " << static_cast<int>(c.curve) << " at " << c.t << " period " << c.period;
  EXPECT_EQ(Ease::create(EaseCurve::SineIn, nullptr), nullptr);
}

TEST_F(SceneTest, ElasticOutOvershootsBeforeSettling) {
  Node* node = Node::create();
  scene_->addChild(node);
  node->setScale(0);
  node->runAction(Ease::create(EaseCurve::ElasticOut, ScaleTo::create(0.4f, 1.0f), 0.8f));
  float peak = 0;
  for (int i = 0; i < 25; ++i) {
    runFrames(1);
    peak = std::max(peak, node->getScale());
  }
  EXPECT_GT(peak, 1.0f);
  EXPECT_EQ(node->getScale(), 1.0f);
}

TEST_F(SceneTest, ManyShortStepsDoNotDrift) {
  // 600 steps of 0.05 s (three frames each): step k must end on frame 3k exactly, so the last
  // callback comes on frame 1800 (30 s), not later.
  Node* node = Node::create();
  scene_->addChild(node);
  std::vector<FiniteTimeAction*> steps;
  std::vector<int> endFrames;
  int frame = 0;
  for (int k = 0; k < 600; ++k) {
    steps.push_back(MoveBy::create(0.05f, Vec2(1, 0)));
    steps.push_back(CallFunc::create([&] { endFrames.push_back(frame); }));
  }
  node->runAction(Sequence::createWithArray(steps));
  for (frame = 0; frame <= 1805; ++frame) runFrames(1);
  ASSERT_EQ(endFrames.size(), 600u);
  for (int k = 0; k < 600; ++k) ASSERT_EQ(endFrames[k], 3 * (k + 1)) << "step " << k;
  EXPECT_FLOAT_EQ(node->getPositionX(), 600);
}

TEST_F(SceneTest, LeftoverTimeOfOneStepStartsTheNext) {
  // One long frame of 0.25 s runs through a 0.1 s step and 0.15 s into a 0.2 s step.
  Node* node = Node::create();
  scene_->addChild(node);
  node->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), MoveBy::create(0.2f, Vec2(0, 20))));
  runFrames(1);  // first frame shows the start
  runFrames(1, 0.25f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 10);
  EXPECT_NEAR(node->getPositionY(), 15, 1e-3);
}

TEST_F(SceneTest, RepeatAndRepeatForeverChainRunsBackToBack) {
  Node* node = Node::create();
  scene_->addChild(node);
  node->runAction(Repeat::create(MoveBy::create(0.1f, Vec2(1, 0)), 5));
  int calls = 0;
  node->runAction(
      RepeatForever::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++calls; }))));
  runFrames(61);  // the first frame shows the start; then one second
  EXPECT_FLOAT_EQ(node->getPositionX(), 5);
  EXPECT_EQ(calls, 4);
  runFrames(15 * 60);
  EXPECT_EQ(calls, 64);
  node->stopAllActions();
}

TEST_F(SceneTest, SpawnRunsTogetherAndEndsWithTheLongest) {
  Node* node = Node::create();
  scene_->addChild(node);
  bool done = false;
  node->setOpacity(0);
  node->runAction(Sequence::create(Spawn::create(FadeIn::create(0.5f), ScaleTo::create(0.2f, 4.0f)),
                                   CallFunc::create([&] { done = true; })));
  runFrames(13);
  EXPECT_EQ(node->getScale(), 4.0f);
  EXPECT_LT(node->getOpacity(), 255);
  EXPECT_FALSE(done);
  runFrames(18);
  EXPECT_EQ(node->getOpacity(), 255);
  EXPECT_TRUE(done);
}

TEST_F(SceneTest, StopByTagStopsOnlyThatAction) {
  Node* node = Node::create();
  scene_->addChild(node);
  Action* scale = ScaleTo::create(0.6f, 2.0f);
  scale->setTag(static_cast<int>(0xC0C05002));
  node->runAction(scale);
  node->runAction(MoveBy::create(0.6f, Vec2(60, 0)));
  runFrames(10);
  EXPECT_EQ(node->getActionByTag(static_cast<int>(0xC0C05002)), scale);
  node->stopActionByTag(static_cast<int>(0xC0C05002));
  float frozen = node->getScale();
  runFrames(40);
  EXPECT_EQ(node->getScale(), frozen);
  EXPECT_FLOAT_EQ(node->getPositionX(), 60);
  EXPECT_EQ(node->getActionByTag(static_cast<int>(0xC0C05002)), nullptr);
}

TEST_F(SceneTest, RemoveSelfEndsTheSequenceAndFreesTheNode) {
  struct Watch : Node {
    explicit Watch(bool* flag) : freed(flag) {}
    ~Watch() override { *freed = true; }
    bool* freed;
  };
  bool freed = false;
  auto* node = new Watch(&freed);
  node->autorelease();
  scene_->addChild(node);
  node->runAction(Sequence::create(FadeOut::create(0.1f), RemoveSelf::create()));
  runFrames(7);
  EXPECT_TRUE(freed);
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(SceneTest, ActionsOfANodeThatIsNotRunningWait) {
  RefPtr<Node> node(Node::create());
  node->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
  runFrames(20);
  EXPECT_EQ(node->getPositionX(), 0);
  scene_->addChild(node);
  runFrames(7);
  EXPECT_EQ(node->getPositionX(), 10);
}

TEST_F(SceneTest, StoppingAnotherNodesActionsFromACallbackIsSafe) {
  Node* a = Node::create();
  Node* b = Node::create();
  scene_->addChild(a);
  scene_->addChild(b);
  b->runAction(RepeatForever::create(RotateBy::create(0.1f, 10)));
  a->runAction(CallFunc::create([&] {
    b->removeFromParent();
    a->runAction(MoveBy::create(0.1f, Vec2(5, 0)));
  }));
  runFrames(10);
  EXPECT_EQ(scene_->getChildrenCount(), 1u);
  EXPECT_FLOAT_EQ(a->getPositionX(), 5);
}

}  // namespace
}  // namespace fw
