// Items and painting in the game itself, from the home screen: a wrong fill costs a minute, a time
// item brings the clock back to 30:00 (not above), two rows are filled by hand and a random item
// fills the rest (a clear), the colour question, painting with undo and the eraser, "Finish!", the
// result with the painted picture and its bonus, and the store afterwards. Then a restart: the
// stage box and a second clear show the painted picture again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "framework/render/image_io.h"
#include "items_game_run.h"
#include "records/color_table.h"

namespace {

using namespace playtest;

constexpr int kSide = 5;
const fw::Color3B kBlack(0, 0, 0), kWhite(255, 255, 255);

std::string readText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The tree dump without white space, so one regular expression finds a node's fields.
std::string compactTree(const std::string& path) {
  std::string out;
  for (char ch : readText(path))
    if (ch != ' ' && ch != '\n') out += ch;
  return out;
}

bool treeHasText(const std::string& tree, const std::string& text) {
  return tree.find("\"text\":\"" + text + "\"") != std::string::npos;
}

bool treeHasType(const std::string& tree, const std::string& type) {
  return tree.find("\"type\":\"" + type + "\"") != std::string::npos;
}

// Top-left corners (design points) of every DrawNode of the tree.
std::vector<Point> drawNodeCorners(const std::string& tree) {
  std::vector<Point> out;
  const std::regex node("\"type\":\"DrawNode\"[^{}]*?\"box\":\\[([-0-9.]+),([-0-9.]+)");
  for (auto it = std::sregex_iterator(tree.begin(), tree.end(), node); it != std::sregex_iterator(); ++it) {
    out.push_back({std::stof((*it)[1]), std::stof((*it)[2])});
  }
  return out;
}

// The colour of a screenshot (720 x 1280, y down) at a design point (y up).
class Shot {
 public:
  explicit Shot(const std::string& path) : surface_(fw::loadImageFile(path)) {}
  ~Shot() { SDL_FreeSurface(surface_); }
  bool loaded() const { return surface_ != nullptr; }
  fw::Color3B at(Point p) const {
    const int x = static_cast<int>(p.x), y = surface_->h - 1 - static_cast<int>(p.y);
    const Uint32 pixel = static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
    Uint8 r, g, b;
    SDL_GetRGB(pixel, surface_->format, &r, &g, &b);
    return fw::Color3B(r, g, b);
  }

 private:
  SDL_Surface* surface_;
};

::testing::AssertionResult near(const fw::Color3B& got, const fw::Color3B& want) {
  const auto off = [](int a, int b) { return a > b ? a - b : b - a; };
  if (off(got.r, want.r) <= 8 && off(got.g, want.g) <= 8 && off(got.b, want.b) <= 8)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                       << " want " << int(want.r) << "," << int(want.g) << "," << int(want.b);
}

// Centre of cell (row, column) of a picture of `size` points drawn down-right from its corner.
Point pictureCell(Point corner, float size, int row, int column) {
  const float w = size / kSide;
  return {corner.x + w * (static_cast<float>(column) + 0.5f),
          corner.y - w * (static_cast<float>(row) + 0.5f)};
}

// The result popup's picture: 342 points at (99, 581) of a 540 x 690 box centred 114 above the
// screen's middle.
const Point kResultPicture{360 - 270 + 99, 640 + 114 - 345 + 581};

// What the painting leaves: row 1 red but its middle erased, row 2 orange, the rest black.
fw::Color3B paintedColor(int row, int column) {
  if (row == 1) return column == 2 ? kBlack : records::colorTableEntry(3);
  if (row == 2) return records::colorTableEntry(4);
  return kBlack;
}

const char* const kPicture[kSide] = {"#.#.#", "#####", "#####", "##.##", "##.##"};

void expectPaintedPicture(const Shot& shot, Point corner, float size, const std::string& where) {
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c < kSide; ++c) {
      const fw::Color3B want = kPicture[r][c] == '#' ? paintedColor(r, c) : kWhite;
      EXPECT_TRUE(near(shot.at(pictureCell(corner, size, r, c)), want)) << where << " cell " << r << "," << c;
    }
  }
}

std::string paintingRun(const std::string& out) {
  std::string s = scriptToFirstStage();
  s += scriptTap(cellPoint(kSide, 0, 1));  // not part of the picture: a red cross and one minute
  s += "tree " + out + "/t1.json\n";
  s += scriptTap(itemSlotPoint(0));  // ten minutes, but never above 30:00
  s += "tree " + out + "/t2.json\n";
  s += scriptRowStroke(kSide, 1, 0, 4) + scriptRowStroke(kSide, 2, 0, 4);
  s += scriptTap(itemSlotPoint(1));  // fifteen cells for the eleven left: the clear
  s += "wait 0.35\ntree " + out + "/t3.json\n";
  s += "wait 2.5\ntree " + out + "/t4.json\n";
  s += scriptTap(questionAnswerPoint(1)) + "wait 0.5\n";
  s += scriptRowStroke(kSide, 1, 0, 4);  // no colour chosen yet: ignored
  s += scriptTap(paintButtonPoint(3)) + scriptRowStroke(kSide, 1, 0, 4);
  s += scriptTap(paintButtonPoint(4)) + scriptRowStroke(kSide, 2, 4, 0);
  s += scriptRowStroke(kSide, 0, 1, 1);  // the empty cell: nothing painted, nothing to undo
  s += scriptTap(paintButtonPoint(5)) + scriptColumnStroke(kSide, 0, 3, 4);
  s += scriptTap(paintButtonPoint(13));  // takes back the yellow stroke
  s += scriptTap(paintButtonPoint(12)) + scriptTap(cellPoint(kSide, 1, 2));
  s += scriptTap(finishPoint()) + "wait 1.5\n";
  s += "tree " + out + "/t5.json\nshot " + out + "/result.png\nstore " + out + "/store1.json\nquit\n";
  return s;
}

