// The page view's page choice when the finger lifts, its glide, limits and page layout, its turns
// by the wheel and the arrow keys; and the page control's dots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/layer.h"
#include "framework/render/sprite.h"
#include "ui/cover_layer.h"
#include "ui/qz_page_control.h"
#include "ui/qz_page_view.h"
#include "ui_fixture.h"

namespace {

// Drives a view of three 720 x 600 pages with touches, wheel and keys, then compares its page
// number and container offset. getCurPage() counts from 1 and setDefaultPage() from 0; page p
// rests at an offset of -720 * (p - 1), so page 3 lies at -1440. The page is chosen when the input
// ends and the glide follows over later frames, which is why tests read the page at once but the
// offset after a wait. Touches run along y 600, inside the view's span of 300 to 900. Scroll
// notifications carry the page on to the dots.
constexpr float kViewW = 720, kViewH = 600, kViewY = 300, kRow = 600;

// Moves the page control from the view's scroll notifications, as the screens do.
struct DotsFollowView : fw::ScrollViewDelegate {
  // Stays null unless a test sets it; notifications are then counted and nothing else happens.
  QzPageControl* dots = nullptr;
  int notifications = 0;
  void scrollViewDidScroll(fw::ScrollView* view) override {
    ++notifications;
    // The cast holds because this delegate is only ever given to a QzPageView.
    if (dots) dots->setCurrentPage(static_cast<QzPageView*>(view)->getCurPage());
  }
};

class PageViewTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Direction 0 lays the pages out from left to right; the vertical tests pass 1.
    view_ = QzPageView::create(fw::Size(kViewW, kViewH), 0, fw::Color4B(0, 0, 0, 0));
    view_->setPosition(fw::Vec2(0, kViewY));
    for (int i = 0; i < 3; ++i)
      view_->addPage(fw::LayerColor::create(fw::Color4B(50 * i, 0, 0, 255), kViewW, kViewH));
    view_->setDelegate(&delegate_);
    screen()->addChild(view_);
    step();
  }
  void TearDown() override {
    // Detaches the fixture's delegate before the base tear-down, so the view cannot notify it
    // while being taken apart.
    view_->setDelegate(nullptr);
    UiTest::TearDown();
  }
  // The container's offset: 0 on the first page and more negative the further right the view has
  // gone.
  float x() const { return view_->getContainLayerPos().x; }
  // A drag along the row at kRow: the first move only crosses the drag threshold.
  void dragX(const std::vector<float>& xs) {
    std::vector<fw::Vec2> points;
    for (float px : xs) points.emplace_back(px, kRow);
    drag(points);
  }
  QzPageView* view_ = nullptr;
  DotsFollowView delegate_;
};

TEST_F(PageViewTest, PagesLieLeftToRightWithTagsFrom10087) {
  fw::Node* container = view_->getContainer();
  // Three pages of 720 make the container 2160 wide.
  EXPECT_EQ(container->getContentSize(), fw::Size(3 * kViewW, kViewH));
  for (int i = 0; i < 3; ++i) {
    fw::Node* page = container->getChildByTag(10087 + i);
    ASSERT_NE(page, nullptr) << i;
    EXPECT_EQ(page->getPosition(), fw::Vec2(kViewW * i, 0));
  }
  EXPECT_EQ(view_->getCurPage(), 1);
  // The lowest offset is the one that shows the last page, -1440, and not the container's full
  // width.
  EXPECT_EQ(view_->minContainerOffset().x, -2 * kViewW);
}

