// Reading and writing one stage record in the store, and the text forms of the colour list
// ("cl") and the play's cell statuses ("_cwmcs").
#pragma once

#include <string>

#include "records/records_types.h"

namespace records {

// Reads the twelve fields of (prefix, world, stage). World and big world records are read from
// the unambiguous keys when the record has them; otherwise from the original keys, unless the
// original keys' marker says another stage wrote them (then the record reads as never played).
// Missing keys read as 0, false and an all-zero colour list.
void loadStageRecord(_s_quiltStageUser* record, const char* prefix, int world, int stage);
// Writes the twelve fields under the original keys (and the unambiguous keys with the marker for
// world and big world records); "cl" only when the picture is painted. Does not flush.
void saveStageRecord(const _s_quiltStageUser& record, const char* prefix, int world, int stage);

// "%d %d %d " for each of the 400 cells, red, green, blue.
std::string encodeColorList(const _s_quiltStageUser& record);
// Fills the colour list from text of space-terminated numbers, three per cell, cell 0 first.
// Reading stops at the first number not followed by a space, or after 400 cells. Each number's
// low byte is kept; a token without leading digits reads as 0. Cells not reached stay zero.
void decodeColorList(const std::string& text, _s_quiltStageUser* record);

// 400 characters, character i being the low byte of (status i + 20).
std::string encodeCellStatuses(const int* statuses);
// Status i = (signed byte of character i) - 20. Characters beyond the text, and values that
// are not one of the four statuses, read as 0 (empty).
void decodeCellStatuses(const std::string& text, int* statuses);

}  // namespace records
