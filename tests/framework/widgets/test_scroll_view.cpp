// The scroll view: offset limits, dragging by touch along its direction, bounce and settling,
// animated offsets, a delegate told of every change, replaceable touch-end handling, clipping.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/core/layer.h"
#include "framework/core/render_target.h"
#include "framework/widgets/menu.h"
#include "framework/widgets/scroll_view.h"
#include "widget_fixture.h"

namespace fw {
namespace {

class CountingDelegate : public ScrollViewDelegate {
 public:
  void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
  std::vector<Vec2> offsets;
};

class ScrollTest : public test::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    container_ = LayerColor::create(Color4B(0, 0, 0, 0), 1000, 300);
    view_ = ScrollView::create(Size(400, 300), container_);
    view_->setPosition(100, 100);  // the view covers x 100..500, y 100..400
    view_->setDirection(ScrollView::Direction::HORIZONTAL);
    view_->setDelegate(&delegate_);
    scene_->addChild(view_);
  }
  void drag(float fromX, float toX, int steps, float y = 250) {
    driver_.touchDown(Vec2(fromX, y));
    driver_.step(1);
    for (int i = 1; i <= steps; ++i) {
      driver_.touchMove(Vec2(fromX + (toX - fromX) * float(i) / float(steps), y + float(i)));
      driver_.step(1);
    }
  }
  LayerColor* container_ = nullptr;
  ScrollView* view_ = nullptr;
  CountingDelegate delegate_;
};

TEST_F(ScrollTest, LimitsFollowTheContainerAndClampWhenNotBounceable) {
  EXPECT_EQ(view_->minContainerOffset(), Vec2(-600, 0));
  EXPECT_EQ(view_->maxContainerOffset(), Vec2(0, 0));
  view_->setBounceable(false);
  view_->setContentOffset(Vec2(-900, 50));
  EXPECT_EQ(view_->getContentOffset(), Vec2(-600, 0));
  view_->setContentOffset(Vec2(30, 0));
  EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
  EXPECT_EQ(delegate_.offsets.size(), 2u);
  container_->setContentSize(Size(200, 300));  // smaller than the view: pinned at 0
  view_->setContentOffset(Vec2(-100, 0));
  EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollTest, DragMovesTheContentAlongItsDirectionOnlyAfterTheThreshold) {
  drag(400, 396, 1);  // 4 points: still a tap
  EXPECT_FALSE(view_->isTouchMoved());
  EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
  driver_.touchMove(Vec2(380, 250));  // crosses the threshold: no jump
  driver_.step(1);
  EXPECT_TRUE(view_->isTouchMoved());
  EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
  driver_.touchMove(Vec2(300, 280));  // 80 left, 30 up: only x follows
  driver_.step(1);
  EXPECT_EQ(view_->getContentOffset(), Vec2(-80, 0));
  EXPECT_EQ(view_->getScrollDistance(), Vec2(-80, 0));
  EXPECT_TRUE(view_->isDragging());
  EXPECT_EQ(delegate_.offsets.back(), Vec2(-80, 0));
}

TEST_F(ScrollTest, ReleasedPastTheEndSettlesBackInsideWithEveryStepReported) {
  drag(150, 450, 10);  // pulls the content right, past its maximum 0
  EXPECT_GT(view_->getContentOffset().x, 0);
  EXPECT_LE(view_->getContentOffset().x, 400 * 0.2f);  // bounce area: a fifth of the view
  std::size_t before = delegate_.offsets.size();
  driver_.touchUp(Vec2(450, 260));
  driver_.advance(1.0);
  EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
  EXPECT_GT(delegate_.offsets.size(), before + 5);
  EXPECT_FALSE(view_->isDragging());
}

