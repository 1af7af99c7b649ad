// Reading catalogue files: what a good file puts in the catalogue, the edge cases the format
// allows, every kind of damage the reader must refuse, and the writer's output read back.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <vector>

#include "catalogue/file_data.h"
#include "catalogue/grd_cipher.h"
#include "catalogue/grd_file.h"
#include "catalogue/grd_read.h"
#include "catalogue/grd_writer.h"
#include "catalogue/quilt_data.h"
#include "sample_files.h"

namespace {

using samples::RawFile;

class FileLoad : public ::testing::Test {
 protected:
  bool load(const RawFile& file) { return load(samples::encode(file)); }
  bool load(const std::vector<uint8_t>& bytes) {
    return grd::loadCatalogue(data.get(), bytes.data(), bytes.size(), &failure);
  }
  const QuiltStage& stage(unsigned world, unsigned slot) { return *data->getWorld(world)->getStage(slot); }

  std::unique_ptr<QuiltData> data = std::make_unique<QuiltData>();
  grd::LoadFailure failure;
};

TEST_F(FileLoad, SmallCatalogueFillsEveryField) {
  ASSERT_TRUE(load(samples::smallCatalogue())) << failure.reason;
  ASSERT_EQ(data->getWorldCount(), 2u);
  ASSERT_EQ(data->getBigWorldCount(), 1u);
  EXPECT_EQ(data->getWorldForOrder(0), data->getWorld(1));
  EXPECT_TRUE(data->getWorldNewForOrder(0));
  EXPECT_STREQ(data->getWorld(0)->getName(LANG_TYPE_KOREAN), L"정원");
  EXPECT_STREQ(data->getWorld(0)->getNameUtf8(LANG_TYPE_JAPANESE), "庭");

  const QuiltWorld& garden = *data->getWorld(0);
  ASSERT_EQ(garden.getStageCount(), 4u);
  EXPECT_EQ(garden.getStageForOrder(0), garden.getStage(1));
  EXPECT_TRUE(garden.getStageNewForOrder(3));
  EXPECT_STREQ(stage(0, 0).getName(LANG_TYPE_ENGLISH), L"Heart");
  EXPECT_EQ(stage(0, 0).getCellType(), 5);
  EXPECT_EQ(stage(0, 0).getTotalEnabledCellCount(), 16);
  EXPECT_TRUE(stage(0, 0).getCellEnabled(0, 1));
  EXPECT_FALSE(stage(0, 0).getCellEnabled(0, 0));
  EXPECT_EQ(stage(0, 3).getCellType(), 20);
  EXPECT_TRUE(stage(0, 3).getCellEnabled(19, 19));
  EXPECT_EQ(data->getBigWorld(0)->getStageCount(), 25u);
}

TEST_F(FileLoad, SelectsWorldSlotZeroWithoutIndexOrOrder) {
  data->selectWorld(SELECT_TYPE_BIG_WORLD, 0);
  ASSERT_TRUE(load(samples::smallCatalogue()));
  EXPECT_EQ(data->getSelectType(), SELECT_TYPE_WORLD);
  EXPECT_EQ(data->getSelectedWorld(), data->getWorld(0));
  EXPECT_EQ(data->getSelectedWorldIndex(), -1);
  EXPECT_EQ(data->getSelectedWorldOrder(), -1);
  EXPECT_EQ(data->getSelectedBigWorld(), nullptr);
}

TEST_F(FileLoad, EmptyCatalogueLoadsEmpty) {
  ASSERT_TRUE(load(RawFile()));
  EXPECT_EQ(data->getWorldCount(), 0u);
  EXPECT_EQ(data->getBigWorldCount(), 0u);
  EXPECT_EQ(data->getSelectType(), SELECT_TYPE_WORLD);
  EXPECT_EQ(data->getSelectedWorld(), nullptr) << "there is no world in slot 0";
}

TEST_F(FileLoad, UninterpretedHeaderBytesMayHoldAnything) {
  RawFile file = samples::smallCatalogue();
  file.header = {0xFF, 'G', 'R', 'D', 0, 0xDE, 0xAD, 0xBE, 0xEF};
  EXPECT_TRUE(load(file));
}

TEST_F(FileLoad, NamesCutShortReadAsEmpty) {
  RawFile file = samples::smallCatalogue();
  file.worlds[0].stages[0].names = {{"Heart"}, 3};
  ASSERT_TRUE(load(file)) << failure.reason;
  EXPECT_STREQ(stage(0, 0).getName(LANG_TYPE_ENGLISH), L"Heart");
  EXPECT_STREQ(stage(0, 0).getName(LANG_TYPE_KOREAN), L"");
  EXPECT_STREQ(stage(0, 0).getName(LANG_TYPE_JAPANESE), L"");
}

TEST_F(FileLoad, ZeroOrNegativeNameCountMeansNoNames) {
  for (int32_t count : {0, -1, INT32_MIN}) {
    RawFile file = samples::smallCatalogue();
    file.worlds[0].names = {{"ignored"}, count};
    ASSERT_TRUE(load(file)) << count;
    EXPECT_STREQ(data->getWorld(0)->getName(LANG_TYPE_ENGLISH), L"") << count;
  }
}

TEST_F(FileLoad, EmptyNameLeavesItsSlotEmpty) {
  RawFile file = samples::smallCatalogue();
  file.worlds[0].stages[0].names = {{"", "하트", ""}};
  ASSERT_TRUE(load(file));
  EXPECT_STREQ(stage(0, 0).getName(LANG_TYPE_ENGLISH), L"");
  EXPECT_STREQ(stage(0, 0).getName(LANG_TYPE_KOREAN), L"하트");
}

TEST_F(FileLoad, NameEndsAtItsFirstNulByte) {
  RawFile file = samples::smallCatalogue();
  file.worlds[0].stages[0].names.texts[0] = std::string("Ab\0cd", 5);
  ASSERT_TRUE(load(file));
  EXPECT_STREQ(stage(0, 0).getName(LANG_TYPE_ENGLISH), L"Ab");
}

TEST_F(FileLoad, CellsCutShortReadAsEmpty) {
  RawFile file = samples::smallCatalogue();
  file.worlds[0].stages[0].cells = {1, 1, 1};
  ASSERT_TRUE(load(file));
  EXPECT_EQ(stage(0, 0).getCellType(), 5);
  EXPECT_EQ(stage(0, 0).getTotalEnabledCellCount(), 3);
  EXPECT_FALSE(stage(0, 0).getCellEnabled(0, 3));
}

TEST_F(FileLoad, WorldWithoutStagesIsValid) {
  RawFile file = samples::smallCatalogue();
  file.worlds[1].stages.clear();
  ASSERT_TRUE(load(file));
  EXPECT_EQ(data->getWorld(1)->getStageCount(), 0u);
  EXPECT_EQ(data->getWorld(1)->getStageForOrder(0), nullptr);
}

struct Damage {
  const char* what;
  const char* reason;  // a part of the reason the reader must give
  void (*apply)(RawFile&);
};

class DamagedFile : public FileLoad, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, FailsTheLoadWithAReason) {
  RawFile file = samples::smallCatalogue();
  GetParam().apply(file);
  EXPECT_FALSE(load(file));
  ASSERT_NE(failure.reason, nullptr);
  EXPECT_NE(std::string(failure.reason).find(GetParam().reason), std::string::npos) << failure.reason;
  // Nothing beyond the capacities was taken in.
  EXPECT_LE(data->getWorldCount(), 200u);
  for (unsigned w = 0; w < data->getWorldCount(); ++w) EXPECT_LE(data->getWorld(w)->getStageCount(), 200u);
  EXPECT_LE(data->getBigWorldCount(), 200u);
}

