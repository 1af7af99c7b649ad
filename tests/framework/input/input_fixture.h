// Test fixture: a running scene, listeners that record what they were told, and helpers that
// feed touches through the input feed and deliver them as the director does at frame start.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/layer.h"
#include "framework/core/scene.h"
#include "framework/input/event_dispatcher.h"
#include "framework/input/event_listener.h"
#include "framework/input/input_feed.h"

namespace fw::test {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_ = Scene::create();
    scene_->enterTree();
  }
  void TearDown() override {
    scene_->exitTree();
    scene_->cleanup();
    scene_ = nullptr;
    AutoreleasePool::getInstance()->drain();
    InputFeed::reset();
    EXPECT_EQ(dispatcher()->listenerCount(), 0u) << "listeners outlived their nodes";
    dispatcher()->removeAllEventListeners();
  }
  static EventDispatcher* dispatcher() { return EventDispatcher::getInstance(); }
  static void deliver() { InputFeed::deliver(dispatcher()); }

  // A node at z with a one-by-one listener that logs "<name>:<phase>" and claims when asked to.
  EventListenerTouchOneByOne* addTouchNode(Node* parent, const std::string& name, int z, bool claim,
                                           bool swallow) {
    Node* node = Node::create();
    parent->addChild(node, z);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [=, this](Touch*, Event*) {
      log_.push_back(name + ":began");
      return claim;
    };
    listener->onTouchMoved = [=, this](Touch*, Event*) { log_.push_back(name + ":moved"); };
    listener->onTouchEnded = [=, this](Touch*, Event*) { log_.push_back(name + ":ended"); };
    listener->onTouchCancelled = [=, this](Touch*, Event*) { log_.push_back(name + ":cancelled"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
  }

  void tapAt(const Vec2& p, int id = 0) {
    InputFeed::touchDown(id, p);
    InputFeed::touchUp(id, p);
    deliver();
  }

  RefPtr<Scene> scene_;
  std::vector<std::string> log_;
};

}  // namespace fw::test
