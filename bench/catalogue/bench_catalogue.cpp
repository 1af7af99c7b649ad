// Decoding speed of the catalogue file: a file at full capacity (200 worlds of 200 stages of
// 20 x 20 and 200 big worlds of 25) and the shipped one. Prints MB/s of the load beside a plain
// memcpy of the same bytes, and microseconds per stage for the load plus the clue of every line.
// Usage: bench_catalogue [SHIPPED.grd]   (default: the build's assets/quilt2.grd)
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "catalogue/grd_cipher.h"
#include "catalogue/grd_file.h"
#include "catalogue/grd_writer.h"
#include "catalogue/quilt_data.h"

namespace {

using Clock = std::chrono::steady_clock;

// The program builds a synthetic catalogue in memory, then hands it and a file read from disk to
// the same measure(). For each set of bytes that loads, it times loading, loading plus clues, a
// plain copy and a copy plus deciphering. Each timing is the smallest of several rounds, taken
// with secondsSince() on a steady clock. One QuiltData object is reused for all loads of a
// measurement, so rounds after the first load into a record that is already filled.
double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The label is widened one char at a time, which is right only for ASCII text such as the labels
// built here. The Korean and Japanese names get a prefix in their own script, so the file also
// carries names outside ASCII.
void nameRecord(QuiltBase* record, const std::string& label) {
  const std::wstring english(label.begin(), label.end());
  record->setName(LANG_TYPE_ENGLISH, english.c_str());
  record->setName(LANG_TYPE_KOREAN, (L"퀼트 " + english).c_str());
  record->setName(LANG_TYPE_JAPANESE, (L"キルト " + english).c_str());
}

// One generator draw is spent per cell, 400 per picture, so the order in which stages are visited
// decides which picture each one gets.
void randomPicture(QuiltStage* stage, std::mt19937* random) {
  stage->setCellType(CELL_TYPE_20);
  for (int r = 0; r < 20; ++r) {
    for (int c = 0; c < 20; ++c) stage->setCellEnabled(r, c, (*random)() % 2 == 0);
  }
}

std::vector<unsigned char> fullCapacityFile() {
  auto data = std::make_unique<QuiltData>();
  // The fixed seed gives the same pictures on every run, which keeps timings from different runs
  // comparable.
  std::mt19937 random(1);
  data->setWorldCount(200);
  for (unsigned w = 0; w < 200; ++w) {
    QuiltWorld* world = data->getWorld(w);
    nameRecord(world, "World " + std::to_string(w));
    // The order number equals the index, here and for stages and big worlds, so no two records of
    // a list share one.
    data->setWorldOrder(w, static_cast<unsigned short>(w));
    world->setStageCount(200);
    for (unsigned s = 0; s < 200; ++s) {
      nameRecord(world->getStage(s), "Stage " + std::to_string(s));
      randomPicture(world->getStage(s), &random);
      world->setStageOrder(s, static_cast<unsigned short>(s));
    }
  }
  data->setBigWorldCount(200);
  for (unsigned b = 0; b < 200; ++b) {
    QuiltBigWorld* bigWorld = data->getBigWorld(b);
    nameRecord(bigWorld, "Big world " + std::to_string(b));
    data->setBigWorldOrder(b, static_cast<unsigned short>(b));
    for (unsigned s = 0; s < 25; ++s) {
      nameRecord(bigWorld->getStage(s), "Piece " + std::to_string(s));
      randomPicture(bigWorld->getStage(s), &random);
    }
  }
  std::vector<unsigned char> bytes;
  std::string error;
  // A failed write is only reported here. The bytes go back as they are, and measure() finds out
  // whether they load.
  if (!grd::writeCatalogue(*data, &bytes, &error)) std::fprintf(stderr, "write failed: %s\n", error.c_str());
  return bytes;
}

// Every row and column clue of every stage, as the play screen computes them.
long cluesOfAllLines(const QuiltData& data) {
  // The sum of the returned values has no use as a figure; it ties the result of every clue call
  // to the caller's sink.
  long runs = 0;
  auto stageClues = [&runs](const QuiltStage& stage) {
    // A picture is square, so one index serves both directions: a stage of 20 makes 20 row calls
    // and 20 column calls.
    for (int line = 0; line < stage.getCellType(); ++line) {
      int values[8] = {};
      runs += stage.getRowValue(line, values, 7);
      // Cleared again so that the column call starts from zeros just as the row call did.
      std::memset(values, 0, sizeof values);
      runs += stage.getColumnValue(line, values, 7);
    }
  };
  for (unsigned w = 0; w < data.getWorldCount(); ++w) {
    for (unsigned s = 0; s < data.getWorld(w)->getStageCount(); ++s)
      stageClues(*data.getWorld(w)->getStage(s));
  }
  for (unsigned b = 0; b < data.getBigWorldCount(); ++b) {
    for (unsigned s = 0; s < data.getBigWorld(b)->getStageCount(); ++s)
      stageClues(*data.getBigWorld(b)->getStage(s));
  }
  return runs;
}

// For the full-capacity file this is 200 * 200 + 200 * 25 = 45000, the divisor of the per-stage
// figures.
unsigned stageCount(const QuiltData& data) {
  unsigned total = 0;
  for (unsigned w = 0; w < data.getWorldCount(); ++w) total += data.getWorld(w)->getStageCount();
  for (unsigned b = 0; b < data.getBigWorldCount(); ++b) total += data.getBigWorld(b)->getStageCount();
  return total;
}

// Best of several rounds, each at least a few hundredths of a second long.
template <typename Work>
double bestSeconds(Work work, int rounds) {
  // The start value is larger than any real round, so the first round replaces it. The minimum is
  // kept because other work on the machine can only make a round longer.
  double best = 1e9;
  for (int round = 0; round < rounds; ++round) {
    const auto start = Clock::now();
    work();
    best = std::min(best, secondsSince(start));
  }
  return best;
}

void measure(const char* title, const std::vector<unsigned char>& bytes) {
  auto data = std::make_unique<QuiltData>();
  // This first load is not timed. It shows that the bytes load at all, fills the data that
  // stageCount() reads, and touches the memory before the timed rounds.
  if (!grd::loadCatalogue(data.get(), bytes.data(), bytes.size())) {
    std::printf("%s: does not load\n", title);
    return;
  }
  const unsigned stages = stageCount(*data);
  const double mb = bytes.size() / 1e6;
  // Small files load quickly, so they get more rounds to find a steady minimum. The copy below
  // runs four times as many: 48 or 800.
  const int rounds = bytes.size() > 1000000 ? 12 : 200;
  const double load =
      bestSeconds([&] { grd::loadCatalogue(data.get(), bytes.data(), bytes.size()); }, rounds);
  long sink = 0;
  const double loadAndClues = bestSeconds(
      [&] {
        grd::loadCatalogue(data.get(), bytes.data(), bytes.size());
        sink += cluesOfAllLines(*data);
      },
      rounds);
  std::vector<unsigned char> copy(bytes.size());
  const double copySeconds = bestSeconds(
      [&] {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        // Reading one byte from the middle makes the copy's result count, so it can't be optimised
        // away.
        sink += copy[copy.size() / 2];
      },
      rounds * 4);
  // decipherUnit() is given the buffer itself, so each round must first put the original bytes
  // back. The best copy time is then subtracted: 5 ms together less 1 ms for the copy leaves 4 ms.
  const double decipherSeconds = bestSeconds(
                                     [&] {
                                       std::memcpy(copy.data(), bytes.data(), bytes.size());
                                       grd::decipherUnit(copy.data(), copy.size());
                                       sink += copy[copy.size() / 2];
                                     },
                                     rounds) -
                                 copySeconds;
  std::printf("%s: %.2f MB, %u stages\n", title, mb, stages);
  // A megabyte here is 1e6 bytes: 2 MB loaded in 0.004 s prints 500.0 MB/s and 4.00 ms.
  std::printf("  load            %9.1f MB/s  (%.2f ms)\n", mb / load, load * 1e3);
  std::printf("  memcpy          %9.1f MB/s  (%.3f ms)\n", mb / copySeconds, copySeconds * 1e3);
  std::printf("  decipher alone  %9.1f MB/s\n", mb / decipherSeconds);
  std::printf("  load per stage  %9.2f us\n", load * 1e6 / stages);
  // The sink keeps the compiler from dropping the work; its digit means nothing.
  std::printf("  load + clues    %9.2f us per stage, every row and column  [%ld]\n",
              loadAndClues * 1e6 / stages, sink % 10);
}

// A file that can't be opened gives an empty vector, which main() reports as missing. Binary mode
// keeps the bytes free of newline translation.
std::vector<unsigned char> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  const std::string shipped = argc > 1 ? argv[1] : std::string(QUILTOPIA_ASSET_DIR) + "/quilt2.grd";
  // This span covers filling the records as well as writing the bytes, and stays outside the load
  // figures.
  const auto start = Clock::now();
  const std::vector<unsigned char> full = fullCapacityFile();
  std::printf("full-capacity file written in %.2f s\n", secondsSince(start));
  measure("full capacity", full);
  const std::vector<unsigned char> bytes = readFile(shipped);
  // The full-capacity result is already printed by now, so a missing shipped file ends the run
  // with status 0.
  if (bytes.empty()) {
    std::printf("%s: missing; build the catalogue_file target first\n", shipped.c_str());
    return 0;
  }
  measure(shipped.c_str(), bytes);
  return 0;
}
