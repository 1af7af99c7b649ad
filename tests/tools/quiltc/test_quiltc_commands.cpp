// quiltc's commands end to end on files: build a folder, then check, dump, solve and draw it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "catalogue/grd_writer.h"
#include "catalogue/quilt_data.h"
#include "commands.h"

namespace {

namespace fs = std::filesystem;

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

const char kSource[] = R"(world
order: 0
name.en: Shapes "one"
name.ko: 도형
name.ja: 図形
stage
order: 0
new: 1
name.en: Heart
name.ko: 하트
name.ja: ハート
.#.#.
#####
#####
.###.
..#..
)";

class QuiltcCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(QUILTOPIA_BINARY_DIR) / "test-quiltc" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir / "src");
  }

  void writeSource(const std::string& name, const std::string& text) {
    std::ofstream(dir / "src" / name) << text;
  }

  // Runs a command with its output captured; returns the exit code.
  template <typename Command>
  int run(Command command) {
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    const int code = command(out, err);
    stdoutText = slurp(out);
    stderrText = slurp(err);
    return code;
  }

  static std::string slurp(FILE* file) {
    std::string text;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    return text;
  }

  std::string grd() const { return (dir / "quilt2.grd").string(); }

  fs::path dir;
  std::string stdoutText, stderrText;
};

