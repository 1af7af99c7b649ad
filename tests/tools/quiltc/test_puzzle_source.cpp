// Parsing puzzle sources and the rules build enforces, each refusal naming its file and line.
#include <gtest/gtest.h>

#include <memory>

#include "catalogue/quilt_data.h"
#include "compile_sources.h"

namespace {

const char kWorld[] = R"(# a comment
world
order: 0
new: 1
name.en: Garden
name.ko: 정원
name.ja: 庭
theme: flowers

stage
order: 1
name.en: Heart
name.ko: 하트
name.ja: ハート
.#.#.
#####
#####
.###.
..#..

stage
order: 0
new: 1
name.en: Cross
name.ko: 십자
name.ja: 十字
# a comment between the names and the grid
..#..
..#..
#####
..#..
..#..
)";

// Tile k of the fixture big world: full-width bars at rows k % 20 and (k + 10) % 20 and a column at
// k % 20 (58 cells, one group per tile, solved by line logic).
std::string crossTile(int k) {
  std::string rows;
  for (int r = 0; r < 20; ++r) {
    std::string row(20, '.');
    if (r == k % 20 || r == (k + 10) % 20) row = std::string(20, '#');
    row[k % 20] = '#';
    rows += row + "\n";
  }
  return rows;
}

// A lone dot every third cell both ways: 49 specks a tile, still solved by line logic.
std::string dottedTile(int) {
  std::string rows;
  for (int r = 0; r < 20; ++r) {
    std::string row(20, '.');
    for (int c = 1; r % 3 == 1 && c < 20; c += 3) row[c] = '#';
    rows += row + "\n";
  }
  return rows;
}

// One bar at row 5 and a cell below it: 21 cells, about 5 % of the tile.
std::string thinTile(int) {
  std::string rows;
  for (int r = 0; r < 20; ++r)
    rows += (r == 5   ? std::string(20, '#')
             : r == 6 ? "#" + std::string(19, '.')
                      : std::string(20, '.')) +
            "\n";
  return rows;
}

std::string bigWorldText(std::string (*tile)(int) = crossTile, int thinAt = -1) {
  std::string text = "bigworld\norder: 0\nname.en: Big\nname.ko: 큰\nname.ja: 大\n";
  for (int k = 0; k < 25; ++k) {
    text += "stage\nname.en: P" + std::to_string(k) + "\nname.ko: 조각\nname.ja: 欠片\n";
    text += k == thinAt ? thinTile(k) : tile(k);
  }
  return text;
}

// A 15 x 15 block of the given width at the left edge (solved by its columns).
std::string blockRows(int side, int width) {
  std::string rows;
  for (int r = 0; r < side; ++r)
    rows += std::string(width, '#') + std::string(side - width, '.') + (r + 1 < side ? "\n" : "");
  return rows;
}

std::string twelveRows() {
  std::string rows;
  for (int r = 0; r < 12; ++r) rows += std::string(12, '#') + (r < 11 ? "\n" : "");
  return rows;
}

struct Compiled {
  std::vector<quiltc::Diagnostic> diagnostics;
  std::unique_ptr<QuiltData> data = std::make_unique<QuiltData>();
  bool ok = false;
};

Compiled compile(const std::vector<std::pair<std::string, std::string>>& files) {
  Compiled result;
  std::vector<quiltc::SourceRecord> records;
  for (const auto& [name, text] : files) {
    records.emplace_back();
    quiltc::parseSource(name, text, &records.back(), &result.diagnostics);
  }
  const size_t parsed = result.diagnostics.size();
  result.ok = quiltc::compileSources(records, result.data.get(), &result.diagnostics) && parsed == 0;
  return result;
}

