// A scene shaped like the busiest play screen (a 20 x 20 board mid-play): the board sprite,
// 400 cell marks, 280 two-digit clue labels, a draw node of grid bars, the navigation bar and
// six outlined labels of nine labels each, one of them a clock updated every second.
#pragma once

#include <string>

#include "framework/core/scene.h"

namespace bench {

// Builds the scene from the pictures in the current search paths and the font file.
fw::Scene* makePlayScreenScene(const std::string& fontFile);

}  // namespace bench
