// The node tree: enter/exit order, draw order, tags, removal with and without cleanup, and
// changes to the tree made from inside its own callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_driver.h"
#include "framework/core/actions.h"
#include "framework/core/node.h"

namespace fw {
namespace {

using test::SceneTest;

// Appends "<name>:<event>" to a shared log at every running-state callback. Overrides record
// before calling the base, after it, or not call it at all: the order must not depend on that.
class Recorder : public Node {
 public:
  enum class BaseCall { Before, After, Never };
  static Recorder* make(std::vector<std::string>* log, std::string name, BaseCall base = BaseCall::After) {
    auto* r = new Recorder();
    r->log_ = log;
    r->name_ = std::move(name);
    r->base_ = base;
    r->autorelease();
    return r;
  }
  void onEnter() override {
    hook("enter", [this] { Node::onEnter(); });
  }
  void onExit() override {
    hook("exit", [this] { Node::onExit(); });
  }
  void onEnterTransitionDidFinish() override {
    hook("enterDone", [this] { Node::onEnterTransitionDidFinish(); });
  }
  void onExitTransitionDidStart() override {
    hook("exitStart", [this] { Node::onExitTransitionDidStart(); });
  }
  void cleanup() override {
    log_->push_back(name_ + ":cleanup");
    Node::cleanup();
  }

