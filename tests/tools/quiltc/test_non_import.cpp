// Clue files (*.non) read, judged by line logic and written as stage sources the compiler takes.
#include <gtest/gtest.h>

#include <memory>

#include "catalogue/quilt_data.h"
#include "compile_sources.h"
#include "non_import.h"

namespace {

// The heart of the other fixtures, with its goal and the properties of a collection.
const char kHeart[] = R"(catalogue "sample 7"
title "Coeur &amp; &#xE2;me"
by "A. Author"
copyright "&#169; 2026 A. Author"
license CC-BY-4.0
width 5
height 5

rows
1,1
5
5
3
1

columns
2
4
4
4
2
goal "0101011111111110111000100"
)";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Import as the command does; the stage text or "" with the reason in error.
std::string import(const std::string& text, std::string* error) {
  quiltc::NonPuzzle puzzle;
  std::string stage;
  if (!quiltc::parseNon(text, &puzzle, error) || !quiltc::nonToStage(puzzle, "fallback", &stage, error))
    return "";
  return stage;
}

TEST(NonImport, WritesAStageThatCompilesWithItsCredits) {
  std::string error;
  const std::string stage = import(kHeart, &error);
  ASSERT_FALSE(stage.empty()) << error;
  EXPECT_NE(stage.find("name.en: Coeur & \xC3\xA2me\nname.ko: Coeur & \xC3\xA2me\n"), std::string::npos)
      << stage;
  EXPECT_NE(stage.find("author: A. Author\ncopyright: \xC2\xA9 2026 A. Author\nlicence: CC-BY-4.0\n"),
            std::string::npos)
      << stage;
  EXPECT_NE(stage.find(".#.#.\n#####\n#####\n.###.\n..#..\n"), std::string::npos) << stage;

  std::vector<quiltc::SourceRecord> records(1);
  std::vector<quiltc::Diagnostic> diagnostics;
  quiltc::parseSource("w.quilt", "world\norder: 0\nname.en: W\nname.ko: W\nname.ja: W\n" + stage, &records[0],
                      &diagnostics);
  auto data = std::make_unique<QuiltData>();
  EXPECT_TRUE(quiltc::compileSources(records, data.get(), &diagnostics))
      << (diagnostics.empty() ? "" : diagnostics[0].text());
  // The credits go into the catalogue with the stage.
  EXPECT_STREQ(data->getWorld(0)->getStage(0)->getCreditsUtf8(),
               "author: A. Author\ncopyright: \xC2\xA9 2026 A. Author\nlicence: CC-BY-4.0");
}

TEST(NonImport, CluesAloneAndTheFileNameForATitle) {
  std::string error;
  const std::string text =
      replaced(replaced(kHeart, "goal \"0101011111111110111000100\"\n", ""), "title", "note");
  const std::string stage = import(text, &error);
  ASSERT_FALSE(stage.empty()) << error;
  EXPECT_NE(stage.find("name.en: fallback\n"), std::string::npos) << stage;
  EXPECT_NE(stage.find(".#.#.\n#####\n#####\n.###.\n..#..\n"), std::string::npos);
}

struct ImportRefusal {
  const char* what;
  std::string text;
  const char* message;  // a part of the reason
};

class NonImportRefuses : public ::testing::TestWithParam<ImportRefusal> {};

TEST_P(NonImportRefuses, WithItsReason) {
  const ImportRefusal& r = GetParam();
  std::string error;
  EXPECT_EQ(import(r.text, &error), "") << r.what;
  EXPECT_NE(error.find(r.message), std::string::npos) << r.what << ": " << error;
}

// Two diagonal cells: the clues fit the other diagonal as well.
const char kTwoPictures[] = "width 5\nheight 5\nrows\n1\n1\n0\n0\n0\ncolumns\n1\n1\n0\n0\n0\n";
const char kNeedsGuessing[] =
    "width 5\nheight 5\nrows\n1\n1,1\n2\n3\n1\ncolumns\n2\n1\n1\n2\n3\ngoal 1000010001000110011101000\n";

INSTANTIATE_TEST_SUITE_P(
    Files, NonImportRefuses,
    ::testing::Values(
        ImportRefusal{"several solutions", kTwoPictures,
                      "several solutions\n  line logic stalls with 4 of 25 cells unknown"},
        ImportRefusal{"several solutions, the second drawn", kTwoPictures,
                      "another picture with the same clues"},
        ImportRefusal{"needs guessing", kNeedsGuessing, "unique but needs guessing"},
        ImportRefusal{"a goal the clues do not describe", replaced(kHeart, "goal \"01010", "goal \"11010"),
                      "the goal does not meet the rule of row 1"},
        ImportRefusal{"a goal of the wrong length", replaced(kHeart, "goal \"01010", "goal \"0101"),
                      "the goal has 24 cells, the grid 25"},
        ImportRefusal{"not square", replaced(kHeart, "height 5", "height 6"), "rows: 5 rules for 6 lines"},
        ImportRefusal{"a size the game has no grid for",
                      "width 4\nheight 4\nrows\n4\n4\n4\n4\ncolumns\n4\n4\n4\n4\n", "the puzzle is 4 x 4"},
        ImportRefusal{"an empty row left blank", replaced(kHeart, "rows\n1,1\n", "rows\n\n"),
                      "rows: 4 rules for 5 lines (an empty line is written 0)"},
        ImportRefusal{"colour rules", replaced(kHeart, "rows\n1,1", "rows\n1a,1b"),
                      "line 10: '1a,1b' is not a rule"},
        ImportRefusal{"a rule longer than its line", replaced(kHeart, "rows\n1,1", "rows\n3,3"),
                      "row 1: the rule needs 7 cells of 5"},
        ImportRefusal{"rules before the size", replaced(kHeart, "width 5\nheight 5\n", ""),
                      "rows before the size is known"},
        ImportRefusal{"a NUL byte", std::string("width 5\0", 8), "NUL byte"}));

}  // namespace