TEST_F(ScrollTest, ContentNarrowerThanTheViewFollowsTheFingerAndSettlesAtZero) {
  // 300 wide in a 400 wide vertical view: the crossing x limits must not pull the content sideways.
  auto* narrow = ScrollView::create(Size(400, 300), LayerColor::create(Color4B(0, 0, 0, 0), 300, 1000));
  narrow->setPosition(100, 500);
  narrow->setDirection(ScrollView::Direction::VERTICAL);
  scene_->addChild(narrow);
  drag(300, 300, 30, 600);  // straight up 1 point a frame: the threshold step does not move
  EXPECT_EQ(narrow->getContentOffset(), Vec2(0, 630 - 607));
  driver_.touchUp(Vec2(300, 630));
  driver_.advance(1.0);
  EXPECT_EQ(narrow->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollTest, AnimatedOffsetEndsExactlyAtTheTargetAndReportsEveryFrame) {
  view_->setContentOffset(Vec2(-333.3f, 0), true);
  for (int frame = 0; frame < 30; ++frame) {
    driver_.step(1);
    // Reported in the frame it is set, not a frame later.
    ASSERT_FALSE(delegate_.offsets.empty());
    EXPECT_EQ(delegate_.offsets.back(), view_->getContentOffset()) << "frame " << frame;
  }
  EXPECT_EQ(view_->getContentOffset(), Vec2(-333.3f, 0));
  EXPECT_GE(delegate_.offsets.size(), 9u);  // 0.15 s of frames, and the end
  EXPECT_EQ(delegate_.offsets.back(), Vec2(-333.3f, 0));
}

TEST_F(ScrollTest, ADragCutShortByLeavingTheStageOrHidingDoesNotBlockTheNextOne) {
  RefPtr<ScrollView> keep(view_);
  auto interrupt = [&](const std::function<void()>& away, const std::function<void()>& back) {
    drag(400, 340, 3);
    away();
    driver_.touchUp(Vec2(340, 253));
    driver_.step(1);
    back();
    view_->setContentOffset(Vec2(-100, 0));
    drag(400, 300, 4);  // a new drag must move the content again
    driver_.touchUp(Vec2(300, 254));
    driver_.step(1);
    EXPECT_LT(view_->getContentOffset().x, -100);
    EXPECT_TRUE(view_->getTouches().empty());
  };
  interrupt([&] { view_->removeFromParentAndCleanup(false); }, [&] { scene_->addChild(view_); });
  interrupt([&] { view_->setVisible(false); }, [&] { view_->setVisible(true); });
}

TEST_F(ScrollTest, AFingerDownDuringAnAnimatedScrollTakesOverFromIt) {
  view_->setContentOffset(Vec2(-500, 0), true);
  driver_.step(2);
  drag(300, 250, 2);
  Vec2 held = view_->getContentOffset();
  EXPECT_GT(held.x, -500);
  driver_.step(20);  // the finger stays still: so does the content
  EXPECT_EQ(view_->getContentOffset(), held);
  EXPECT_EQ(delegate_.offsets.back(), held);
}

TEST_F(ScrollTest, NewContainerIsNotCarriedOffByTheGlideOfTheOldOne) {
  view_->setContentOffset(Vec2(-300, 0), true);
  driver_.step(2);
  auto* fresh = LayerColor::create(Color4B(0, 0, 0, 0), 1000, 300);
  view_->setContainer(fresh);
  driver_.advance(0.5);
  EXPECT_EQ(fresh->getPosition(), Vec2(0, 0));
}

TEST_F(ScrollTest, TouchesOutsideTheViewAreNotClaimed) {
  drag(50, 20, 3);
  EXPECT_FALSE(view_->isDragging());
  EXPECT_TRUE(view_->getTouches().empty());
}

TEST_F(ScrollTest, DragThatBeginsOnAButtonInsideStillScrolls) {
  bool pressed = false;
  auto* button = MenuItem::create([&](Ref*) { pressed = true; });
  button->setContentSize(Size(100, 100));
  button->setPosition(300, 150);  // container coordinates
  Menu* menu = Menu::create(button);
  menu->setPosition(0, 0);
  container_->addChild(menu);
  driver_.touchDown(Vec2(400, 250));
  driver_.step(1);
  EXPECT_TRUE(button->isSelected());  // the menu got the touch as well
  for (int i = 1; i <= 5; ++i) {
    driver_.touchMove(Vec2(400.0f - 40.0f * float(i), 250));
    driver_.step(1);
  }
  EXPECT_EQ(view_->getContentOffset().x, -200 + 40);  // the threshold step does not move
  driver_.touchUp(Vec2(200, 255));
  driver_.step(1);
  EXPECT_TRUE(view_->getTouches().empty());
}

// A page-view-like subclass: its own end of touch, no glide.
class SnapView : public ScrollView {
 public:
  static SnapView* make(Node* container) {
    auto* v = new SnapView();
    v->initWithViewSize(Size(400, 300), container);
    v->autorelease();
    return v;
  }
  void onTouchEnded(Touch* touch, Event*) override {
    ++ends;
    lastStep = getScrollDistance();
    removeTouch(touch);
    setDragging(false);
    setTouchMoved(false);
    setContentOffset(Vec2(-400, 0));
  }
  int ends = 0;
  Vec2 lastStep;
};

TEST_F(ScrollTest, SubclassReplacesTheEndOfATouch) {
  auto* snap = SnapView::make(LayerColor::create(Color4B(0, 0, 0, 0), 1200, 300));
  snap->setPosition(100, 500);
  snap->setDirection(ScrollView::Direction::HORIZONTAL);
  scene_->addChild(snap);
  drag(400, 300, 4, 600);
  driver_.touchUp(Vec2(300, 604));
  driver_.step(1);
  EXPECT_EQ(snap->ends, 1);
  EXPECT_EQ(snap->lastStep, Vec2(-25, 0));
  driver_.advance(1.0);
  EXPECT_EQ(snap->getContentOffset(), Vec2(-400, 0));  // no glide afterwards
  EXPECT_FALSE(snap->isDragging());
}

// Records the clip rectangles pushed.
class ClipTarget : public RenderTarget {
 public:
  void drawTriangles(const Texture*, const Vertex*, int, const int*, int) override { ++draws; }
  void pushClip(const Rect& r) override {
    clips.push_back(r);
    ++depth;
  }
  void popClip() override { --depth; }
  std::vector<Rect> clips;
  int depth = 0;
  int draws = 0;
};

TEST_F(ScrollTest, ClipsItsContentToTheView) {
  container_->setOpacity(255);
  ClipTarget target;
  Director::getInstance()->setRenderTarget(&target);
  driver_.step(1);
  Director::getInstance()->setRenderTarget(nullptr);
  ASSERT_EQ(target.clips.size(), 1u);
  EXPECT_EQ(target.clips[0], Rect(100, 100, 400, 300));
  EXPECT_EQ(target.depth, 0);
  EXPECT_EQ(target.draws, 1);
}

}  // namespace
}  // namespace fw