 private:
  template <class F>
  void hook(const char* what, F base) {
    if (base_ == BaseCall::Before) base();
    log_->push_back(name_ + ":" + what);
    if (base_ == BaseCall::After) base();
  }
  std::vector<std::string>* log_ = nullptr;
  std::string name_;
  BaseCall base_ = BaseCall::After;
};

class EnterExitOrder : public ::testing::TestWithParam<Recorder::BaseCall> {};

TEST_P(EnterExitOrder, ParentEntersFirstAndChildrenExitFirst) {
  std::vector<std::string> log;
  RefPtr<Recorder> root(Recorder::make(&log, "root", GetParam()));
  Recorder* a = Recorder::make(&log, "a", GetParam());
  Recorder* a1 = Recorder::make(&log, "a1", GetParam());
  Recorder* b = Recorder::make(&log, "b", GetParam());
  root->addChild(a);
  a->addChild(a1);
  root->addChild(b);

  root->enterTree();
  root->enterTransitionDidFinishTree();
  EXPECT_EQ(log, (std::vector<std::string>{"root:enter", "a:enter", "a1:enter", "b:enter", "root:enterDone",
                                           "a:enterDone", "a1:enterDone", "b:enterDone"}));
  EXPECT_TRUE(a1->isRunning());

  log.clear();
  root->removeChild(a, true);
  EXPECT_EQ(log, (std::vector<std::string>{"a:exitStart", "a1:exitStart", "a1:exit", "a:exit", "a:cleanup",
                                           "a1:cleanup"}));
  EXPECT_FALSE(a1->isRunning());
  EXPECT_TRUE(b->isRunning());

  log.clear();
  root->exitTree();
  EXPECT_EQ(log, (std::vector<std::string>{"b:exit", "root:exit"}));
  AutoreleasePool::getInstance()->drain();
}

INSTANTIATE_TEST_SUITE_P(WhereverTheBaseIsCalled, EnterExitOrder,
                         ::testing::Values(Recorder::BaseCall::Before, Recorder::BaseCall::After,
                                           Recorder::BaseCall::Never));

TEST_F(SceneTest, AddingToARunningParentEntersTheWholeSubtreeOnce) {
  std::vector<std::string> log;
  Recorder* a = Recorder::make(&log, "a");
  a->addChild(Recorder::make(&log, "a1"));
  scene_->addChild(a);
  EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a1:enter", "a:enterDone", "a1:enterDone"}));
  scene_->removeAllChildren();  // while the log still exists
}

// A node whose onEnter adds a child: the child enters exactly once.
class AddsChildOnEnter : public Node {
 public:
  explicit AddsChildOnEnter(std::vector<std::string>* log) : log_(log) {}
  void onEnter() override {
    addChild(Recorder::make(log_, "late"));
    Node::onEnter();
  }
  std::vector<std::string>* log_;
};

TEST_F(SceneTest, ChildAddedDuringOnEnterEntersOnce) {
  std::vector<std::string> log;
  auto* node = new AddsChildOnEnter(&log);
  node->autorelease();
  scene_->addChild(node);
  EXPECT_EQ(std::count(log.begin(), log.end(), "late:enter"), 1);
  scene_->removeAllChildren();
}

TEST_F(SceneTest, ChildWhoseOnEnterTakesItsParentOffTheStageStopsTheEnterWalk) {
  // A screen that leaves at once (it finds it has nothing to show): its later children must not
  // run, or their callbacks would fire while the screen is off the stage.
  class LeavesOnEnter : public Node {
   public:
    void onEnter() override { getParent()->removeFromParentAndCleanup(false); }
  };
  RefPtr<Node> screen(Node::create());
  auto* first = new LeavesOnEnter();
  first->autorelease();
  Node* later = Node::create();
  screen->addChild(first);
  screen->addChild(later);
  scene_->addChild(screen);
  EXPECT_FALSE(screen->isRunning());
  EXPECT_FALSE(first->isRunning());
  EXPECT_FALSE(later->isRunning());
}

TEST(NodeTree, ChildrenDrawInZOrderAndKeepInsertionOrderAmongEquals) {
  RefPtr<Node> parent(Node::create());
  std::vector<Node*> made;
  const int zs[] = {0, -1, 5, 0, -1, 0};
  for (int i = 0; i < 6; ++i) {
    Node* child = Node::create();
    child->setTag(i);
    parent->addChild(child, zs[i]);
  }
  std::vector<int> tags;
  for (Node* child : parent->getChildren()) tags.push_back(child->getTag());
  EXPECT_EQ(tags, (std::vector<int>{1, 4, 0, 3, 5, 2}));

  // Moving a node to another z puts it after the nodes already there.
  parent->getChildByTag(0)->setLocalZOrder(5);
  tags.clear();
  for (Node* child : parent->getChildren()) tags.push_back(child->getTag());
  EXPECT_EQ(tags, (std::vector<int>{1, 4, 3, 5, 2, 0}));
  AutoreleasePool::getInstance()->drain();
}

TEST(NodeTree, RefusesSecondParentsAndCycles) {
  RefPtr<Node> a(Node::create()), b(Node::create());
  Node* child = Node::create();
  a->addChild(child);
  b->addChild(child);
  EXPECT_EQ(child->getParent(), a.get());
  child->addChild(a);  // a is child's ancestor
  EXPECT_EQ(a->getParent(), nullptr);
  child->addChild(child);
  EXPECT_EQ(child->getChildrenCount(), 0u);
  AutoreleasePool::getInstance()->drain();
}

TEST_F(SceneTest, CleanupStopsActionsAndCallbacksButPlainRemovalKeepsThem) {
  RefPtr<Node> kept(Node::create());
  RefPtr<Node> cleaned(Node::create());
  for (Node* n : {kept.get(), cleaned.get()}) {
    scene_->addChild(n);
    n->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    n->schedule([](float) {}, 1.0f, "tick");
  }
  scene_->removeChild(kept, false);
  scene_->removeChild(cleaned, true);
  EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
  EXPECT_TRUE(kept->isScheduled("tick"));
  EXPECT_EQ(cleaned->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(cleaned->isScheduled("tick"));

  // Removed without cleanup, the node is paused; added again it resumes where it was.
  float before = kept->getRotation();
  test::runFrames(30);
  EXPECT_EQ(kept->getRotation(), before);
  scene_->addChild(kept);
  test::runFrames(30);
  EXPECT_GT(kept->getRotation(), before);
  kept->cleanup();
}

TEST_F(SceneTest, NodeRemovingItselfInsideAnActionCallbackIsSafe) {
  std::vector<std::string> log;
  Node* popup = Node::create();
  Node* sibling = Node::create();
  scene_->addChild(popup);
  scene_->addChild(sibling);
  popup->addChild(Node::create());
  popup->runAction(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([&](Node* self) {
                                      self->removeAllChildren();
                                      self->removeFromParent();
                                      log.push_back("removed");
                                    }),
                                    CallFunc::create([&] { log.push_back("after"); })));
  test::runFrames(10);
  EXPECT_EQ(log, std::vector<std::string>{"removed"});  // the rest of the sequence stopped with cleanup
  EXPECT_EQ(scene_->getChildrenCount(), 1u);
  EXPECT_EQ(scene_->getChildren()[0], sibling);
}

TEST_F(SceneTest, RemovingSiblingsDuringExitWalkIsSafe) {
  // A layer that tears down its children when it exits, as screen layers do.
  class Teardown : public Node {
   public:
    void onExit() override {
      removeAllChildren();
      Node::onExit();
    }
  };
  auto* layer = new Teardown();
  layer->autorelease();
  for (int i = 0; i < 5; ++i) layer->addChild(Node::create());
  scene_->addChild(layer);
  RefPtr<Node> watch(layer->getChildren()[2]);
  scene_->removeChild(layer);
  EXPECT_EQ(layer->getChildrenCount(), 0u);
  EXPECT_FALSE(watch->isRunning());
  EXPECT_EQ(watch->getParent(), nullptr);
}

TEST(NodeTree, ChildByTagAndRemoveByTag) {
  RefPtr<Node> parent(Node::create());
  Node* a = Node::create();
  Node* b = Node::create();
  parent->addChild(a, 0, 7);
  parent->addChild(b, 0, 9);
  EXPECT_EQ(parent->getChildByTag(9), b);
  EXPECT_EQ(parent->getChildByTag(8), nullptr);
  parent->removeChildByTag(7);
  EXPECT_EQ(parent->getChildByTag(7), nullptr);
  EXPECT_EQ(parent->getChildrenCount(), 1u);
  AutoreleasePool::getInstance()->drain();
}

}  // namespace
}  // namespace fw
