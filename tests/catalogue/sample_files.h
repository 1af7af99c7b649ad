// Builders of catalogue files for tests and the fuzzer's seed corpus, including damaged ones.
// A Raw* description says what each unit of the file holds; encode() enciphers it exactly as
// given, so a test can put a wrong count, a long name or bad bytes where it wants them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace samples {

struct RawNames {
  RawNames(std::vector<std::string> t = {}, std::optional<int32_t> c = std::nullopt)
      : texts(std::move(t)), count(c) {}
  std::vector<std::string> texts;  // bytes of each name, in language order
  std::optional<int32_t> count;    // the name count; texts.size() when unset
  std::string after;               // bytes of the payload after the names (credits)
};

struct RawStage {
  RawNames names{{"Dot", "점", "点"}};
  int32_t side = 5;
  std::vector<uint8_t> cells;  // written as they stand (side * side of them for a whole grid)
};

struct RawWorld {
  RawNames names{{"World", "월드", "ワールド"}};
  std::vector<RawStage> stages;
  std::optional<uint32_t> stageCount;  // stages.size() when unset
  std::vector<uint16_t> orders;        // per stage; its slot when missing
  std::vector<uint8_t> newFlags;       // per stage; 0 when missing
};

struct RawBigWorld {
  RawNames names{{"Big", "큰", "大"}};
  std::vector<RawStage> stages;
  std::optional<uint32_t> stageCount;
};

struct RawFile {
  std::array<uint8_t, 9> header{2, 'G', 'R', 'D', 0, 0, 0, 0, 0};
  std::vector<RawWorld> worlds;
  std::optional<uint32_t> worldCount;
  std::vector<uint16_t> worldOrders;
  std::vector<uint8_t> worldNewFlags;
  std::vector<RawBigWorld> bigWorlds;
  std::optional<uint32_t> bigWorldCount;
  std::vector<uint16_t> bigWorldOrders;
  std::vector<uint8_t> bigWorldNewFlags;
  std::vector<uint8_t> trailing;  // plain bytes after the last big world
};

// A stage of side n whose cell (r, c) is filled when pattern(r, c) is true.
RawStage stageOf(int32_t side, bool (*pattern)(int r, int c));
// A 5x5 stage from five rows of '#' and '.'.
RawStage stageFromRows(const std::vector<std::string>& rows);

std::vector<uint8_t> encode(const RawFile& file);

// A small well-formed file: two worlds (every side length, a zero-stage world is not among
// them), one big world of 25 stages, names in three languages.
RawFile smallCatalogue();

// Every named seed: well-formed files ("ok-" prefix) and damaged ones ("bad-" prefix).
struct Sample {
  std::string name;
  std::vector<uint8_t> bytes;
};
std::vector<Sample> seedSamples();

}  // namespace samples
