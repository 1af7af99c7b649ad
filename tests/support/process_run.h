// Running a program of a test (the game, or the game under strace) with its output kept in a file.
#pragma once

#include <string>
#include <vector>

namespace fwtest {

// Runs args (args[0] found along PATH) to its end with SDL's dummy video and audio drivers, its
// standard output and error written to outputPath. Under strace a sanitizer build's leak check is
// turned off, as it cannot run under ptrace. The wait status; -1 when the program did not start.
int runWithOutput(const std::vector<std::string>& args, const std::string& outputPath);

}  // namespace fwtest
