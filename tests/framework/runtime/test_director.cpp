// The director: scene replacement applied at the next frame, the frame order, design resolution,
// slide and fade transitions with input off while they play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/layer.h"
#include "framework/core/render_target.h"
#include "framework/core/scene.h"
#include "framework/input/event_dispatcher.h"
#include "framework/input/input_feed.h"
#include "framework/runtime/director.h"
#include "framework/runtime/main_thread_queue.h"
#include "framework/runtime/transition.h"

namespace fw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A scene that logs its running-state callbacks and its destruction.
class LoggedScene : public Scene {
 public:
  static LoggedScene* make(std::vector<std::string>* log, std::string name) {
    auto* s = new LoggedScene();
    s->init();
    s->log_ = log;
    s->name_ = std::move(name);
    s->autorelease();
    return s;
  }
  ~LoggedScene() override { log_->push_back(name_ + ":freed"); }
  void onEnter() override { log_->push_back(name_ + ":enter"); }
  void onEnterTransitionDidFinish() override { log_->push_back(name_ + ":enterDone"); }
  void onExitTransitionDidStart() override { log_->push_back(name_ + ":exitStart"); }
  void onExit() override { log_->push_back(name_ + ":exit"); }

 private:
  std::vector<std::string>* log_ = nullptr;
  std::string name_;
};

class DirectorTest : public ::testing::Test {
 protected:
  void TearDown() override {
    director()->purge();
    director()->setRenderTarget(nullptr);
    director()->setDesignResolution(720, 1280);
  }
  static Director* director() { return Director::getInstance(); }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) director()->mainLoop(kFrame);
  }
  std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

TEST_F(DirectorTest, ReplacementTakesEffectAtTheNextFrame) {
  director()->runWithScene(LoggedScene::make(&log_, "a"));
  EXPECT_EQ(director()->getRunningScene(), nullptr);
  frames(1);
  Scene* a = director()->getRunningScene();
  ASSERT_NE(a, nullptr);
  int ticks = 0;
  a->schedule([&](float) { ++ticks; }, 0, "tick");

  director()->replaceScene(LoggedScene::make(&log_, "b"));
  EXPECT_EQ(director()->getRunningScene(), a);
  EXPECT_EQ(log_, (Log{"a:enter", "a:enterDone"}));
  frames(1);
  EXPECT_NE(director()->getRunningScene(), a);
  EXPECT_EQ(log_,
            (Log{"a:enter", "a:enterDone", "a:exitStart", "a:exit", "b:enter", "b:enterDone", "a:freed"}));
  EXPECT_EQ(ticks, 1);  // ran in the frame that replaced it, never again
  frames(3);
  EXPECT_EQ(ticks, 1);
}

TEST_F(DirectorTest, TheLastReplacementAskedForBeforeTheFrameWins) {
  director()->runWithScene(LoggedScene::make(&log_, "a"));
  frames(1);
  Scene* a = director()->getRunningScene();
  director()->replaceScene(LoggedScene::make(&log_, "b"));
  director()->replaceScene(a);  // changed its mind: stay
  frames(1);
  EXPECT_EQ(director()->getRunningScene(), a);
  EXPECT_EQ(log_, (Log{"a:enter", "a:enterDone", "b:freed"}));
}

TEST_F(DirectorTest, FrameDeliversInputAndQueuedWorkBeforeCallbacksAndDrainsThePoolAfter) {
  auto* scene = Scene::create();
  director()->runWithScene(scene);
  frames(1);
  std::vector<std::string> order;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch*, Event*) {
    order.push_back("touch");
    return true;
  };
  EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, scene);
  scene->scheduleOnce([&](float) { order.push_back("callback"); }, 0, "once");
  MainThreadQueue::getInstance()->post([&] { order.push_back("queued"); });
  InputFeed::touchDown(0, Vec2(1, 1));
  Node* loose = Node::create();
  RefPtr<Node> watch(loose);
  frames(1);
  EXPECT_EQ(order, (Log{"touch", "queued", "callback"}));
  EXPECT_EQ(watch->getReferenceCount(), 1);  // the pool's reference went at the end of the frame
}

struct Fit {
  int width, height;
  float designWidth;
};

class DesignResolution : public DirectorTest, public ::testing::WithParamInterface<Fit> {};

