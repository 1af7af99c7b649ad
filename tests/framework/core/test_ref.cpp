// Reference counting: what nobody retains is freed at the end of the frame; what is retained
// lives on; handles retain and release.
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/node.h"
#include "framework/core/ref.h"

namespace fw {
namespace {

// Records its own destruction.
class Tracked : public Ref {
 public:
  explicit Tracked(std::vector<int>* log, int id = 0) : log_(log), id_(id) {}
  ~Tracked() override { log_->push_back(id_); }
  static Tracked* make(std::vector<int>* log, int id = 0) { return createAutoreleased<Tracked>(log, id); }

 private:
  std::vector<int>* log_;
  int id_;
};

TEST(AutoreleasePool, FreesWhatNobodyRetainedAndKeepsWhatIsRetained) {
  std::vector<int> freed;
  Tracked* loose = Tracked::make(&freed, 1);
  Tracked* kept = Tracked::make(&freed, 2);
  kept->retain();
  EXPECT_EQ(loose->getReferenceCount(), 1);
  AutoreleasePool::getInstance()->drain();
  EXPECT_EQ(freed, std::vector<int>{1});
  EXPECT_EQ(kept->getReferenceCount(), 1);
  kept->release();
  EXPECT_EQ(freed, (std::vector<int>{1, 2}));
}

TEST(AutoreleasePool, ReleasesOncePerAutorelease) {
  std::vector<int> freed;
  Tracked* t = Tracked::make(&freed);
  t->retain();
  t->autorelease();  // two pool references now
  AutoreleasePool::getInstance()->drain();
  EXPECT_EQ(freed.size(), 1u);
}

// A destructor that autoreleases more objects: the same drain frees them too.
class Chain : public Ref {
 public:
  Chain(std::vector<int>* log, int depth) : log_(log), depth_(depth) {}
  ~Chain() override {
    log_->push_back(depth_);
    if (depth_ > 0) (new Chain(log_, depth_ - 1))->autorelease();
  }

 private:
  std::vector<int>* log_;
  int depth_;
};

TEST(AutoreleasePool, DrainFreesObjectsAutoreleasedByDestructors) {
  std::vector<int> freed;
  (new Chain(&freed, 3))->autorelease();
  AutoreleasePool::getInstance()->drain();
  EXPECT_EQ(freed, (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
}

// Made through init: counts its runs, fails when asked to, logs its destruction.
class Initialised : public Ref {
  friend struct fw::CreateAccess;

 public:
  ~Initialised() override { (*freed)++; }
  bool init() { return init(true); }
  bool init(bool succeed) {
    ++inits;
    return succeed;
  }
  bool initNamed(int value) {
    named = value;
    return value >= 0;
  }
  static inline int* freed = nullptr;
  int inits = 0;
  int named = -1;

 private:
  Initialised() = default;
};

TEST(CreateAutoreleased, RunsInitOnceAndFreesWhatInitRefused) {
  int freed = 0;
  Initialised::freed = &freed;
  Initialised* made = createAutoreleased<Initialised>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->inits, 1);
  EXPECT_EQ(made->getReferenceCount(), 1);  // the pool's reference
  EXPECT_EQ(createAutoreleased<Initialised>(false), nullptr);
  EXPECT_EQ(freed, 1);  // the refused object, at once
  Initialised* named = createAutoreleased<Initialised>(&Initialised::initNamed, 7);
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->named, 7);
  EXPECT_EQ(named->inits, 0);
  EXPECT_EQ(createAutoreleased<Initialised>(&Initialised::initNamed, -1), nullptr);
  EXPECT_EQ(freed, 2);
  AutoreleasePool::getInstance()->drain();
  EXPECT_EQ(freed, 4);  // the two made ones, by the pool
}

TEST(CreateAutoreleased, ClassesWithoutADefaultConstructorAreBuiltFromTheArguments) {
  std::vector<int> log;
  Tracked* t = Tracked::make(&log, 5);
  EXPECT_EQ(t->getReferenceCount(), 1);
  AutoreleasePool::getInstance()->drain();
  EXPECT_EQ(log, std::vector<int>{5});
}

TEST(RefPtr, RetainsForItsLifetimeAndSurvivesSelfAssignment) {
  std::vector<int> freed;
  {
    RefPtr<Tracked> handle(Tracked::make(&freed));
    EXPECT_EQ(handle->getReferenceCount(), 2);
    handle = handle.get();  // self-assignment must not free
    RefPtr<Tracked> copy = handle;
    EXPECT_EQ(handle->getReferenceCount(), 3);
    RefPtr<Tracked> moved = std::move(copy);
    EXPECT_FALSE(copy);
    EXPECT_EQ(moved->getReferenceCount(), 3);
    AutoreleasePool::getInstance()->drain();
    EXPECT_TRUE(freed.empty());
  }
  EXPECT_EQ(freed.size(), 1u);
}

TEST(RefPtr, ParentRetainsChildrenUntilRemoved) {
  RefPtr<Node> parent(Node::create());
  Node* child = Node::create();
  parent->addChild(child);
  AutoreleasePool::getInstance()->drain();
  EXPECT_EQ(child->getReferenceCount(), 1);  // only the parent holds it
  RefPtr<Node> watch(child);
  parent->removeChild(child);
  EXPECT_EQ(watch->getReferenceCount(), 1);
  EXPECT_EQ(watch->getParent(), nullptr);
}

}  // namespace
}  // namespace fw
