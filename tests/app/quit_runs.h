// Quits the built game at random moments of its first seconds: each run reads its script from
// standard input, gets a random stretch of script time and then, after a random pause in real
// time (while the update check's worker is starting curl, connecting or giving up), `quit`.
// Every run must end with exit code 0, never by a signal.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace quit_runs {

struct Outcome {
  int runs = 0;
  int clean = 0;
  std::vector<std::string> failures;  // "run N: status" for each run that did not exit 0
};

// One run: `wait scriptSeconds`, a pause of realMillis, then quit (or, half of the time, the
// script's end, the other way out of a headless run).
inline int quitOnce(const std::filesystem::path& dataDir, double scriptSeconds, int realMillis,
                    bool endOfScript) {
  std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(QUILTOPIA_EXECUTABLE) +
                        " --headless --data-dir " + dataDir.string() + " --script - >/dev/null 2>&1";
  signal(SIGPIPE, SIG_IGN);  // a game that ended early must not end the test with it
  FILE* pipe = popen(command.c_str(), "w");
  if (!pipe) return -1;
  std::fprintf(pipe, "wait %.3f\n", scriptSeconds);
  std::fflush(pipe);
  std::this_thread::sleep_for(std::chrono::milliseconds(realMillis));
  if (!endOfScript) std::fputs("quit\n", pipe);
  return pclose(pipe);
}

// `count` runs, `parallel` at a time, quitting within the first maxRealMillis of real time and
// maxScriptSeconds of script time. Runs alternate between a fresh data folder and the one the
// previous run of the same lane left.
inline Outcome quitManyTimes(const std::filesystem::path& root, int count, int parallel, int maxRealMillis,
                             double maxScriptSeconds, unsigned seed) {
  Outcome outcome;
  std::mutex mutex;
  std::vector<std::thread> lanes;
  for (int lane = 0; lane < parallel; ++lane) {
    lanes.emplace_back([&, lane] {
      std::mt19937 random(seed + static_cast<unsigned>(lane));
      std::uniform_int_distribution<int> realPause(0, maxRealMillis);
      std::uniform_real_distribution<double> scriptTime(0.0, maxScriptSeconds);
      for (int run = lane; run < count; run += parallel) {
        std::filesystem::path dir = root / ("lane" + std::to_string(lane));
        if (run % 2 == 0) std::filesystem::remove_all(dir);
        int status = quitOnce(dir, scriptTime(random), realPause(random), random() % 2 == 0);
        std::lock_guard<std::mutex> lock(mutex);
        ++outcome.runs;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
          ++outcome.clean;
        } else {
          outcome.failures.push_back("run " + std::to_string(run) + ": " +
                                     (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                                          : "exit " + std::to_string(WEXITSTATUS(status))));
        }
      }
    });
  }
  for (auto& lane : lanes) lane.join();
  return outcome;
}

inline std::string describe(const Outcome& outcome) {
  std::string text = std::to_string(outcome.clean) + " of " + std::to_string(outcome.runs) + " exited 0";
  for (const auto& failure : outcome.failures) text += "\n" + failure;
  return text;
}

}  // namespace quit_runs
