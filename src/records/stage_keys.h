// Store keys of a stage record. The original scheme "_<prefix><world><stage><suffix>" joins the
// two slot numbers without a separator, so world 1 stage 11 and world 11 stage 1 share keys;
// older data and older builds use it, so it is still written. Beside it, world and big world
// records are written under "_<prefix><world>_<stage><suffix>", which no two stages share, and a
// marker "_<prefix><world><stage>ow" names the stage ("<world>_<stage>") that last wrote the
// shared original keys.
#pragma once

#include <string>

namespace records {

// "_%s%d%d" followed by the suffix: "_wm214sc".
std::string originalStageKey(const char* prefix, int world, int stage, const char* suffix);
// "_%s%d_%d" followed by the suffix: "_wm2_14sc".
std::string slotStageKey(const char* prefix, int world, int stage, const char* suffix);
// The marker under the original scheme and the value naming a stage in it.
std::string originalOwnerKey(const char* prefix, int world, int stage);
std::string ownerValue(int world, int stage);

// World ("wm") and big world ("bm") records use both schemes; the play record's embedded record
// ("cwm", always world 0 stage 0) cannot collide and keeps the original scheme only.
bool usesSlotKeys(const char* prefix);

}  // namespace records
