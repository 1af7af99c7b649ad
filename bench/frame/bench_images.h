// The pictures the benchmark scene uses, generated into a folder at the sizes the play screen's
// assets have (so the benchmark depends on no other build step).
#pragma once

#include <string>

namespace bench {

// Writes board.png (720 x 843, transparent margins), digits.png (ten 13 x 16 items),
// cross.png (105 x 105), navbar.png (720 x 110) into dir.
void writeBenchImages(const std::string& dir);

// A font file for the outlined labels: Noto CJK or DejaVu Sans; "" when neither is installed.
std::string benchFont();

}  // namespace bench
