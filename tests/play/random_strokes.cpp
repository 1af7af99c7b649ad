// Random strokes over the play screen.
#include "random_strokes.h"

#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "framework/headless/headless_driver.h"
#include "play/game_scene.h"
#include "play_session.h"
#include "records/game_data.h"

namespace playtest {

std::string stateText(const int* statuses, int cells, int elapsed) {
  std::string text;
  for (int i = 0; i < cells; ++i)
    text += static_cast<char>('0' + (statuses[i] >= 0 && statuses[i] <= 9 ? statuses[i] : 9));
  return text + " " + std::to_string(elapsed);
}

namespace {

class StrokePlayer {
 public:
  StrokePlayer(fw::HeadlessDriver& driver, unsigned seed, bool paced, std::ostream& out)
      : driver_(driver), rng_(seed), paced_(paced), out_(out), start_(std::chrono::steady_clock::now()) {}

  void play(int strokes) {
    for (int i = 0; i < 600 && !running(); ++i) frame();
    out_ << "playing\n";
    out_.flush();
    for (int k = 0; k < strokes && running(); ++k) {
      stroke();
      const int pause = std::uniform_int_distribution<int>(0, 50)(rng_);
      for (int f = 0; f < pause && running(); ++f) frame();
    }
    out_ << "done\n";
    out_.flush();
  }

 private:
  GameScene* game() const { return runningGameScene(); }
  bool running() const { return game() && game()->getPhase() == GameScene::Phase::Running; }

  void frame() {
    driver_.step(1);
    ++frames_;
    if (paced_) std::this_thread::sleep_until(start_ + std::chrono::duration<double>(frames_ / 60.0));
    report();
  }

  void report() {
    const _s_quiltPlayDataUser* play = GameData::getInstance()->getCurrentPlayUserData();
    GameScene* g = game();
    const int n = g && g->getStage() ? g->getStage()->getCellType() : 0;
    const std::string state = stateText(play->cellStatus, n * n, play->stage.time);
    if (state == last_) return;
    last_ = state;
    out_ << "saved " << state << "\n";
    out_.flush();
  }

  void tapNode(fw::Node* node) {
    const fw::Size size = node->getContentSize();
    driver_.tap(node->convertToWorldSpace(fw::Vec2(size.width / 2, size.height / 2)));
    ++frames_;
    report();
  }

  bool picture(int cell) const {
    const int n = game()->getStage()->getCellType();
    return game()->getStage()->getCellEnabled(cell / n, cell % n);
  }

  std::vector<int> pathFor(bool fill) {
    const int n = game()->getStage()->getCellType();
    std::uniform_int_distribution<int> cellOf(0, n * n - 1);
    const int start = cellOf(rng_);
    const bool alongRow = std::uniform_int_distribution<int>(0, 1)(rng_) == 0;
    const int length = std::uniform_int_distribution<int>(1, 6)(rng_);
    const bool careful = std::uniform_int_distribution<int>(0, 99)(rng_) < 90;
    std::vector<int> path;
    int r = start / n, c = start % n;
    for (int i = 0; i < length && r < n && c < n; ++i) {
      const int cell = r * n + c;
      // A careful stroke stops before a cell it would get wrong.
      if (careful && fill && !picture(cell)) break;
      path.push_back(cell);
      (alongRow ? c : r) += 1;
    }
    if (path.empty()) path.push_back(start);
    return path;
  }

  void stroke() {
    const bool fill = std::uniform_int_distribution<int>(0, 99)(rng_) < 75;
    if (fill != game()->getDrawMode()) tapNode(fill ? game()->getDrawModeItem() : game()->getEraseModeItem());
    if (!running()) return;
    const std::vector<int> path = pathFor(fill);
    auto at = [this](int cell) {
      const Point p = cellCentre(game(), cell);
      return fw::Vec2(p.x, p.y);
    };
    driver_.touchDown(at(path.front()));
    frame();
    for (std::size_t i = 1; i < path.size() && running(); ++i) {
      driver_.touchMove(at(path[i]));
      frame();
    }
    if (!game()) return;
    driver_.touchUp(at(path.back()));
    frame();
  }

  fw::HeadlessDriver& driver_;
  std::mt19937 rng_;
  bool paced_;
  std::ostream& out_;
  std::chrono::steady_clock::time_point start_;
  unsigned long long frames_ = 0;
  std::string last_;
};

}  // namespace

void playRandomStrokes(fw::HeadlessDriver& driver, int strokes, unsigned seed, bool paced,
                       std::ostream& out) {
  StrokePlayer(driver, seed, paced, out).play(strokes);
}

}  // namespace playtest
