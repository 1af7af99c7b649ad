// One stage record in the store.
#include "records/stage_record_io.h"

#include <cstdio>

#include "framework/store/settings_store.h"
#include "records/stage_keys.h"

namespace records {
namespace {

fw::SettingsStore* store() {
  return fw::SettingsStore::getInstance();
}

// The ten number fields in stored order with their suffixes.
struct IntField {
  const char* suffix;
  int _s_quiltStageUser::*field;
};
constexpr IntField kIntFields[] = {
    {"gp", &_s_quiltStageUser::playCount},     {"gc", &_s_quiltStageUser::clearCount},
    {"sc", &_s_quiltStageUser::score},         {"ti", &_s_quiltStageUser::time},
    {"ra", &_s_quiltStageUser::rank},          {"ut", &_s_quiltStageUser::useTimeItem},
    {"ur", &_s_quiltStageUser::useRandomItem}, {"bs", &_s_quiltStageUser::bestScore},
    {"bt", &_s_quiltStageUser::bestTime},      {"br", &_s_quiltStageUser::bestRank},
};
constexpr int kStatusOffset = 20;

using KeyFn = std::string (*)(const char*, int, int, const char*);

void readFields(_s_quiltStageUser* record, KeyFn key, const char* prefix, int world, int stage) {
  for (const IntField& f : kIntFields)
    record->*f.field = store()->getInt(key(prefix, world, stage, f.suffix), 0);
  record->colorUsed = store()->getBool(key(prefix, world, stage, "cu"), false);
  decodeColorList(store()->getString(key(prefix, world, stage, "cl")), record);
}

void writeFields(const _s_quiltStageUser& record, KeyFn key, const char* prefix, int world, int stage) {
  for (const IntField& f : kIntFields) store()->setInt(key(prefix, world, stage, f.suffix), record.*f.field);
  store()->setBool(key(prefix, world, stage, "cu"), record.colorUsed);
  if (record.colorUsed) store()->setString(key(prefix, world, stage, "cl"), encodeColorList(record));
}

// The original keys belong to this stage unless their marker names another one (keys written by
// an older build carry no marker and are taken as this stage's).
bool originalKeysAreOurs(const std::string& ownerKey, bool marked, int world, int stage) {
  return !marked || store()->getString(ownerKey) == ownerValue(world, stage);
}

// The low byte of the leading decimal number of a token (optional sign, then digits).
unsigned char lowByteOf(const std::string& text, size_t begin, size_t end) {
  size_t i = begin;
  const bool negative = i < end && text[i] == '-';
  if (i < end && (text[i] == '-' || text[i] == '+')) ++i;
  unsigned value = 0;
  for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i) value = (value * 10 + (text[i] - '0')) & 0xFF;
  return static_cast<unsigned char>(negative ? (256 - value) & 0xFF : value);
}

}  // namespace

void loadStageRecord(_s_quiltStageUser* record, const char* prefix, int world, int stage) {
  *record = {};
  const bool slots = usesSlotKeys(prefix);
  if (slots && store()->has(slotStageKey(prefix, world, stage, "gp"))) {
    readFields(record, slotStageKey, prefix, world, stage);
    return;
  }
  const std::string ownerKey = slots ? originalOwnerKey(prefix, world, stage) : std::string();
  const bool marked = slots && store()->has(ownerKey);
  if (!slots || originalKeysAreOurs(ownerKey, marked, world, stage)) {
    readFields(record, originalStageKey, prefix, world, stage);
    // Progress an older build left under shared keys without a marker is read by both stages
    // of a colliding pair; it gets this stage's own keys at once, so a later save of the other
    // stage (which marks the shared keys as its own) cannot make it read as never played.
    const bool unmarkedOlderRecord =
        slots && !marked && store()->has(originalStageKey(prefix, world, stage, "gp"));
    if (unmarkedOlderRecord) {
      writeFields(*record, slotStageKey, prefix, world, stage);
      store()->flush();
    }
  }
}

void saveStageRecord(const _s_quiltStageUser& record, const char* prefix, int world, int stage) {
  writeFields(record, originalStageKey, prefix, world, stage);
  if (!usesSlotKeys(prefix)) return;
  writeFields(record, slotStageKey, prefix, world, stage);
  store()->setString(originalOwnerKey(prefix, world, stage), ownerValue(world, stage));
}

std::string encodeColorList(const _s_quiltStageUser& record) {
  std::string text;
  text.reserve(kColorCells * 12);
  char cell[16];
  for (const auto& rgb : record.colorList) {
    std::snprintf(cell, sizeof cell, "%d %d %d ", rgb[0], rgb[1], rgb[2]);
    text += cell;
  }
  return text;
}

void decodeColorList(const std::string& text, _s_quiltStageUser* record) {
  for (auto& rgb : record->colorList) rgb[0] = rgb[1] = rgb[2] = 0;
  size_t begin = 0;
  for (int n = 0; n < kColorCells * 3; ++n) {
    const size_t space = text.find(' ', begin);
    if (space == std::string::npos) return;
    record->colorList[n / 3][n % 3] = lowByteOf(text, begin, space);
    begin = space + 1;
  }
}

std::string encodeCellStatuses(const int* statuses) {
  std::string text(kPlayCells, '\0');
  for (int i = 0; i < kPlayCells; ++i)
    text[i] = static_cast<char>((static_cast<unsigned>(statuses[i]) + kStatusOffset) & 0xFFu);
  return text;
}

void decodeCellStatuses(const std::string& text, int* statuses) {
  for (int i = 0; i < kPlayCells; ++i) {
    int status = 0;
    if (i < static_cast<int>(text.size())) status = static_cast<signed char>(text[i]) - kStatusOffset;
    statuses[i] = (status >= CELL_STATUS_EMPTY && status <= CELL_STATUS_WRONG) ? status : CELL_STATUS_EMPTY;
  }
}

}  // namespace records
