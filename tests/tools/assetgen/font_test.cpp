// The game font opens and has a glyph for every character the game shows: samples of each script,
// every text of src/texts and every character beyond ASCII in the game's sources and puzzles.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "asset_files.h"
#include "scan_text.h"
#include "support/text_literals.h"

namespace {

class FontTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    font_ = TTF_OpenFont(QUILTOPIA_ASSET_DIR "/fonts/GodoB.ttf", 30);
  }
  static void TearDownTestSuite() {
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
  }
  static std::string describe(const std::u32string& missing) {
    std::string out;
    for (char32_t c : missing) out += assetgen_test::toUtf8(c) + " ";
    return out;
  }
  static TTF_Font* font_;
};
TTF_Font* FontTest::font_ = nullptr;

}  // namespace

TEST_F(FontTest, OpensAndCoversEveryScript) {
  ASSERT_NE(font_, nullptr) << TTF_GetError();
  const char* samples[] = {"Quiltopia 0123456789 !?%:/()'", "Ünïcödé ©",        "게임시작 튜토리얼 확인 힣",
                           "スタート いいえ ゃ ー",         "完成 効果音 業績", "（！）～、。「」"};
  for (const char* s : samples) EXPECT_EQ(assetgen_test::missingGlyphs(font_, s), U"") << s;
  // A subset really is a subset: a kanji no text uses is not in it.
  EXPECT_FALSE(TTF_GlyphIsProvided32(font_, 0x9F98)) << "U+9F98 should have been left out";
}

// Every code point of the everyday sets the build lists for the font has a glyph: the CJK face's
// own, or one font_fill.py drew from the Latin font (most of Latin Extended-A). The one exception is
// U+2252 (of JIS X 0208), which neither font has; quiltc refuses names with it, since it reads the
// same font. The rest of the kept blocks may hold unassigned points.
TEST_F(FontTest, CoversTheEverydaySetsOfTheThreeLanguages) {
  ASSERT_NE(font_, nullptr);
  std::ifstream list(ASSETGEN_FONT_COVERAGE);
  ASSERT_TRUE(list) << ASSETGEN_FONT_COVERAGE;
  std::map<std::string, int> listed;
  std::u32string lacking;
  for (std::string line; std::getline(list, line);) {
    if (line.rfind("U+", 0) != 0) continue;
    const auto c = static_cast<Uint32>(std::stoul(line.substr(2), nullptr, 16));
    const std::string set = line.substr(line.find("# ") + 2);
    listed[set] += 1;
    if (set != "block" && !TTF_GlyphIsProvided32(font_, c)) lacking.push_back(c);
  }
  EXPECT_EQ(listed["ascii"], 95);
  EXPECT_EQ(listed["latin-1"], 96);
  EXPECT_EQ(listed["latin-ext-a"], 128);
  // JIS X 0208 has 6879 characters; the few that are also Latin-1 are counted there.
  EXPECT_GT(listed["jis-x-0208"], 6850);
  EXPECT_EQ(listed["ks-x-1001"], 2350);
  EXPECT_EQ(lacking, U"\u2252") << "lacking: " << describe(lacking);
  // The punctuation of the blocks the CJK face lacks and the Latin font has, and samples.
  for (const char* s : {"猫の国 北", "똠방각하", "Ωμεγα Жук", "ĀāŌōŪū Œœ", "Łódź Nagy Ő ąęśćżń ğış ŘůŤ ĳ ŉ ſ",
                        "\u2017\u201B\u201F\u2023\u2024"})
    EXPECT_EQ(assetgen_test::missingGlyphs(font_, s), U"") << s;
}

// A letter drawn from the Latin font sits like the CJK face's own: same baseline, and the same cap or
// x height as its base letter where no accent rises above it (the outlines are scaled to match; at
// 100 pixels an unscaled Latin letter would be 3 pixels short). Advances are alike too.
TEST(AddedLetters, MatchTheBaselineAndSizeOfTheFacesOwn) {
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont(QUILTOPIA_ASSET_DIR "/fonts/GodoB.ttf", 100);
  ASSERT_NE(font, nullptr) << TTF_GetError();
  struct Case {
    Uint16 own, added;
    bool sameBottom, sameTop;
  };
  const Case cases[] = {{'L', 0x141, true, true},  {'E', 0x118, false, true}, {'t', 0x165, true, false},
                        {'e', 0x119, false, true}, {'O', 0x150, true, false}, {'z', 0x17A, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(assetgen_test::toUtf8(c.added));
    int ownMinY = 0, ownMaxY = 0, ownAdvance = 0, addedMinY = 0, addedMaxY = 0, addedAdvance = 0, unused = 0;
    ASSERT_EQ(TTF_GlyphMetrics(font, c.own, &unused, &unused, &ownMinY, &ownMaxY, &ownAdvance), 0);
    ASSERT_EQ(TTF_GlyphMetrics(font, c.added, &unused, &unused, &addedMinY, &addedMaxY, &addedAdvance), 0);
    if (c.sameBottom)
      EXPECT_NEAR(addedMinY, ownMinY, 1);
    else
      EXPECT_LT(addedMinY, ownMinY - 10);  // the ogonek hangs below
    if (c.sameTop)
      EXPECT_NEAR(addedMaxY, ownMaxY, 1);
    else
      EXPECT_GT(addedMaxY, ownMaxY);  // an accent rises above
    EXPECT_NEAR(addedAdvance, ownAdvance, ownAdvance / 8);
  }
  TTF_CloseFont(font);
  TTF_Quit();
}

TEST_F(FontTest, HasEveryCharacterOfEveryPlayerText) {
  ASSERT_NE(font_, nullptr);
  const std::vector<fwtest::TextLiteral> texts = fwtest::textLiterals(QUILTOPIA_TEXTS_DIR);
  ASSERT_GT(texts.size(), 100u) << "the texts of " QUILTOPIA_TEXTS_DIR " were not found";
  for (const fwtest::TextLiteral& text : texts) {
    std::u32string missing = assetgen_test::missingGlyphs(font_, text.text);
    EXPECT_TRUE(missing.empty()) << text.file << ":" << text.line << " \"" << text.text
                                 << "\" lacks glyphs for: " << describe(missing);
  }
}

TEST_F(FontTest, HasEveryCharacterOfTheGameSources) {
  ASSERT_NE(font_, nullptr);
  std::set<char32_t> used =
      assetgen::scanTextSources({QUILTOPIA_SOURCE_DIR "/src", QUILTOPIA_SOURCE_DIR "/content/puzzles"});
  std::u32string missing;
  for (char32_t c : used)
    if (!TTF_GlyphIsProvided32(font_, static_cast<Uint32>(c))) missing.push_back(c);
  EXPECT_TRUE(missing.empty()) << "the sources use characters the font cannot show: " << describe(missing);
}

TEST(GlyphCheck, ReportsEachMissingCharacterOnceAndSkipsLineBreaks) {
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont(QUILTOPIA_ASSET_DIR "/fonts/GodoB.ttf", 20);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(assetgen_test::missingGlyphs(font, "OK\nYES"), U"");
  EXPECT_EQ(assetgen_test::missingGlyphs(font, "a\U0001F600b\U0001F600"), U"\U0001F600");
  EXPECT_EQ(assetgen_test::missingGlyphs(font, std::string("bad \xff utf8")), U"\uFFFD");
  TTF_CloseFont(font);
  TTF_Quit();
}
