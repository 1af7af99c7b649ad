// The painting colour table.
#include "records/color_table.h"

namespace records {
namespace {

// Keeps the twelve colours in blocks of three, so dividing an index by 3 tells which colour set
// owns it; reordering the rows would move colours between sets.
constexpr fw::Color3B kColors[kColorCount] = {
    {142, 142, 142}, {168, 84, 34}, {255, 177, 100}, {232, 3, 4},   {248, 118, 0},  {255, 214, 23},
    {120, 206, 0},   {0, 166, 77},  {3, 203, 246},   {0, 105, 250}, {111, 11, 214}, {240, 89, 192},
};

}  // namespace

fw::Color3B colorTableEntry(int index) {
  if (index < 0 || index >= kColorCount) return fw::Color3B(0, 0, 0);
  return kColors[index];
}

bool colorSetContains(int colorSet, int colorIndex) {
  if (colorIndex < 0 || colorIndex >= kColorCount) return false;
  if (colorSet == 0) return true;
  if (colorSet < 1 || colorSet > 4) return false;
  // Index 7 gives 7 / 3 = 2, so of the single sets just set 3 holds it.
  return colorIndex / 3 == colorSet - 1;
}

}  // namespace records
