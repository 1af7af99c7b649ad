// Feeds every file of the fuzzer's corpus to the reader with the fuzzer's own checks. Files named
// ok-* must load and bad-* must not; files the fuzzer found may do either but must keep the checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "catalogue_fuzz_check.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CorpusReplay, EveryFileKeepsTheReaderProperties) {
  const fs::path dir = fs::path(QUILTOPIA_SOURCE_DIR) / "tests/catalogue/corpus";
  int good = 0, bad = 0, files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    const std::vector<uint8_t> bytes = readFile(entry.path());
    bool loaded = false;
    EXPECT_EQ(catalogue_fuzz::checkCatalogueBytes(bytes.data(), bytes.size(), &loaded), "") << name;
    if (name.rfind("ok-", 0) == 0) {
      EXPECT_TRUE(loaded) << name;
      ++good;
    }
    if (name.rfind("bad-", 0) == 0) {
      EXPECT_FALSE(loaded) << name;
      ++bad;
    }
    ++files;
  }
  EXPECT_GT(good, 0);
  EXPECT_GT(bad, 0);
  RecordProperty("files", files);
}

}  // namespace