samples::RawStage& first(RawFile& f) {
  return f.worlds[0].stages[0];
}

INSTANTIATE_TEST_SUITE_P(
    Reader, DamagedFile,
    ::testing::Values(
        Damage{"extra byte", "bytes follow", [](RawFile& f) { f.trailing = {0}; }},
        Damage{"wrong magic", "GRD header", [](RawFile& f) { f.header[3] = 'X'; }},
        Damage{"header byte 4 not zero", "GRD header", [](RawFile& f) { f.header[4] = 7; }},
        Damage{"201 worlds", "more than 200 worlds", [](RawFile& f) { f.worldCount = 201; }},
        Damage{"201 big worlds", "more than 200 big worlds", [](RawFile& f) { f.bigWorldCount = 201; }},
        Damage{"201 stages in a world", "more than 200 stages",
               [](RawFile& f) { f.worlds[0].stageCount = 201; }},
        Damage{"26 stages in a big world", "more than 25 stages",
               [](RawFile& f) { f.bigWorlds[0].stageCount = 26; }},
        Damage{"more records counted than present", "ends where a field",
               [](RawFile& f) { f.bigWorldCount = 2; }},
        Damage{"four names", "more than three names",
               [](RawFile& f) {
                 first(f).names = {{"a", "b", "c", "d"}};
               }},
        Damage{"name of 256 bytes", "256 bytes",
               [](RawFile& f) { first(f).names.texts[2] = std::string(256, 'z'); }},
        Damage{"name starting with NUL", "empty text",
               [](RawFile& f) { first(f).names.texts[0] = std::string(1, '\0'); }},
        Damage{"overlong UTF-8", "UTF-8", [](RawFile& f) { first(f).names.texts[0] = "\xE0\x80\xAF"; }},
        Damage{"UTF-8 surrogate", "UTF-8", [](RawFile& f) { first(f).names.texts[1] = "\xED\xBF\xBF"; }},
        Damage{"UTF-8 above U+10FFFF", "UTF-8",
               [](RawFile& f) { first(f).names.texts[1] = "\xF4\x90\x80\x80"; }},
        Damage{"cut UTF-8 sequence", "UTF-8", [](RawFile& f) { f.bigWorlds[0].names.texts[2] = "\xE5\xBA"; }},
        Damage{"Latin-1 text", "UTF-8", [](RawFile& f) { f.worlds[1].names.texts[0] = "Caf\xE9"; }},
        Damage{"side 12", "side length", [](RawFile& f) { first(f).side = 12; }},
        Damage{"side 0", "side length", [](RawFile& f) { first(f).side = 0; }},
        Damage{"side 25", "side length", [](RawFile& f) { f.bigWorlds[0].stages[24].side = 25; }},
        Damage{"cell value 2", "neither 0 nor 1", [](RawFile& f) { first(f).cells[24] = 2; }},
        Damage{"cells block over capacity", "capacity", [](RawFile& f) { first(f).cells.assign(413, 0); }},
        Damage{"names block over capacity", "capacity",
               [](RawFile& f) { first(f).names.texts = {std::string(1081, 'x')}; }}),
    [](const auto& info) {
      std::string name;
      for (const char* p = info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST_F(FileLoad, BlocksMayFillTheirCapacity) {
  RawFile file = samples::smallCatalogue();
  first(file).cells.resize(412, 0);                      // 4 + 412: the cells block's 416 bytes
  file.worlds[0].names = {{std::string(1080, 'x')}, 0};  // 4 + 4 + 1080: the names block's 1088
  ASSERT_TRUE(load(file)) << failure.reason;
  EXPECT_EQ(stage(0, 0).getTotalEnabledCellCount(), 16) << "bytes after the grid are not cells";
  EXPECT_STREQ(data->getWorld(0)->getName(LANG_TYPE_ENGLISH), L"") << "name count 0 reads no name";
}

TEST_F(FileLoad, EveryTruncationFails) {
  const std::vector<uint8_t> whole = samples::encode(samples::smallCatalogue());
  ASSERT_TRUE(load(whole));
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    const std::vector<uint8_t> part(whole.begin(), whole.begin() + cut);
    ASSERT_FALSE(load(part)) << "cut at " << cut;
  }
}

TEST_F(FileLoad, FailureKeepsWhatWasReadBefore) {
  RawFile file = samples::smallCatalogue();
  file.worlds[1].stages[1].side = 12;
  ASSERT_FALSE(load(file));
  ASSERT_EQ(data->getWorldCount(), 2u);
  EXPECT_STREQ(data->getWorld(0)->getName(LANG_TYPE_ENGLISH), L"Garden");
  EXPECT_EQ(data->getWorld(1)->getStage(0)->getCellType(), 10);
  EXPECT_EQ(data->getSelectType(), SELECT_TYPE_NONE);
  EXPECT_STREQ(failure.reason, "a stage's side length is not 5, 10, 15 or 20");
}

TEST_F(FileLoad, ReloadReplacesTheWholeCatalogue) {
  ASSERT_TRUE(load(samples::smallCatalogue()));
  RawFile smaller;
  smaller.worlds = {samples::smallCatalogue().worlds[1]};
  ASSERT_TRUE(load(smaller));
  EXPECT_EQ(data->getWorldCount(), 1u);
  EXPECT_EQ(data->getBigWorldCount(), 0u);
  EXPECT_STREQ(data->getWorld(0)->getName(LANG_TYPE_ENGLISH), L"Sea");
}

TEST_F(FileLoad, WriterOutputReadsBackToTheSameCatalogue) {
  ASSERT_TRUE(load(samples::smallCatalogue()));
  std::vector<unsigned char> written, rewritten;
  std::string error;
  ASSERT_TRUE(grd::writeCatalogue(*data, &written, &error)) << error;
  EXPECT_EQ(written, samples::encode(samples::smallCatalogue())) << "the writer and the raw builder agree";
  auto again = std::make_unique<QuiltData>();
  ASSERT_TRUE(grd::loadCatalogue(again.get(), written.data(), written.size()));
  ASSERT_TRUE(grd::writeCatalogue(*again, &rewritten, &error));
  EXPECT_EQ(written, rewritten);
}

std::string creditsBytes(const std::string& tag, uint32_t length, const std::string& text) {
  std::string bytes = tag;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(length >> (8 * i));
  return bytes + text;
}

// Credits ride after the names of a stage's names block; readers that do not know them see bytes
// past the last name, which they skip, so files with and without them load either way.
TEST_F(FileLoad, CreditsAfterTheNamesAreReadAndWrittenBack) {
  RawFile file = samples::smallCatalogue();
  file.worlds[0].stages[0].names.after = creditsBytes("CRED", 22, "author: A\nlicence: CC0");
  ASSERT_TRUE(load(file)) << failure.reason;
  EXPECT_STREQ(stage(0, 0).getCreditsUtf8(), "author: A\nlicence: CC0");
  EXPECT_STREQ(stage(0, 0).getName(LANG_TYPE_ENGLISH), L"Heart");
  EXPECT_STREQ(stage(0, 1).getCreditsUtf8(), "");
  std::vector<unsigned char> written;
  std::string error;
  ASSERT_TRUE(grd::writeCatalogue(*data, &written, &error)) << error;
  EXPECT_EQ(written, samples::encode(file));
  // Setting a name keeps the credits, and init clears them.
  QuiltStage& first = *data->getWorld(0)->getStage(0);
  first.setName(LANG_TYPE_KOREAN, L"하트");
  EXPECT_STREQ(first.getCreditsUtf8(), "author: A\nlicence: CC0");
  first.init();
  EXPECT_STREQ(first.getCreditsUtf8(), "");
}

TEST_F(FileLoad, DamagedCreditsReadAsNone) {
  const std::string damaged[] = {creditsBytes("CRED", 50, "too short"), creditsBytes("CRXD", 4, "abcd"),
                                 creditsBytes("CRED", 3, "a\xFF" "b"),
                                 creditsBytes("CRED", 3, std::string("a\0b", 3)), "CRE"};
  for (const std::string& after : damaged) {
    RawFile file = samples::smallCatalogue();
    file.worlds[0].stages[0].names.after = after;
    ASSERT_TRUE(load(file)) << failure.reason;
    EXPECT_STREQ(stage(0, 0).getCreditsUtf8(), "");
    EXPECT_STREQ(stage(0, 0).getName(LANG_TYPE_JAPANESE), L"ハート");
  }
}

TEST(FileWriter, RefusesRecordsTheReaderWouldRefuse) {
  auto data = std::make_unique<QuiltData>();
  data->setWorldCount(1);
  std::vector<unsigned char> out;
  std::string error;
  data->getWorld(0)->setStageCount(1);
  data->getWorld(0)->getStage(0)->init();  // no grid
  EXPECT_FALSE(grd::writeCatalogue(*data, &out, &error));
  data->getWorld(0)->getStage(0)->setCellType(CELL_TYPE_10);
  ASSERT_TRUE(grd::writeCatalogue(*data, &out, &error)) << error;
  // 86 Korean syllables take 258 bytes of UTF-8.
  data->getWorld(0)->setName(LANG_TYPE_KOREAN, std::wstring(86, L'가').c_str());
  EXPECT_FALSE(grd::writeCatalogue(*data, &out, &error));
  EXPECT_NE(error.find("256"), std::string::npos);
  data->getWorld(0)->setName(LANG_TYPE_KOREAN, L"");
  data->getWorld(0)->getStage(0)->setCreditsUtf8(std::string(1100, 'c'));
  EXPECT_FALSE(grd::writeCatalogue(*data, &out, &error));
  EXPECT_NE(error.find("a names block holds 1088"), std::string::npos) << error;
}

TEST(FileReader, FieldsFailOnlyWhenNoByteIsLeft) {
  grd::GrdWriter writer;
  writer.putField(0x04030201, 4);
  const std::vector<unsigned char>& whole = writer.bytes();
  // A field cut short deciphers the bytes it has; the missing high bytes read as zero.
  const uint32_t expected[] = {0, 0x01, 0x0201, 0x030201, 0x04030201};
  for (size_t kept = 0; kept <= 4; ++kept) {
    FileData file;
    file.setData(whole.data(), kept);
    uint32_t value = 0xDEADBEEF;
    EXPECT_EQ(grd::readField(&file, 4, &value), kept > 0) << kept;
    if (kept > 0) {
      EXPECT_EQ(value, expected[kept]) << kept;
    }
  }
  // So a file that ends inside its last field, a big world count of 0, still loads.
  const std::vector<uint8_t> empty = samples::encode(RawFile());
  auto data = std::make_unique<QuiltData>();
  EXPECT_TRUE(grd::loadCatalogue(data.get(), empty.data(), empty.size() - 3));
  EXPECT_FALSE(grd::loadCatalogue(data.get(), empty.data(), empty.size() - 4));
}

TEST(FileReader, ReadingAStageAgainReplacesItsGrid) {
  QuiltStage full;
  full.setCellType(CELL_TYPE_10);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) full.setCellEnabled(r, c, true);
  QuiltStage dot;
  dot.setCellType(CELL_TYPE_5);
  dot.setCellEnabled(2, 2, true);
  grd::GrdWriter writer;
  std::vector<unsigned char> payload;
  std::string error;
  for (const QuiltStage* record : {&full, &dot}) {
    ASSERT_TRUE(grd::namesPayload(*record, &payload, &error));
    writer.putBlock(payload);
    ASSERT_TRUE(grd::cellsPayload(*record, &payload, &error));
    writer.putBlock(payload);
  }
  FileData file;
  file.setData(writer.bytes().data(), writer.bytes().size());
  QuiltStage stage;
  ASSERT_TRUE(stage.loadFromData(&file));
  ASSERT_EQ(stage.getTotalEnabledCellCount(), 100);
  ASSERT_TRUE(stage.loadFromData(&file));
  EXPECT_EQ(stage.getCellType(), 5);
  EXPECT_EQ(stage.getTotalEnabledCellCount(), 1);
  EXPECT_FALSE(stage.getCellEnabled(0, 0));
  stage.setCellType(CELL_TYPE_10);
  EXPECT_FALSE(stage.getCellEnabled(7, 7)) << "no cell of the first grid is left outside the second";
}

TEST(FileReader, ReadNextDataCopiesWhatIsLeft) {
  FileData file;
  const unsigned char bytes[] = {1, 2, 3, 4, 5};
  file.setData(bytes, 5);
  unsigned char out[8] = {};
  EXPECT_EQ(file.readNextData(out, 3), 3u);
  EXPECT_EQ(file.readNextData(out, 8), 2u);
  EXPECT_EQ(out[0], 4);
  EXPECT_EQ(file.readNextData(out, 8), 0u);
  const unsigned char other[] = {9};
  file.setData(other, 1);
  EXPECT_EQ(file.getPosition(), 0u);
  EXPECT_EQ(file.readNextData(out, 8), 1u);
  EXPECT_EQ(out[0], 9);
  file.setData(nullptr, 0);
  EXPECT_EQ(file.readNextData(out, 8), 0u);
}

TEST(Cipher, UnitsRestartAndInvert) {
  // The constants are part of the file format; these stored bytes (worked out by hand from the
  // cipher rule) pin them.
  unsigned char unit[] = {'G', 'R', 'D', 0, 1, 2, 0xFF, 0x80};
  grd::encipherUnit(unit, sizeof unit);
  const unsigned char pinned[] = {0xE0, 0xB7, 0xAB, 0x25, 0xDA, 0x5D, 0x82, 0x2F};
  EXPECT_EQ(std::memcmp(unit, pinned, sizeof unit), 0);
  EXPECT_EQ(unit[0], 'G' ^ (grd::kCipherSeed >> 8)) << "the first byte only meets the seed";
  grd::decipherUnit(unit, sizeof unit);
  EXPECT_EQ(std::memcmp(unit, "GRD\0\1\2\xFF\x80", 8), 0);

  // Every field restarts the state: equal values give equal stored bytes.
  grd::GrdWriter writer;
  writer.putField(0x01020304, 4);
  writer.putField(0x01020304, 4);
  const auto& b = writer.bytes();
  EXPECT_TRUE(std::equal(b.begin(), b.begin() + 4, b.begin() + 4));
}

// The rule stepped one byte at a time, written out here apart from the reader's own code.
void decipherByteByByte(unsigned char* bytes, size_t size) {
  uint16_t state = grd::kCipherSeed;
  for (size_t i = 0; i < size; ++i) {
    const int8_t stored = static_cast<int8_t>(bytes[i]);
    bytes[i] = static_cast<unsigned char>(bytes[i] ^ (state >> 8));
    state = static_cast<uint16_t>((state + stored) * grd::kCipherMultiplier + grd::kCipherAddend);
  }
}

TEST(Cipher, DecipherMatchesTheByteRuleAtEveryLengthAndByte) {
  // Lengths around the four-byte steps, and units made of every byte value in turn, so both the
  // stepped body and its tail meet negative and positive stored bytes.
  uint32_t seed = 12345;
  for (size_t length = 0; length <= 67; ++length) {
    for (int round = 0; round < 8; ++round) {
      std::vector<unsigned char> unit(length);
      for (size_t i = 0; i < length; ++i) {
        seed = seed * 1103515245u + 12345u;
        unit[i] =
            round == 0 ? static_cast<unsigned char>(i * 37 + length) : static_cast<unsigned char>(seed >> 16);
      }
      std::vector<unsigned char> expected = unit;
      decipherByteByByte(expected.data(), expected.size());
      grd::decipherUnit(unit.data(), unit.size());
      ASSERT_EQ(unit, expected) << "length " << length << " round " << round;
    }
  }
  std::vector<unsigned char> all(256);
  for (int v = 0; v < 256; ++v) all[v] = static_cast<unsigned char>(v);
  std::vector<unsigned char> expected = all;
  decipherByteByByte(expected.data(), expected.size());
  grd::decipherUnit(all.data(), all.size());
  EXPECT_EQ(all, expected);
}

}  // namespace
