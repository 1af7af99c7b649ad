// A contact sheet of every stage picture in a catalogue, as one PNG, for reviewing the content:
// worlds and their stages in display order, then each big world as its assembled picture.
#pragma once

#include <string>

class QuiltData;

namespace quiltc {

// Writes the sheet to path; false with a reason in error when cairo cannot write it.
bool writeContactSheet(const QuiltData& data, const std::string& path, std::string* error);

}  // namespace quiltc
