// The player's texts have one home, src/texts: no text constant is written anywhere else in src/
// (the font subset is cut from the home, so a text elsewhere could miss its glyphs), and the
// reader the font and text checks go through finds each text of a header exactly as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/temp_dir.h"
#include "support/text_literals.h"

namespace {

namespace fs = std::filesystem;

TEST(TextsHome, NoTextConstantLivesOutsideIt) {
  const fs::path src = QUILTOPIA_SOURCE_DIR "/src";
  const std::regex definition(R"(LocalText\s+k[A-Z]\w*\s*(\[[^\]]*\]\s*)?[={])");
  std::vector<std::string> strays;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    const fs::path relative = fs::relative(entry.path(), src);
    if (*relative.begin() == "texts") continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string source = fwtest::readFile(entry.path().string());
    for (std::sregex_iterator it(source.begin(), source.end(), definition), end; it != end; ++it)
      strays.push_back(relative.string() + ": " + it->str());
  }
  EXPECT_TRUE(strays.empty()) << "move these texts to src/texts: " << testing::PrintToString(strays);
}

TEST(TextsHome, ReaderTakesEachLiteralAsWrittenAndSkipsTheRest) {
  fwtest::TempDir dir("texts");
  ASSERT_TRUE(fwtest::writeFile(dir.file("b_texts.h"),
                                "// A \"commented\" word\n"
                                "#include \"texts/local_text.h\"\n"
                                "/* \"block\"\n comment */ inline constexpr char kQuote = '\"';\n"
                                "inline constexpr const char* kLines = \"one\\ntwo \\\"quoted\\\" \\\\\";\n"
                                "  {\"完成!\",\n   \"게임\"};\n"));
  ASSERT_TRUE(fwtest::writeFile(dir.file("a_texts.h"), "\"first\"\n"));
  ASSERT_TRUE(fwtest::writeFile(dir.file("notes.txt"), "\"not a header\"\n"));

  const std::vector<fwtest::TextLiteral> texts = fwtest::textLiterals(dir.path());
  std::vector<std::string> got;
  for (const fwtest::TextLiteral& t : texts)
    got.push_back(t.file + ":" + std::to_string(t.line) + " " + t.text);
  EXPECT_EQ(got, (std::vector<std::string>{"a_texts.h:1 first", "b_texts.h:5 one\ntwo \"quoted\" \\",
                                           "b_texts.h:6 完成!", "b_texts.h:7 게임"}));
}

TEST(TextsHome, HoldsTheGameTexts) {
  std::vector<std::string> home;
  for (const fwtest::TextLiteral& t : fwtest::textLiterals(QUILTOPIA_SOURCE_DIR "/src/texts"))
    if (t.file == "home_texts.h") home.push_back(t.text);
  EXPECT_NE(std::find(home.begin(), home.end(), "게임시작"), home.end());
  EXPECT_NE(std::find(home.begin(), home.end(), "Are you sure you want to quit the game?"), home.end());
}

}  // namespace
