// The tutorial pictures explain the rules on the stage the tutorial's guided play starts on: the
// board the asset generator draws must be the first stage (order 0) of the first world (order 0)
// of the puzzle sources, read with the catalogue compiler's own source parser.
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "compile_sources.h"
#include "tutorial_board.h"

namespace {

bool isOrderZero(const quiltc::SourceValue& order) {
  long value = -1;
  const char* end = order.text.data() + order.text.size();
  const auto [stop, error] = std::from_chars(order.text.data(), end, value);
  return error == std::errc() && stop == end && value == 0;
}

TEST(TutorialBoard, IsTheFirstStageOfTheFirstWorldOfThePuzzleSources) {
  std::vector<quiltc::SourceRecord> records;
  std::vector<quiltc::Diagnostic> diagnostics;
  ASSERT_TRUE(quiltc::readSourceDir(QUILTOPIA_SOURCE_DIR "/content/puzzles", &records, &diagnostics));

  const quiltc::SourceRecord* world = nullptr;
  for (const quiltc::SourceRecord& record : records) {
    if (record.bigWorld || !isOrderZero(record.order)) continue;
    EXPECT_EQ(world, nullptr) << "worlds of order 0: " << world->file << " and " << record.file;
    world = &record;
  }
  ASSERT_NE(world, nullptr) << "no world of order 0";
  for (const quiltc::Diagnostic& diagnostic : diagnostics)
    EXPECT_NE(diagnostic.file, world->file) << diagnostic.text();

  const quiltc::SourceStage* stage = nullptr;
  for (const quiltc::SourceStage& candidate : world->stages) {
    if (!isOrderZero(candidate.order)) continue;
    EXPECT_EQ(stage, nullptr) << world->file << ": stages of order 0 at lines " << stage->line << " and "
                              << candidate.line;
    stage = &candidate;
  }
  ASSERT_NE(stage, nullptr) << world->file << " has no stage of order 0";
  EXPECT_EQ(stage->rows, assetgen::tutorial::stageRows())
      << "the tutorial board differs from the stage at " << world->file << ":" << stage->line;
}

}  // namespace
