// Deduction on one line at three depths: the game's own line solver (play/logic/line_solver.h).
#pragma once

#include "nonogram.h"
#include "play/logic/line_solver.h"

namespace quiltc {

using play::depthName;
using play::LineDepth;
using play::LineOutcome;
using play::solveLine;

}  // namespace quiltc
