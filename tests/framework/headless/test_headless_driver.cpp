// The headless driver: fixed frames, taps at design points, background and foreground, node
// lookup, and the tree JSON with every field the scripts read, during transitions too.
#include <gtest/gtest.h>

#include "framework/core/layer.h"
#include "framework/headless/headless_driver.h"
#include "framework/runtime/application.h"
#include "framework/runtime/director.h"
#include "framework/runtime/transition.h"
#include "framework/widgets/menu.h"
#include "support/scene_test_fixture.h"

namespace fw {
namespace {

class RecordingApp : public Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {
    ++backgrounds;
    Director::getInstance()->stopAnimation();
  }
  void applicationWillEnterForeground() override {
    ++foregrounds;
    Director::getInstance()->startAnimation();
  }
  int backgrounds = 0, foregrounds = 0;
};

class DriverTest : public ::testing::Test, protected fwtest::SceneTestFixture {
 protected:
  void SetUp() override {
    setUpFramework();
    runScene();
  }
  void TearDown() override { tearDownFramework(); }
};

TEST_F(DriverTest, AdvanceRunsWholeFramesOfASixtiethOfASecond) {
  int updates = 0;
  scene_->schedule(
      [&](float dt) {
        ++updates;
        EXPECT_FLOAT_EQ(dt, 1.0f / 60.0f);
      },
      0, "count");
  driver_.advance(0.5);
  EXPECT_EQ(updates, 30);
  driver_.advance(0.0083);  // under half a frame: nothing
  driver_.advance(0.0084);  // over half a frame: one
  EXPECT_EQ(updates, 31);
}

TEST_F(DriverTest, TapPressesAndReleasesAMenuItem) {
  int presses = 0;
  auto* item = MenuItem::create([&](Ref*) { ++presses; });
  item->setContentSize(Size(100, 100));
  item->setPosition(200, 300);
  Menu* menu = Menu::create(item);
  menu->setPosition(0, 0);
  scene_->addChild(menu);
  driver_.tap(Vec2(200, 300));
  EXPECT_EQ(presses, 1);
  driver_.tap(Vec2(400, 300));
  EXPECT_EQ(presses, 1);
}

TEST_F(DriverTest, BackgroundCallsTheApplicationAndStopsFrames) {
  RecordingApp app;
  int frames = 0;
  scene_->schedule([&](float) { ++frames; }, 0, "count");
  driver_.background();
  driver_.background();  // already there: not told twice
  driver_.advance(1.0);
  EXPECT_EQ(frames, 0);
  driver_.foreground();
  driver_.advance(1.0);
  EXPECT_EQ(frames, 60);
  EXPECT_EQ(app.backgrounds, 1);
  EXPECT_EQ(app.foregrounds, 1);
}

TEST_F(DriverTest, FindsNodesByTagAndTypeInDrawOrder) {
  Node* low = Node::create();
  LayerColor* top = LayerColor::create(Color4B(1, 2, 3, 4), 10, 10);
  low->setTag(5);
  top->setTag(5);
  scene_->addChild(top, 2);
  scene_->addChild(low, 1);
  EXPECT_EQ(driver_.findByTag(5), low);
  EXPECT_EQ(driver_.findAllByTag(5).size(), 2u);
  EXPECT_EQ(driver_.findByType("LayerColor"), top);
  EXPECT_EQ(driver_.findByType("Scene"), scene_);
  EXPECT_EQ(driver_.findByType("Sprite"), nullptr);
}

TEST_F(DriverTest, TreeCarriesEveryFieldOfEachNode) {
  LayerColor* layer = LayerColor::create(Color4B(10, 20, 30, 200), 100, 50);
  layer->setTag(42);
  layer->setPosition(15, 25);
  layer->setScale(2, 1);
  scene_->addChild(layer, 3);
  auto* item = MenuItem::create();
  Menu* menu = Menu::create(item);
  scene_->addChild(menu);
  item->setEnabled(false);
  driver_.step(1);

  JsonValue tree = driver_.tree();
  ASSERT_EQ(tree.find("type")->asString(), "Scene");
  const JsonValue& children = *tree.find("children");
  ASSERT_EQ(children.size(), 2u);
  const JsonValue& l = children.at(1);  // z 3 draws after the menu
  EXPECT_EQ(l.dump(),
            "{\"type\":\"LayerColor\",\"tag\":42,\"z\":3,\"pos\":[15,25],\"anchor\":[0.5,0.5],"
            "\"size\":[100,50],\"scale\":[2,1],\"rotation\":0,\"visible\":true,\"opacity\":200,"
            "\"color\":[10,20,30],\"box\":[-35,25,200,50],\"children\":[]}");
  const JsonValue& itemJson = children.at(0).find("children")->at(0);
  EXPECT_EQ(itemJson.find("type")->asString(), "MenuItem");
  EXPECT_FALSE(itemJson.find("enabled")->asBool());
}

TEST_F(DriverTest, DuringATransitionLookupsAndTheTreeSeeTheOldAndTheNewScene) {
  Node* leaving = Node::create();
  leaving->setTag(1);
  scene_->addChild(leaving);
  Scene* next = Scene::create();
  Node* coming = Node::create();
  coming->setTag(2);
  next->addChild(coming);
  Director::getInstance()->replaceScene(TransitionFade::create(0.8f, next));
  driver_.step(1);
  ASSERT_NE(dynamic_cast<TransitionFade*>(driver_.runningScene()), nullptr);

  EXPECT_EQ(driver_.findByTag(1), leaving);
  EXPECT_EQ(driver_.findByTag(2), coming);
  EXPECT_EQ(driver_.findAllByType("Scene"), (std::vector<Node*>{scene_, next}));  // old first
  EXPECT_EQ(driver_.findByType("TransitionFade"), driver_.runningScene());

  JsonValue tree = driver_.tree();
  EXPECT_EQ(tree.find("type")->asString(), "TransitionFade");
  const JsonValue& children = *tree.find("children");
  ASSERT_EQ(children.size(), 3u);  // the old scene, the new one, the fade's curtain
  EXPECT_EQ(children.at(0).find("type")->asString(), "Scene");
  EXPECT_EQ(children.at(0).find("children")->at(0).find("tag")->asNumber(), 1);
  EXPECT_EQ(children.at(1).find("type")->asString(), "Scene");
  EXPECT_EQ(children.at(1).find("children")->at(0).find("tag")->asNumber(), 2);
  EXPECT_EQ(children.at(2).find("type")->asString(), "LayerColor");
  EXPECT_NE(children.at(2).find("box"), nullptr);  // every child has the full set of fields

  driver_.advance(0.8);
  EXPECT_EQ(driver_.runningScene(), next);
  EXPECT_EQ(driver_.findByTag(1), nullptr);
  EXPECT_EQ(driver_.findByTag(2), coming);
  EXPECT_EQ(driver_.tree().find("children")->size(), 1u);
}

TEST_F(DriverTest, ATransitionToTheFirstSceneShowsOnlyTheNewOne) {
  Director::getInstance()->purge();
  Scene* first = Scene::create();
  Director::getInstance()->runWithScene(TransitionSlideInR::create(0.5f, first));
  driver_.step(1);
  EXPECT_EQ(driver_.findAllByType("Scene"), std::vector<Node*>{first});
  const JsonValue tree = driver_.tree();
  const JsonValue& children = *tree.find("children");
  ASSERT_EQ(children.size(), 1u);  // a slide has no children of its own
  EXPECT_EQ(children.at(0).find("type")->asString(), "Scene");
}

TEST(DriverWithoutScene, TreeIsNullAndLookupsFindNothing) {
  Director::getInstance()->purge();
  HeadlessDriver driver;
  EXPECT_EQ(driver.treeJson(), "null");
  EXPECT_EQ(driver.findByTag(0), nullptr);
}

}  // namespace
}  // namespace fw
