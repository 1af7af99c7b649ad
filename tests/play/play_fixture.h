// An in-process play screen over a store of its own, the build's pictures and a catalogue of the
// test's own stages: open a stage, drive strokes cell by cell, read the board and the store.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/render_target.h"
#include "play/game_scene.h"
#include "play_session.h"
#include "services/store_sandbox.h"
#include "support/scene_test_fixture.h"

namespace playtest {

class NullTarget : public fw::RenderTarget {
 public:
  void drawTriangles(const fw::Texture*, const fw::Vertex*, int, const int*, int) override {}
  void pushClip(const fw::Rect&) override {}
  void popClip() override {}
};

class PlayTest : public ::testing::Test, protected fwtest::SceneTestFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads a catalogue of these stages (one world) and selects the stage at `order`.
  void useStages(const std::vector<std::vector<std::string>>& stages, unsigned order = 0, bool fresh = true);
  // Runs a new play screen of the selected stage; with go, steps until GO has ended.
  GameScene* open(bool go = true);
  GameScene* game() const { return runningGameScene(); }

  void step(int frames = 1) { driver_.step(frames); }
  void wait(double seconds) { driver_.advance(seconds); }
  fw::Vec2 at(int cell) const;
  void tapCell(int cell);
  // Down on the first cell, a move to each further cell, up on the last.
  void stroke(const std::vector<int>& cells);
  void tapNode(const fw::Node* node);
  void keyBack() {
    driver_.keyBack();
    step();
  }
  void setCrossMode(bool cross);
  // Steps until the picture shown alone after a clear has given way to what follows.
  void waitForReveal();

  int status(int cell) const;
  const _s_quiltPlayDataUser& play() const;
  int effectCount(const std::string& file) const;
  void clearAudioLog();
  // The first node of the type in the running scene.
  template <class T>
  T* find(const std::string& type) const {
    return dynamic_cast<T*>(driver_.findByType(type));
  }

  std::unique_ptr<StoreSandbox> sandbox_;
  NullTarget target_;
  std::string catalogue_;
};

}  // namespace playtest
