// Enumerations and fixed capacities of the puzzle catalogue.
#pragma once

// Language of a catalogue name; the same numbering as the game language of the settings.
enum _e_langType : int { LANG_TYPE_ENGLISH = 0, LANG_TYPE_KOREAN = 1, LANG_TYPE_JAPANESE = 2 };

// Side length of a square grid; the value is the length itself.
enum _e_cellType : int { CELL_TYPE_5 = 5, CELL_TYPE_10 = 10, CELL_TYPE_15 = 15, CELL_TYPE_20 = 20 };

// What the player has selected in the catalogue.
enum _e_selectType : int { SELECT_TYPE_NONE = 0, SELECT_TYPE_WORLD = 1, SELECT_TYPE_BIG_WORLD = 2 };

namespace catalogue {

constexpr unsigned kMaxWorlds = 200;
constexpr unsigned kMaxBigWorlds = 200;
constexpr unsigned kMaxWorldStages = 200;
constexpr unsigned kBigWorldStages = 25;
constexpr int kLanguageCount = 3;
// A name holds at most this many characters (and, in the file, fewer than 256 UTF-8 bytes).
constexpr int kMaxNameChars = 255;
// Cells are stored row-major with this fixed stride whatever the side length.
constexpr int kCellStride = 20;
constexpr int kMaxSide = 20;
// Marks an order table entry that no record uses.
constexpr unsigned short kNoOrder = 0xFFFF;

// True for the side lengths a grid may have.
constexpr bool isValidSide(int n) {
  return n == 5 || n == 10 || n == 15 || n == 20;
}

}  // namespace catalogue
