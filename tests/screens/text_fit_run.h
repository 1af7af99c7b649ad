// Running a text-fit walk: the data folder prepared as the walk says, the headless fit runner
// driven through every stop at one frame size and language, and the report of each stop.
#pragma once

#include <string>
#include <vector>

#include "text_fit_walks.h"

namespace screenstest {

struct StopReport {
  std::string stop;
  std::string shows;  // what the stop must show (FitStop::shows)
  std::string json;   // the fitcheck report (empty when the run never got there)
};

struct WalkRun {
  int exitCode = -1;
  std::vector<StopReport> stops;
};

// configText: extra `key = value` lines for the game's configuration (the partner service).
WalkRun runFitWalk(const FitWalk& walk, const std::string& language, int frameWidth, int frameHeight,
                   const std::string& configText = "");

// Checks every stop's report: something was checked, what the stop shows is there, and no text
// left its box. Gtest failures
// name the walk, the stop and the faults.
void expectEveryTextInItsBox(const FitWalk& walk, const WalkRun& run);

}  // namespace screenstest
