// Store keys of stage records.
#include "records/stage_keys.h"

#include <charconv>
#include <cstring>

namespace records {

namespace {

// "_" prefix world [separator] stage suffix, built without a formatted print: loading the records
// of a full catalogue builds over half a million of these.
std::string stageKey(const char* prefix, int world, const char* separator, int stage, const char* suffix) {
  char digits[2][12];
  const auto worldEnd = std::to_chars(digits[0], digits[0] + sizeof digits[0], world).ptr;
  const auto stageEnd = std::to_chars(digits[1], digits[1] + sizeof digits[1], stage).ptr;
  std::string key;
  key.reserve(32);
  key += '_';
  key += prefix;
  key.append(digits[0], worldEnd);
  key += separator;
  key.append(digits[1], stageEnd);
  key += suffix;
  return key;
}

}  // namespace

std::string originalStageKey(const char* prefix, int world, int stage, const char* suffix) {
  return stageKey(prefix, world, "", stage, suffix);
}

std::string slotStageKey(const char* prefix, int world, int stage, const char* suffix) {
  return stageKey(prefix, world, "_", stage, suffix);
}

std::string originalOwnerKey(const char* prefix, int world, int stage) {
  return originalStageKey(prefix, world, stage, "ow");
}

std::string ownerValue(int world, int stage) {
  return std::to_string(world) + "_" + std::to_string(stage);
}

bool usesSlotKeys(const char* prefix) {
  return std::strcmp(prefix, "wm") == 0 || std::strcmp(prefix, "bm") == 0;
}

}  // namespace records
