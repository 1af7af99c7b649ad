// Store keys of stage records.
#include "records/stage_keys.h"

#include <cstdio>
#include <cstring>

namespace records {

std::string originalStageKey(const char* prefix, int world, int stage, const char* suffix) {
  char key[64];
  std::snprintf(key, sizeof key, "_%s%d%d%s", prefix, world, stage, suffix);
  return key;
}

std::string slotStageKey(const char* prefix, int world, int stage, const char* suffix) {
  char key[64];
  std::snprintf(key, sizeof key, "_%s%d_%d%s", prefix, world, stage, suffix);
  return key;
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
