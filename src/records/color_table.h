// The twelve painting colours, in four sets of three, and which colours a colour set holds.
#pragma once

#include "framework/core/color.h"

namespace records {

constexpr int kColorCount = 12;

// Colour index 0 to 11; black for any other index.
fw::Color3B colorTableEntry(int index);

// Colour set 0 holds all twelve colours; set k (1 to 4) holds colours 3(k - 1) to 3(k - 1) + 2;
// any other set holds none.
bool colorSetContains(int colorSet, int colorIndex);

}  // namespace records
