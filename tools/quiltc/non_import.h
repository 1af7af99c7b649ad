// Clue files in the common text format of nonogram collections (*.non): width, height, the rules
// of every row and column, an optional goal grid and free properties (title, by, copyright,
// license). quiltc import turns one into a stage of the puzzle source format.
#pragma once

#include <map>
#include <string>

#include "nonogram.h"

namespace quiltc {

struct NonPuzzle {
  int width = 0, height = 0;
  Clues clues;       // size is set only for a square puzzle
  std::string goal;  // one character per cell, row by row; '0' empty; empty when absent
  std::map<std::string, std::string> properties;  // quotes removed, character references decoded
};

// Parses the text; false with "line N: reason" in error.
bool parseNon(const std::string& text, NonPuzzle* puzzle, std::string* error);

// The stage source for a puzzle line logic solves alone; false with the reason (and, when line
// logic stalls, the stall report) in error.
bool nonToStage(const NonPuzzle& puzzle, const std::string& fallbackName, std::string* stage,
                std::string* error);

}  // namespace quiltc
