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
  static Tracked* make(std::vector<int>* log, int id = 0) {
    auto* t = new Tracked(log, id);
    t->autorelease();
    return t;
  }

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