TEST_F(QuiltcCommands, BuildThenCheckDumpSolveAndSheet) {
  writeSource("w00.quilt", kSource);
  ASSERT_EQ(
      run([&](FILE* o, FILE* e) { return quiltc::buildCommand((dir / "src").string(), grd(), "", o, e); }), 0)
      << stderrText;
  EXPECT_EQ(run([&](FILE* o, FILE* e) { return quiltc::checkCommand(grd(), "", o, e); }), 0);
  EXPECT_TRUE(endsWith(stdoutText, "\nok: 1 worlds (1 stages), 0 big worlds (0 stages)\n")) << stdoutText;
  // The climb figures are a report: a missed target leaves the check passing.
  EXPECT_NE(stdoutText.find("climb MISSED: at least 40 stages need more than overlap: 0 stages"),
            std::string::npos);

  ASSERT_EQ(run([&](FILE* o, FILE* e) { return quiltc::dumpCommand(grd(), o, e); }), 0);
  EXPECT_NE(stdoutText.find(R"("en": "Shapes \"one\"")"), std::string::npos) << stdoutText;
  EXPECT_NE(stdoutText.find(R"("ko": "하트")"), std::string::npos);
  EXPECT_NE(stdoutText.find(R"("order": 0, "new": true)"), std::string::npos);
  EXPECT_NE(stdoutText.find("\".###.\""), std::string::npos);

  EXPECT_EQ(run([&](FILE* o, FILE* e) { return quiltc::solveCommand(grd(), false, o, e); }), 0);
  EXPECT_NE(stdoutText.find("world 0 stage 0 (order 0) 5x5 \"Heart\": unique by line logic"),
            std::string::npos)
      << stdoutText;
  EXPECT_NE(stdoutText.find("stages: 1; unique by line logic: 1"), std::string::npos);

  const std::string png = (dir / "sheet.png").string();
  ASSERT_EQ(run([&](FILE* o, FILE* e) { return quiltc::sheetCommand(grd(), png, o, e); }), 0) << stderrText;
  std::ifstream in(png, std::ios::binary);
  const std::string head((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(head.substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// The everyday sets of the three languages pass, Latin Extended-A included (the letters the CJK face
// lacks are added to the game font from a Latin one); what the game font has no glyph for is refused
// by build (naming file and line) and by check (naming the record).
TEST_F(QuiltcCommands, NamesAreCheckedAgainstTheGameFont) {
  for (const char* drawable : {"猫の国 北 고양이 똠 Ωμεγα? Жук Café ÿ Āō", "Łódź Nagy Ő"}) {
    writeSource("w00.quilt", std::string(kSource).replace(std::string(kSource).find("Heart"), 5, drawable));
    ASSERT_EQ(run([&](FILE* o, FILE* e) {
                return quiltc::buildCommand((dir / "src").string(), grd(), QUILTC_TEST_FONT, o, e);
              }),
              0)
        << drawable << ": " << stderrText;
    EXPECT_EQ(run([&](FILE* o, FILE* e) { return quiltc::checkCommand(grd(), QUILTC_TEST_FONT, o, e); }), 0)
        << drawable << ": " << stdoutText;
  }

  // U+2252 is of JIS X 0208, but neither the CJK face nor the Latin font has it.
  const std::pair<const char*, const char*> refused[] = {{"Smile \U0001F600", "'\U0001F600' (U+1F600)"},
                                                         {"≒ 龘", "'≒' (U+2252), '龘' (U+9F98)"},
                                                         {"Tab\tname", "U+0009"}};
  for (const auto& [name, characters] : refused) {
    writeSource("w00.quilt", std::string(kSource).replace(std::string(kSource).find("Heart"), 5, name));
    EXPECT_EQ(run([&](FILE* o, FILE* e) {
                return quiltc::buildCommand((dir / "src").string(), grd(), QUILTC_TEST_FONT, o, e);
              }),
              1);
    EXPECT_NE(stderrText.find("w00.quilt:9: name.en holds " + std::string(characters) +
                              ", which the game font cannot draw"),
              std::string::npos)
        << stderrText;
  }
  // A catalogue made without the check is refused by check.
  ASSERT_EQ(
      run([&](FILE* o, FILE* e) { return quiltc::buildCommand((dir / "src").string(), grd(), "", o, e); }),
      0);
  EXPECT_EQ(run([&](FILE* o, FILE* e) { return quiltc::checkCommand(grd(), QUILTC_TEST_FONT, o, e); }), 1);
  EXPECT_NE(stdoutText.find("world 0 stage 0 name.en holds U+0009, which the game font cannot draw"),
            std::string::npos)
      << stdoutText;
  EXPECT_EQ(run([&](FILE* o, FILE* e) { return quiltc::checkCommand(grd(), "/no/such/font.ttf", o, e); }), 1);
  EXPECT_NE(stderrText.find("cannot open the font /no/such/font.ttf"), std::string::npos);
}

TEST_F(QuiltcCommands, EmptyFolderBuildsAnEmptyCatalogue) {
  ASSERT_EQ(
      run([&](FILE* o, FILE* e) { return quiltc::buildCommand((dir / "src").string(), grd(), "", o, e); }),
      0);
  EXPECT_EQ(run([&](FILE* o, FILE* e) { return quiltc::checkCommand(grd(), "", o, e); }), 0);
  EXPECT_TRUE(endsWith(stdoutText, "\nok: 0 worlds (0 stages), 0 big worlds (0 stages)\n")) << stdoutText;
}

TEST_F(QuiltcCommands, RefusedBuildLeavesThePreviousFile) {
  writeSource("w00.quilt", kSource);
  ASSERT_EQ(
      run([&](FILE* o, FILE* e) { return quiltc::buildCommand((dir / "src").string(), grd(), "", o, e); }),
      0);
  const auto before = fs::file_size(grd());
  writeSource("w01.quilt", kSource);  // a second world with the same order
  EXPECT_EQ(
      run([&](FILE* o, FILE* e) { return quiltc::buildCommand((dir / "src").string(), grd(), "", o, e); }),
      1);
  EXPECT_NE(stderrText.find("w01.quilt:2: world order 0 is also used by"), std::string::npos) << stderrText;
  EXPECT_EQ(fs::file_size(grd()), before);
}

// A catalogue the game loads but whose pictures break the rules: a 15 x 15 picture ten columns wide
// and a big picture of lone dots.
TEST_F(QuiltcCommands, CheckReportsBrokenPictureRules) {
  auto data = std::make_unique<QuiltData>();
  data->init();
  data->setWorldCount(1);
  data->setWorldOrder(0, 0);
  QuiltStage& narrow = *data->getWorld(0)->getStage(0);
  narrow.setName(LANG_TYPE_ENGLISH, L"Narrow");
  narrow.setCellType(static_cast<_e_cellType>(15));
  for (int r = 0; r < 15; ++r) {
    for (int c = 0; c < 10; ++c) narrow.setCellEnabled(r, c, true);
  }
  data->getWorld(0)->setStageOrder(0, 0);
  data->setBigWorldCount(1);
  data->setBigWorldOrder(0, 0);
  QuiltBigWorld& dots = *data->getBigWorld(0);
  dots.setName(LANG_TYPE_ENGLISH, L"Dots");
  for (unsigned k = 0; k < 25; ++k) {
    for (int r = 1; r < 20; r += 3) {
      for (int c = 1; c < 20; c += 3) dots.getStage(k)->setCellEnabled(r, c, true);
    }
  }
  std::vector<unsigned char> bytes;
  std::string error;
  ASSERT_TRUE(grd::writeCatalogue(*data, &bytes, &error)) << error;
  std::ofstream(grd(), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

  EXPECT_EQ(run([&](FILE* o, FILE* e) { return quiltc::checkCommand(grd(), "", o, e); }), 1);
  for (const char* expected :
       {"world 0 stage 0 (order 0) \"Narrow\": the picture spans 10 of 15 columns; it must span at least "
        "11\n",
        "big world 0 \"Dots\": 1225 specks, 0 dashes, tiles 12 % to 12 % filled\n",
        "big world 0: 1225 specks (groups of at most 6 cells); at most 15 are allowed\n",
        "2 rule(s) broken: 1 worlds (1 stages), 1 big worlds (25 stages)\n"}) {
    EXPECT_NE(stdoutText.find(expected), std::string::npos) << expected << " in\n" << stdoutText;
  }
}

TEST_F(QuiltcCommands, CheckAndSolveRefuseADamagedFile) {
  writeSource("w00.quilt", kSource);
  ASSERT_EQ(
      run([&](FILE* o, FILE* e) { return quiltc::buildCommand((dir / "src").string(), grd(), "", o, e); }),
      0);
  std::ofstream(grd(), std::ios::app) << 'x';
  EXPECT_EQ(run([&](FILE* o, FILE* e) { return quiltc::checkCommand(grd(), "", o, e); }), 1);
  EXPECT_NE(stderrText.find("bytes follow the last big world"), std::string::npos) << stderrText;
  EXPECT_EQ(run([&](FILE* o, FILE* e) { return quiltc::solveCommand(grd(), false, o, e); }), 1);
  EXPECT_EQ(
      run([&](FILE* o, FILE* e) { return quiltc::checkCommand((dir / "missing.grd").string(), "", o, e); }),
      1);
}

}  // namespace