std::string secondVisit(const std::string& out) {
  std::string s =
      "wait 12\ntap 360 516\nwait 1.5\ntap 140 800\nwait 1.5\ntap 103 880\nwait 0.5\n"
      "tree " +
      out + "/t6.json\nshot " + out +
      "/stages.png\n"
      "tap 103 880\nwait 2.5\n";
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c < kSide;) {
      if (kPicture[r][c] != '#') {
        ++c;
        continue;
      }
      int end = c;
      while (end + 1 < kSide && kPicture[r][end + 1] == '#') ++end;
      s += scriptRowStroke(kSide, r, c, end);
      c = end + 1;
    }
  }
  s += "wait 1.5\nshot " + out + "/result2.png\nstore " + out + "/store2.json\nquit\n";
  return s;
}

int jsonInt(const std::string& json, const std::string& key) {
  const std::regex field("\"" + key + "\":\\s*(-?[0-9]+)");
  std::smatch m;
  return std::regex_search(json, m, field) ? std::stoi(m[1]) : -12345;
}

bool jsonTrue(const std::string& json, const std::string& key) {
  return json.find("\"" + key + "\": true") != std::string::npos ||
         json.find("\"" + key + "\":true") != std::string::npos;
}

TEST(ItemsPaintE2e, TimeAndRandomItemsThenPaintingStoredScoredAndShownAgainAfterARestart) {
  DataDir dir;
  const std::string& out = dir.path();
  seedStore(dir.path(), 500, {2, 5, 8, -1});  // 10 minutes, 15 cells, red-orange-yellow
  const GameRun first = runGame(dir.path(), paintingRun(out));
  ASSERT_EQ(first.exitCode, 0) << first.output;

  // The wrong fill took a minute; the time item brought the clock back to 30:00, not 38:59.
  const std::string t1 = compactTree(out + "/t1.json"), t2 = compactTree(out + "/t2.json");
  EXPECT_TRUE(treeHasText(t1, "28:59") || treeHasText(t1, "29:00")) << "clock before the time item";
  EXPECT_TRUE(treeHasText(t2, "30:00"));
  // The random item was running a third of a second in, then the clear asked the colour question.
  EXPECT_FALSE(treeHasType(compactTree(out + "/t3.json"), "QuestionPopupBox"));
  EXPECT_TRUE(treeHasType(compactTree(out + "/t4.json"), "QuestionPopupBox"));
  const std::string t5 = compactTree(out + "/t5.json");
  EXPECT_TRUE(treeHasType(t5, "ResultPopupBox"));
  EXPECT_TRUE(treeHasType(t5, "ColorDrawBox"));

  // The store: every item used is gone, the clear is recorded, the painting and its bonus kept.
  const std::string store1 = readText(out + "/store1.json");
  for (int k = 0; k < 3; ++k) EXPECT_EQ(jsonInt(store1, "_set_item" + std::to_string(k)), -1) << k;
  EXPECT_EQ(jsonInt(store1, "_gg"), 700);
  EXPECT_EQ(jsonInt(store1, "_wm00gc"), 1);
  EXPECT_EQ(jsonInt(store1, "_wm00ut"), 1);
  EXPECT_EQ(jsonInt(store1, "_wm00ur"), 1);
  EXPECT_TRUE(jsonTrue(store1, "_wm00cu"));
  const int base = 1800 - jsonInt(store1, "_wm00ti") + 200;
  EXPECT_EQ(jsonInt(store1, "_wm00sc"), base + 20);  // red and orange: 10 each
  EXPECT_TRUE(treeHasText(t5, std::to_string(base + 20)));
  const std::regex list("\"_wm00cl\":\\s*\"([0-9 ]+)\"");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(store1, m, list));
  std::istringstream numbers(m[1].str());
  std::vector<int> rgb;
  for (int v; numbers >> v;) rgb.push_back(v);
  ASSERT_EQ(rgb.size(), 1200u);
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c < kSide; ++c) {
      const fw::Color3B want = kPicture[r][c] == '#' ? paintedColor(r, c) : kBlack;
      const int at = 3 * (r * 20 + c);
      EXPECT_TRUE(near(fw::Color3B(rgb[at], rgb[at + 1], rgb[at + 2]), want)) << r << "," << c;
    }
  }
  Shot result(out + "/result.png");
  ASSERT_TRUE(result.loaded());
  expectPaintedPicture(result, kResultPicture, 342, "result");

  // A restart: the stage box shows the painted picture; a second clear's result shows it again.
  const GameRun second = runGame(dir.path(), secondVisit(out));
  ASSERT_EQ(second.exitCode, 0) << second.output;
  Shot stages(out + "/stages.png");
  ASSERT_TRUE(stages.loaded());
  Point box{0, 0};
  for (const Point& corner : drawNodeCorners(compactTree(out + "/t6.json")))
    if (corner.y > box.y) box = corner;  // the stage box's picture sits above every stage button
  expectPaintedPicture(stages, box, 89, "stage box");
  Shot again(out + "/result2.png");
  ASSERT_TRUE(again.loaded());
  expectPaintedPicture(again, kResultPicture, 342, "second result");
  const std::string store2 = readText(out + "/store2.json");
  EXPECT_EQ(jsonInt(store2, "_wm00gc"), 2);
  EXPECT_TRUE(jsonTrue(store2, "_wm00cu"));
}

}  // namespace