TEST_F(PageViewTest, ShortDragEndsOnThePageOfTheLastMovement) {
  struct Case {
    const char* name;
    std::vector<float> xs;
    int page;
  };
  // The direction of the last step decides, not the distance: 370 to 360 turns to page 2 though
  // the content moved far less than half a page, while ending with 360 to 370 goes back to page 1.
  const Case cases[] = {
      {"left, last step left", {400, 390, 370, 360}, 2},
      {"left, last step right", {400, 390, 360, 370}, 1},
      {"tap without movement", {400}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the view back on the first page, since the case before may have left it on the second.
    view_->setDefaultPage(0);
    dragX(c.xs);
    EXPECT_EQ(view_->getCurPage(), c.page) << "reported from the moment the finger lifts";
    wait(1.0f);
    EXPECT_FLOAT_EQ(x(), -kViewW * (c.page - 1));
    EXPECT_FALSE(view_->isDragging());
  }
}

TEST_F(PageViewTest, DragRightFromTheMiddleGoesBack) {
  // Index 1 is the second page, so there is a page on either side and a wrong direction would show
  // up as page 3.
  view_->setDefaultPage(1);
  dragX({300, 310, 330, 340});
  EXPECT_EQ(view_->getCurPage(), 1);
  wait(1.0f);
  EXPECT_FLOAT_EQ(x(), 0);
}

TEST_F(PageViewTest, StaysInsideTheLimitsAtBothEnds) {
  dragX({300, 310, 400, 450});  // first page pulled right (bounces past 0)
  // The content follows the finger past its limit during the drag; the wait below brings it back
  // to 0.
  EXPECT_GT(x(), 0);
  wait(1.0f);
  EXPECT_EQ(view_->getCurPage(), 1);
  EXPECT_FLOAT_EQ(x(), 0);

  // Index 2 is the last page, so the same pull is tried at the other end.
  view_->setDefaultPage(2);
  dragX({450, 440, 350, 300});  // last page pulled left
  wait(1.0f);
  EXPECT_EQ(view_->getCurPage(), 3);
  EXPECT_FLOAT_EQ(x(), -2 * kViewW);
}

TEST_F(PageViewTest, GlideMovesAtMinimumSpeedAndNotifiesEveryStep) {
  dragX({400, 390, 370, 360});  // content dragged to -30, target -720; the lift's frame glides once
  const float start = x();
  // One frame at 1000 points per second moves 1000 / 60, about 16.67, so the glide starts from
  // about -46.67.
  ASSERT_NEAR(start, -30 - 1000.0f / 60, 0.01f);
  const int before = delegate_.notifications;
  step(10);
  // The view is 720 wide, so the minimum of 1000 sets the speed. Ten frames cover about 166.67
  // points, from -46.67 to -213.33.
  EXPECT_NEAR(x(), start - 1000.0f * 10 / 60, 0.01f) << "max(view width, 1000) points per second";
  EXPECT_EQ(delegate_.notifications - before, 10);
  wait(1.0f);
  // The glide ends exactly on the page, without overshooting. The whole way from -46.67 takes
  // about 41 frames, well within the second.
  EXPECT_FLOAT_EQ(x(), -kViewW);
}

TEST_F(PageViewTest, NewTouchStopsTheGlideWhereItIs) {
  dragX({400, 390, 370, 360});
  // Five more frames bring the content to about -130, far from both pages, so a glide that failed
  // to stop would be seen.
  step(5);
  driver().touchDown(fw::Vec2(360, kRow));
  step(2);
  // The position is taken after the touch has had two frames to act; the ten frames that follow
  // must not change it.
  const float held = x();
  step(10);
  EXPECT_FLOAT_EQ(x(), held);
  driver().touchUp(fw::Vec2(360, kRow));
  wait(1.0f);
  // A still finger rounds the part-way position towards zero: back to the first page.
  EXPECT_FLOAT_EQ(x(), 0);
}

TEST_F(PageViewTest, ViewHiddenDuringADragLetsTheFingerGoAndStillPages) {
  // The touches are sent one by one because the view has to be hidden between the last move and
  // the lift, which dragX() leaves no room for.
  driver().touchDown(fw::Vec2(400, kRow));
  step();
  for (float px : {390.0f, 370.0f, 360.0f}) {
    driver().touchMove(fw::Vec2(px, kRow));
    step();
  }
  view_->setVisible(false);  // e.g. the screen switches lists while the finger is down
  driver().touchUp(fw::Vec2(360, kRow));
  step();
  EXPECT_TRUE(view_->getTouches().empty()) << "a kept touch would refuse every later one";
  EXPECT_FALSE(view_->isDragging());
  wait(1.0f);
  // Hiding the view does not cancel the choice: the last step went left, so it still ends on page
  // 2.
  EXPECT_EQ(view_->getCurPage(), 2) << "settles on a page, not between two";
  EXPECT_FLOAT_EQ(x(), -kViewW);

  view_->setVisible(true);
  // The same drag again, now from page 2, has to reach page 3.
  dragX({400, 390, 370, 360});
  wait(1.0f);
  EXPECT_EQ(view_->getCurPage(), 3) << "the view takes touches again once shown";
}

TEST_F(PageViewTest, DefaultPageJumpsAndIsClamped) {
  view_->setDefaultPage(2);
  EXPECT_EQ(view_->getCurPage(), 3);
  // No frame has run since the call, so this is a jump and not a glide.
  EXPECT_FLOAT_EQ(x(), -2 * kViewW);
  // There are three pages, so index 7 becomes the last one and -2, below, the first.
  view_->setDefaultPage(7);
  EXPECT_EQ(view_->getCurPage(), 3);
  view_->setDefaultPage(-2);
  EXPECT_EQ(view_->getCurPage(), 1);
}

TEST_F(PageViewTest, RemoveAllPagesEmptiesAndRewinds) {
  // Starting from the last page makes the return to offset 0 visible.
  view_->setDefaultPage(2);
  view_->removeAllPages();
  EXPECT_EQ(view_->getPageCount(), 0);
  EXPECT_EQ(view_->getContainer()->getChildrenCount(), 0u);
  EXPECT_EQ(x(), 0);
  view_->addPage(fw::Node::create());
  EXPECT_NE(view_->getContainer()->getChildByTag(10087), nullptr) << "tags start over";
}

TEST_F(PageViewTest, DotsFollowTheGlide) {
  auto* dots = QzPageControl::create();
  dots->setNumberOfPages(3);
  screen()->addChild(dots);
  delegate_.dots = dots;
  dragX({400, 390, 370, 360});
  step();
  // After a single step the content has hardly left the first page, yet the dots show 2, because
  // the view reports the page it is gliding to.
  EXPECT_EQ(dots->getCurrentPage(), 2);
}

TEST_F(PageViewTest, VerticalPagesStackFromTheTop) {
  QzPageView* column = QzPageView::create(fw::Size(300, 200), 1, fw::Color4B(0, 0, 0, 0));
  for (int i = 0; i < 3; ++i) column->addPage(fw::Node::create());
  fw::Node* container = column->getContainer();
  EXPECT_EQ(container->getContentSize(), fw::Size(300, 600));
  // Offsets count from the bottom: with three pages of 200 the first lies at 600 - 200 = 400 and
  // the third at 0.
  EXPECT_EQ(container->getChildByTag(10087)->getPosition(), fw::Vec2(0, 400));
  EXPECT_EQ(container->getChildByTag(10089)->getPosition(), fw::Vec2(0, 0));
  // Moved down by 400, the container shows its top page first.
  EXPECT_EQ(container->getPosition(), fw::Vec2(0, -400));
  EXPECT_EQ(column->getCurPage(), 1);
  // Any direction other than vertical is horizontal.
  EXPECT_EQ(QzPageView::create(fw::Size(10, 10), 5, fw::Color4B())->getDirection(),
            fw::ScrollView::Direction::HORIZONTAL);
}

// The wheel and the arrow keys turn one page each, gliding as a drag does, and stop at the ends.
TEST_F(PageViewTest, WheelAndArrowKeysTurnOnePageAndStopAtTheEnds) {
  using Key = fw::EventKeyboard::KeyCode;
  const fw::Vec2 pointer(360, kRow);
  struct Input {
    const char* name;
    int page;  // where the view glides to
  };
  // The inputs build on one another. From page 1 they lead to 2 and 3, stay at 3 for two further
  // turns, then go back to 2 and 1 and stay there, so both the wheel and a key are tried at each
  // end.
  const Input inputs[] = {{"wheel down", 2}, {"right", 3}, {"right", 3},   {"wheel down", 3},
                          {"wheel up", 2},   {"left", 1},  {"wheel up", 1}};
  for (const Input& in : inputs) {
    SCOPED_TRACE(in.name);
    const std::string name = in.name;
    if (name == "wheel down" || name == "wheel up") {
      driver().wheel(name == "wheel up" ? 1.0f : -1.0f, pointer);
      // A frame passes after the wheel before the page is read; for a key press the page is read
      // at once.
      step();
    } else {
      driver().keyPress(name == "left" ? Key::KEY_LEFT_ARROW : Key::KEY_RIGHT_ARROW);
    }
    EXPECT_EQ(view_->getCurPage(), in.page);
    // Lets the glide finish, so the next input starts from a page at rest.
    wait(1.0f);
    EXPECT_FLOAT_EQ(x(), -kViewW * (in.page - 1));
  }
  // The delegate heard of the glide, so a page control following it moves too.
  EXPECT_GT(delegate_.notifications, 0);
}

TEST_F(PageViewTest, VerticalViewTurnsWithUpAndDownAndNotWithTheOtherAxis) {
  QzPageView* column = QzPageView::create(fw::Size(300, 200), 1, fw::Color4B(0, 0, 0, 0));
  for (int i = 0; i < 3; ++i) column->addPage(fw::Node::create());
  screen()->addChild(column);
  view_->setVisible(false);  // only the column listens
  step();
  driver().keyPress(fw::EventKeyboard::KeyCode::KEY_DOWN_ARROW);
  EXPECT_EQ(column->getCurPage(), 2);
  driver().keyPress(fw::EventKeyboard::KeyCode::KEY_UP_ARROW);
  EXPECT_EQ(column->getCurPage(), 1);
  // Right turns a vertical view forward as well, from page 1 to 2. The reverse does not hold: the
  // end of this test shows that down leaves a horizontal view where it is.
  driver().keyPress(fw::EventKeyboard::KeyCode::KEY_RIGHT_ARROW);
  EXPECT_EQ(column->getCurPage(), 2);
  // The hidden view heard none of the three keys.
  EXPECT_EQ(view_->getCurPage(), 1);
  // A horizontal view ignores up and down.
  view_->setVisible(true);
  column->setVisible(false);
  driver().keyPress(fw::EventKeyboard::KeyCode::KEY_DOWN_ARROW);
  EXPECT_EQ(view_->getCurPage(), 1);
}

// A popup's cover stops fingers; keys and the wheel pass every cover, so the view checks for one.
TEST_F(PageViewTest, CoveredHiddenOrTouchDisabledViewsIgnoreTheWheelAndKeys) {
  // Tries both inputs and returns the page reached: 1 when both are ignored, 2 if one gets through
  // and 3 if both do.
  auto turnAttempt = [&] {
    driver().wheel(-1, fw::Vec2(360, kRow));
    step();
    driver().keyPress(fw::EventKeyboard::KeyCode::KEY_RIGHT_ARROW);
    return view_->getCurPage();
  };
  auto* cover = CoverLayer::create();
  // The order of 100 puts the cover above the view, which was added with the default order.
  screen()->addChild(cover, 100);
  step();
  EXPECT_EQ(turnAttempt(), 1) << "under a cover";
  // Each obstacle is removed before the next is set, so a refusal can have just one cause.
  cover->removeFromParentAndCleanup(true);
  // The view's own visible flag stays set here, so looking at that flag alone would not be enough.
  view_->getParent()->setVisible(false);
  EXPECT_EQ(turnAttempt(), 1) << "inside a hidden parent";
  view_->getParent()->setVisible(true);
  view_->setTouchEnabled(false);
  EXPECT_EQ(turnAttempt(), 1) << "not taking touches";
  view_->setTouchEnabled(true);
  EXPECT_EQ(turnAttempt(), 3) << "free again: one page for the wheel, one for the key";
}

TEST_F(PageViewTest, AFingerOnTheViewKeepsTheWheelFromTurning) {
  driver().touchDown(fw::Vec2(360, kRow));
  step();
  driver().wheel(-1, fw::Vec2(360, kRow));
  step();
  // The wheel would have turned to page 2 had no finger been down.
  EXPECT_EQ(view_->getCurPage(), 1);
  // Lifts the finger so that no touch is left over when the test ends.
  driver().touchUp(fw::Vec2(360, kRow));
  step();
}

class PageControlTest : public uitest::UiTest {
 protected:
  // Gives the file name of a dot's image without its folder, or an empty string when there is no
  // dot with that tag or it has no texture. Dots are tagged by page number from 1; page_b.png
  // marks the active one and page_a.png the others.
  static std::string dotImage(QzPageControl* control, int tag) {
    auto* dot = dynamic_cast<fw::Sprite*>(control->getChildByTag(tag));
    if (!dot || !dot->getTexture()) return "";
    const std::string& path = dot->getTexture()->getPath();
    // With no slash in the path the search gives npos, and npos + 1 wraps to 0, so the whole name
    // is returned.
    return path.substr(path.find_last_of('/') + 1);
  }
};

TEST_F(PageControlTest, StartsWithOneActiveDotCentredOnItsPosition) {
  QzPageControl* control = QzPageControl::create();
  // Its position refers to the anchor point and not to the corner, which is what centres the row
  // there.
  EXPECT_FALSE(control->isIgnoreAnchorPointForPosition());
  EXPECT_EQ(control->getNumberOfPages(), 1);
  EXPECT_EQ(control->getCurrentPage(), 1);
  EXPECT_EQ(control->getContentSize(), fw::Size(20, 20));
  EXPECT_EQ(dotImage(control, 1), "page_b.png");
}

TEST_F(PageControlTest, RowOfDotsWithGaps) {
  QzPageControl* control = QzPageControl::create();
  control->setNumberOfPages(4);
  // A dot takes 20 and so does a gap, and the last dot has no gap after it: 4 * 40 - 20 = 140.
  EXPECT_EQ(control->getContentSize(), fw::Size(4 * 40 - 20, 20));
  for (int tag = 1; tag <= 4; ++tag)
    EXPECT_EQ(control->getChildByTag(tag)->getPosition(), fw::Vec2(10 + 40 * (tag - 1), 10));
  EXPECT_EQ(dotImage(control, 1), "page_b.png");
  EXPECT_EQ(dotImage(control, 2), "page_a.png");
}

TEST_F(PageControlTest, ShrinkingBelowTheCurrentPageMovesItToTheLast) {
  QzPageControl* control = QzPageControl::create();
  control->setNumberOfPages(5);
  control->setCurrentPage(5);
  // Dots 4 and 5 go, and with them the active one, so the control has to make another dot active.
  control->setNumberOfPages(3);
  EXPECT_NE(control->getChildByTag(3), nullptr);
  EXPECT_EQ(control->getChildByTag(4), nullptr);
  EXPECT_EQ(control->getChildByTag(5), nullptr);
  EXPECT_EQ(control->getCurrentPage(), 3);
  EXPECT_EQ(dotImage(control, 3), "page_b.png");
  EXPECT_EQ(dotImage(control, 1), "page_a.png");
  // The row shrinks with its dots: 3 * 40 - 20 = 100.
  EXPECT_EQ(control->getContentSize(), fw::Size(100, 20));
}

TEST_F(PageControlTest, PageBeyondTheLastActivatesTheLastAndOnlyOneDotIsActive) {
  QzPageControl* control = QzPageControl::create();
  control->setNumberOfPages(3);
  // Page 2 is made active first, so the checks below also show that its dot is switched off again.
  control->setCurrentPage(2);
  control->setCurrentPage(9);
  EXPECT_EQ(control->getCurrentPage(), 3);
  EXPECT_EQ(dotImage(control, 1), "page_a.png");
  EXPECT_EQ(dotImage(control, 2), "page_a.png");
  EXPECT_EQ(dotImage(control, 3), "page_b.png");
}

TEST_F(PageControlTest, NoPagesLeavesAnEmptyRowNotANegativeSize) {
  QzPageControl* control = QzPageControl::create();
  control->setNumberOfPages(0);
  EXPECT_EQ(control->getChildrenCount(), 0u);
  // The formula for the row's width would give 0 * 40 - 20 = -20 here, so an empty row needs a
  // case of its own.
  EXPECT_EQ(control->getContentSize().width, 0);
  // With no dots there is no current page, and that reads as 0 although pages count from 1.
  EXPECT_EQ(control->getCurrentPage(), 0);
  // A negative count is taken as zero.
  control->setNumberOfPages(-4);
  EXPECT_EQ(control->getNumberOfPages(), 0);
}

}  // namespace