TEST(PuzzleSource, CompilesWorldsAndBigWorldsIntoTheCatalogue) {
  const Compiled c = compile({{"w.quilt", kWorld}, {"b.quilt", bigWorldText()}});
  ASSERT_TRUE(c.ok) << (c.diagnostics.empty() ? "" : c.diagnostics[0].text());
  ASSERT_EQ(c.data->getWorldCount(), 1u);
  const QuiltWorld& world = *c.data->getWorld(0);
  EXPECT_STREQ(world.getName(LANG_TYPE_KOREAN), L"정원");
  EXPECT_TRUE(c.data->getWorldNew(0));
  ASSERT_EQ(world.getStageCount(), 2u);
  EXPECT_EQ(world.getStageOrder(0), 1);
  EXPECT_TRUE(world.getStageNew(1));
  EXPECT_STREQ(world.getStage(0)->getName(LANG_TYPE_JAPANESE), L"ハート");
  EXPECT_EQ(world.getStage(0)->getTotalEnabledCellCount(), 16);
  EXPECT_TRUE(world.getStage(1)->getCellEnabled(2, 0));
  ASSERT_EQ(c.data->getBigWorldCount(), 1u);
  EXPECT_EQ(c.data->getBigWorld(0)->getStageCount(), 25u);
  EXPECT_EQ(c.data->getBigWorld(0)->getStage(24)->getCellType(), 20);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct Refusal {
  const char* what;
  std::string text;
  int line;
  const char* message;  // a part of the diagnostic
};

class BuildRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(BuildRefuses, NamingFileAndLine) {
  const Refusal& r = GetParam();
  const Compiled c = compile({{"w.quilt", r.text}});
  EXPECT_FALSE(c.ok);
  bool found = false;
  for (const quiltc::Diagnostic& d : c.diagnostics) {
    found =
        found || (d.file == "w.quilt" && d.line == r.line && d.message.find(r.message) != std::string::npos);
  }
  EXPECT_TRUE(found) << r.what << ": got " << (c.diagnostics.empty() ? "nothing" : c.diagnostics[0].text());
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BuildRefuses,
    ::testing::Values(
        Refusal{"missing Korean stage name", replaced(kWorld, "name.ko: 하트\n", ""), 10, "no Korean name"},
        Refusal{"empty Japanese world name", replaced(kWorld, "name.ja: 庭", "name.ja:"), 7,
                "no Japanese name"},
        Refusal{"duplicate stage order",
                replaced(kWorld, "order: 0\nnew: 1\nname.en: Cross", "order: 1\nnew: 1\nname.en: Cross"), 22,
                "repeats line 11"},
        Refusal{"stage order beyond the count",
                replaced(kWorld, "order: 1\nname.en: Heart", "order: 2\nname.en: Heart"), 11,
                "not below the stage count"},
        Refusal{"missing stage order", replaced(kWorld, "order: 1\nname.en: Heart", "name.en: Heart"), 10,
                "no 'order'"},
        Refusal{"short grid row", replaced(kWorld, ".###.\n..#..\n\nstage", ".###\n..#..\n\nstage"), 18,
                "row 4 has 4"},
        Refusal{"grid of four rows",
                replaced(kWorld, "#####\n.###.\n..#..\n\nstage", "#####\n.###.\n\nstage"), 15,
                "the grid has 4 rows"},
        Refusal{"side 12", replaced(kWorld, ".#.#.\n#####\n#####\n.###.\n..#..", twelveRows()), 15,
                "the grid has 12 rows"},
        Refusal{"key after the grid", replaced(kWorld, "..#..\n\nstage\norder: 0", "..#..\n\norder: 0"), 21,
                "after the grid"},
        Refusal{"unknown key", replaced(kWorld, "theme: flowers", "colour: red"), 8, "unknown key 'colour'"},
        Refusal{"key given twice",
                replaced(kWorld, "new: 1\nname.en: Garden", "new: 1\nnew: 0\nname.en: Garden"), 5,
                "given twice"},
        Refusal{"new flag not 0 or 1", replaced(kWorld, "new: 1\nname.en: Garden", "new: 2\nname.en: Garden"),
                4, "0 or 1"},
        Refusal{"no picture cell",
                replaced(kWorld, ".#.#.\n#####\n#####\n.###.\n..#..", ".....\n.....\n.....\n.....\n....."),
                10, "no picture cell"},
        Refusal{"needs guessing",
                replaced(kWorld, ".#.#.\n#####\n#####\n.###.\n..#..", "#....\n#...#\n...##\n..###\n.#..."),
                10, "needs guessing"},
        Refusal{"several solutions",
                replaced(kWorld, ".#.#.\n#####\n#####\n.###.\n..#..", "#....\n.#...\n.....\n.....\n....."),
                10, "several solutions"},
        Refusal{"name of 256 bytes", replaced(kWorld, "name.en: Heart", "name.en: " + std::string(256, 'h')),
                12, "255"},
        Refusal{"name not UTF-8", replaced(kWorld, "name.en: Heart", "name.en: Caf\xE9"), 12, "UTF-8"},
        Refusal{"not a world", replaced(kWorld, "world\n", "planet\n"), 2, "'world' or 'bigworld'"},
        Refusal{"NUL byte in a name", replaced(kWorld, "name.en: Heart", std::string("name.en: He\0art", 15)),
                12, "NUL byte (byte 12)"},
        // A mistyped row that starts with '#' is refused on its own line, not read as a comment.
        Refusal{"grid row with a stray space", replaced(kWorld, "#####\n#####\n.###.", "#####\n## ##\n.###."),
                17, "grid row 3 holds byte 0x20 at cell 3"},
        Refusal{"grid row with a letter", replaced(kWorld, "..#..\n\nstage", "..#x.\n\nstage"), 19,
                "grid row 5 holds 'x' at cell 4"},
        Refusal{"big world stage with an order",
                replaced(bigWorldText(), "name.en: P3\n", "name.en: P3\norder: 3\n"), 80,
                "no order or new flag"},
        Refusal{"big world of 24 stages", bigWorldText().substr(0, bigWorldText().rfind("stage\n")), 1,
                "exactly 25"},
        Refusal{"15 x 15 picture ten columns wide",
                replaced(kWorld, ".#.#.\n#####\n#####\n.###.\n..#..", blockRows(15, 10)), 10,
                "spans 10 of 15 columns; it must span at least 11"},
        Refusal{"big picture of specks", bigWorldText(dottedTile), 1, "1225 specks"},
        Refusal{"big world tile under a tenth filled", bigWorldText(crossTile, 3), 6 + 3 * 24,
                "holds 21 picture cells (5 %)"}));

TEST(PuzzleSource, AByteOrderMarkIsNotPartOfTheFirstLine) {
  EXPECT_TRUE(compile({{"w.quilt", "\xEF\xBB\xBF" + replaced(kWorld, "# a comment\n", "")}}).ok);
  const Compiled c = compile({{"w.quilt", "\xEF\xBB\xBFplanet\n"}});
  ASSERT_FALSE(c.diagnostics.empty());
  EXPECT_EQ(c.diagnostics[0].text(), "w.quilt:1: the first line must be 'world' or 'bigworld', not 'planet'");
}

TEST(PuzzleSource, SeveralSolutionsShowWhereLineLogicStallsAndAnotherPicture) {
  const Compiled c = compile({{"w.quilt", replaced(kWorld, ".#.#.\n#####\n#####\n.###.\n..#..",
                                                   "#....\n.#...\n.....\n.....\n.....")}});
  ASSERT_FALSE(c.diagnostics.empty());
  EXPECT_EQ(
      c.diagnostics[0].text(),
      "w.quilt:10: not solvable by line logic alone: several solutions\n"
      "  line logic stalls with 4 of 25 cells unknown ('?'):\n"
      "    ??...\n    ??...\n    .....\n    .....\n    .....\n"
      "  another picture with the same clues, 4 cells away ('+' filled only there, '-' empty only there):\n"
      "    -+...\n    +-...\n    .....\n    .....\n    .....");
}

TEST(PuzzleSource, EightRunsAreReportedOnTheirRow) {
  // Row 3 of the cross becomes #.#.#.#.#.#.#.#.#.#. on a 20 x 20 grid: ten runs.
  std::string text =
      "world\norder: 0\nname.en: A\nname.ko: 가\nname.ja: あ\nstage\norder: 0\n"
      "name.en: S\nname.ko: 가\nname.ja: あ\n";
  for (int r = 0; r < 20; ++r)
    text += (r == 2 ? std::string("#.#.#.#.#.#.#.#.#.#.") : std::string(20, '#')) + "\n";
  const Compiled c = compile({{"w.quilt", text}});
  EXPECT_FALSE(c.ok);
  ASSERT_FALSE(c.diagnostics.empty());
  EXPECT_EQ(c.diagnostics[0].line, 13);
  EXPECT_NE(c.diagnostics[0].message.find("row 3 has 10 runs"), std::string::npos) << c.diagnostics[0].text();
}

TEST(PuzzleSource, WorldOrdersAcrossFiles) {
  const Compiled same = compile({{"a.quilt", kWorld}, {"b.quilt", kWorld}});
  EXPECT_FALSE(same.ok);
  bool repeated = false;
  for (const auto& d : same.diagnostics)
    repeated =
        repeated || (d.file == "b.quilt" && d.line == 3 && d.message.find("a.quilt") != std::string::npos);
  EXPECT_TRUE(repeated);
  const Compiled shifted = compile({{"a.quilt", kWorld},
                                    {"b.quilt", replaced(kWorld, "order: 0\nnew: 1\nname.en: Garden",
                                                         "order: 1\nnew: 1\nname.en: Garden")}});
  EXPECT_TRUE(shifted.ok);
  const Compiled gap = compile({{"a.quilt", replaced(kWorld, "order: 0\nnew: 1\nname.en: Garden",
                                                     "order: 5\nnew: 1\nname.en: Garden")}});
  EXPECT_FALSE(gap.ok);
}

}  // namespace
