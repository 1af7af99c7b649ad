// Shared pieces of the world and stage selection tests: the pictures those screens load (at the
// asset generator's sizes), a catalogue filled in memory with worlds and big worlds of chosen
// shapes, progress written straight into the records, and a stand-in play screen that counts how
// often the screen router was asked for it.
#pragma once

#include <string>
#include <vector>

#include "catalogue/quilt_data.h"
#include "records/records_types.h"
#include "screens/common_ui_scene.h"
#include "screens_fixture.h"

namespace screenstest {

// A stage of side n whose picture cells are `cells` (row, column pairs).
struct StageShape {
  int side = 5;
  std::vector<std::pair<int, int>> cells = {{0, 0}};
};

class SelectTest : public ScreensTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Empties the catalogue (and the selection); the records are reloaded for it.
  QuiltData* resetCatalogue();
  // Appends a world of `stages` stages of side 5 named "World <slot>", shown at `order`, each
  // stage showing at the order of its slot; returns it.
  QuiltWorld* addWorld(int order, int stages, bool isNew = false);
  // Appends a big world of `stages` stages of side 20 named "Big <slot>", shown at `order`.
  QuiltBigWorld* addBigWorld(int order, int stages = 25);
  // Reloads the progress over the catalogue as it stands now.
  void reloadRecords();

  // The record of a world's or big world's stage, by slot.
  _s_quiltStageUser* worldRecord(int worldSlot, int stageSlot);
  _s_quiltStageUser* bigRecord(int bigSlot, int stageSlot);
  // Marks a stage cleared with the given bests.
  static void clear(_s_quiltStageUser* record, int bestScore = 1200, int bestTime = 205, int bestRank = 3);

  // Runs a new scene with the screen and returns the screen layer.
  template <class Screen>
  Screen* open(const std::string& type) {
    runScene(Screen::scene());
    step();
    return find<Screen>(type);
  }
  // Runs frames until the running scene's screen is of type T (transitions finish), or 2 s.
  template <class T>
  T* waitFor(const std::string& type) {
    stepUntil([&] { return find<T>(type) != nullptr && !transitionRunning(); }, 2.0);
    return find<T>(type);
  }
  bool transitionRunning() const;

  // The labels' texts under a node, in tree order.
  static std::vector<std::string> texts(const fw::Node* node);
  static bool hasText(const fw::Node* node, const std::string& text);
  // The file name a sprite was cut from, or "".
  static std::string imageOf(const fw::Node* node);
  static int countImages(const fw::Node* node, const std::string& file);

  // Taps at the centre of a node, once the screen has settled.
  void tapCentre(const fw::Node* node) { tapNode(node); }
  // A horizontal drag from `from` by dx in steps, one frame each, then the lift.
  void swipe(const fw::Vec2& from, float dx, int steps = 10);

  static int playRequests();
};

// The play screen stand-in the router hands out while a test runs: a screen whose back opens
// the stage selection through the router, as the real play screen's way back does.
class PlayStandIn : public CommonUIScene {
 public:
  static fw::Scene* scene();
  bool init() override;
  void menuCallbackGoBack(fw::Ref* sender) override;
  const char* typeName() const override { return "PlayStandIn"; }
};

}  // namespace screenstest