TEST_P(DesignResolution, HeightIs1280AndWidthFollowsTheAspectRoundedHalfAwayDownTo720) {
  director()->setDesignResolution(GetParam().width, GetParam().height);
  EXPECT_EQ(director()->getWinSize(), Size(GetParam().designWidth, 1280));
  EXPECT_EQ(director()->getFrameSize(), Size(float(GetParam().width), float(GetParam().height)));
  // The visible area is the whole frame: the design area centred in it, margins only above and
  // below, and the frame's own aspect.
  const Rect visible = director()->getVisibleRect();
  const float margin = (visible.size.height - 1280) / 2;
  EXPECT_GE(margin, 0);
  EXPECT_NEAR(visible.origin.y, -margin, 1e-3);
  EXPECT_NEAR(visible.origin.x, 0, 0.5f);
  EXPECT_NEAR(visible.size.width, GetParam().designWidth, 0.5f);
  EXPECT_NEAR(visible.size.width / visible.size.height, float(GetParam().width) / GetParam().height, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Frames, DesignResolution,
                         ::testing::Values(Fit{720, 1280, 720}, Fit{1080, 1920, 720}, Fit{1440, 2960, 720},
                                           Fit{1125, 2436, 720}, Fit{1080, 2340, 720}, Fit{750, 1334, 720},
                                           Fit{719, 1280, 720}, Fit{1536, 2048, 960}, Fit{1280, 1280, 1280},
                                           Fit{2048, 1536, 1707}));

TEST_F(DirectorTest, NonPositiveFrameSizesAreIgnored) {
  director()->setDesignResolution(1080, 1920);
  director()->setDesignResolution(0, 100);
  director()->setDesignResolution(100, -5);
  EXPECT_EQ(director()->getWinSize(), Size(720, 1280));
}

TEST_F(DirectorTest, SlideInFromTheLeftPlaysWithInputOffThenHandsOver) {
  director()->runWithScene(LoggedScene::make(&log_, "old"));
  frames(1);
  Scene* old = director()->getRunningScene();
  int oldTicks = 0;
  old->schedule([&](float) { ++oldTicks; }, 0, "tick");
  auto* next = LoggedScene::make(&log_, "new");
  bool touched = false;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch*, Event*) { return touched = true; };
  EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, next);
  log_.clear();

  director()->replaceScene(TransitionSlideInL::create(0.2f, next));
  frames(1);
  EXPECT_TRUE(director()->isTransitionRunning());
  EXPECT_EQ(log_, (Log{"old:exitStart", "new:enter"}));
  frames(5);
  EXPECT_LT(next->getPositionX(), 0);  // coming in from the left
  EXPECT_GT(old->getPositionX(), 0);   // pushed out to the right
  EXPECT_GT(oldTicks, 0);              // the old scene runs on under the transition
  InputFeed::touchDown(0, Vec2(100, 100));
  InputFeed::touchUp(0, Vec2(100, 100));
  frames(7);  // applied on the first frame, then 12 frames of 1/60 s = 0.2 s
  EXPECT_EQ(director()->getRunningScene(), next);
  EXPECT_FALSE(director()->isTransitionRunning());
  EXPECT_FALSE(touched);
  EXPECT_EQ(next->getPosition(), Vec2(0, 0));
  EXPECT_EQ(log_, (Log{"old:exitStart", "new:enter", "old:exit", "old:freed", "new:enterDone"}));
  InputFeed::touchDown(0, Vec2(100, 100));
  frames(1);
  EXPECT_TRUE(touched);
}

TEST_F(DirectorTest, SlideInFromTheRightComesFromTheRight) {
  director()->runWithScene(Scene::create());
  frames(1);
  Scene* next = Scene::create();
  director()->replaceScene(TransitionSlideInR::create(0.2f, next));
  frames(4);
  EXPECT_GT(next->getPositionX(), 0);
  frames(10);
  EXPECT_EQ(director()->getRunningScene(), next);
}

// Counts the solid quads drawn and keeps the last one's alpha.
class CountingTarget : public RenderTarget {
 public:
  void drawTriangles(const Texture* texture, const Vertex* v, int count, const int*, int) override {
    ++draws;
    if (!texture && count > 0) lastAlpha = v[0].a;
  }
  void pushClip(const Rect&) override {}
  void popClip() override {}
  int draws = 0;
  int lastAlpha = -1;
};

TEST_F(DirectorTest, FadeClosesToBlackAtTheMidpointAndOpensOnTheNewScene) {
  CountingTarget target;
  director()->setRenderTarget(&target);
  director()->runWithScene(Scene::create());
  frames(1);
  Scene* next = Scene::create();
  director()->replaceScene(TransitionFade::create(0.8f, next));
  std::vector<int> alphas;
  for (int i = 0; i < 49; ++i) {  // applied on the first, then 48 frames = 0.8 s
    frames(1);
    if (director()->isTransitionRunning()) alphas.push_back(target.lastAlpha);
  }
  ASSERT_GE(alphas.size(), 40u);
  EXPECT_LT(alphas.front(), 20);
  EXPECT_GT(alphas[alphas.size() / 2], 235);
  EXPECT_LT(alphas.back(), 20);
  EXPECT_EQ(director()->getRunningScene(), next);
}

TEST_F(DirectorTest, ReplacingDuringATransitionFinishesItFirst) {
  director()->runWithScene(LoggedScene::make(&log_, "a"));
  frames(1);
  director()->replaceScene(TransitionSlideInL::create(0.2f, LoggedScene::make(&log_, "b")));
  frames(2);
  director()->replaceScene(LoggedScene::make(&log_, "c"));
  frames(1);
  EXPECT_EQ(log_, (Log{"a:enter", "a:enterDone", "a:exitStart", "b:enter", "a:exit", "a:freed", "b:enterDone",
                       "b:exitStart", "b:exit", "c:enter", "c:enterDone", "b:freed"}));
  EXPECT_FALSE(director()->isTransitionRunning());
}

TEST_F(DirectorTest, ATransitionOntoTheRunningSceneLeavesItRunning) {
  director()->runWithScene(LoggedScene::make(&log_, "a"));
  frames(1);
  Scene* a = director()->getRunningScene();
  int ticks = 0;
  a->schedule([&](float) { ++ticks; }, 0, "tick");
  director()->replaceScene(TransitionFade::create(0.8f, a));
  frames(60);
  EXPECT_FALSE(director()->isTransitionRunning());
  EXPECT_EQ(director()->getRunningScene(), a);
  EXPECT_TRUE(a->isRunning());
  EXPECT_EQ(log_, (Log{"a:enter", "a:enterDone"}));  // it never left
  int before = ticks;
  frames(3);
  EXPECT_EQ(ticks, before + 3);
}

TEST_F(DirectorTest, PurgeDuringATransitionTearsDownBothScenes) {
  director()->runWithScene(LoggedScene::make(&log_, "a"));
  frames(1);
  director()->replaceScene(TransitionFade::create(0.8f, LoggedScene::make(&log_, "b")));
  frames(3);
  director()->purge();
  EXPECT_EQ(director()->getRunningScene(), nullptr);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "a:freed"), 1);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "b:freed"), 1);
  EXPECT_FALSE(EventDispatcher::getInstance()->isInputSuspended());
}

TEST_F(DirectorTest, DrawsOnlyWhenARenderTargetIsSet) {
  Scene* scene = Scene::create();
  scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
  director()->runWithScene(scene);
  frames(1);
  CountingTarget target;
  director()->setRenderTarget(&target);
  frames(2);
  EXPECT_EQ(target.draws, 2);
}

TEST_F(DirectorTest, EndAnimationAndIntervalFlags) {
  EXPECT_FALSE(director()->isEnded());
  director()->end();
  EXPECT_TRUE(director()->isEnded());
  director()->stopAnimation();
  EXPECT_FALSE(director()->isAnimating());
  director()->setAnimationInterval(1.0 / 30);
  director()->setAnimationInterval(0);
  director()->setAnimationInterval(-1);
  EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30);
  EXPECT_FALSE(director()->saveScreenshot("x.png"));  // no handler
  director()->setScreenshotHandler([](const std::string& path) { return path == "ok.png"; });
  EXPECT_TRUE(director()->saveScreenshot("ok.png"));
  director()->setScreenshotHandler(nullptr);
  director()->purge();
  EXPECT_FALSE(director()->isEnded());
  EXPECT_TRUE(director()->isAnimating());
}

}  // namespace
}  // namespace fw
