// Replays one burst of a monkey run and prints its report: the screen after the burst and after
// each back press of the walk towards home (outlines; the full trees are written beside the
// report). It starts from the data folder that a whole run of the same seed kept for the start
// that ran the burst (the run's report folder), so only the bursts of that start are played.
//
//   monkey_replay --seed N --burst B --from REPORT_DIR [--events-per-burst E] [--out DIR]
//                 [--servers offline|own]
//
// The report goes to DIR (default: a folder replay_<B> in the current folder). The game's servers
// are at a closed local port, as in the runs, unless --servers own.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "monkey_runs.h"

namespace {

int usage() {
  std::fprintf(
      stderr,
      "usage: monkey_replay --seed N --burst B --from REPORT_DIR [--events-per-burst E] [--out DIR]\n"
      "                     [--servers offline|own]\n");
  return 2;
}

// Reads the flags into settings; false on anything unknown or malformed.
bool parseFlags(int argc, char** argv, monkey::Settings* settings) {
  if (argc % 2 == 0) return false;
  try {
    for (int i = 1; i + 1 < argc; i += 2) {
      const std::string flag = argv[i], value = argv[i + 1];
      if (flag == "--seed") {
        settings->seed = static_cast<unsigned>(std::stoul(value));
      } else if (flag == "--burst") {
        settings->onlyBurst = std::stoll(value);
      } else if (flag == "--events-per-burst") {
        settings->eventsPerBurst = std::stoi(value);
      } else if (flag == "--from") {
        settings->startsDir = value;
      } else if (flag == "--out") {
        settings->reportDir = value;
      } else if (flag == "--servers") {
        if (value != "offline" && value != "own") return false;
        settings->offline = value == "offline";
      } else {
        return false;
      }
    }
  } catch (const std::exception&) {
    return false;
  }
  return settings->onlyBurst >= 0 && !settings->startsDir.empty() && settings->eventsPerBurst > 0;
}

}  // namespace

int main(int argc, char** argv) {
  monkey::Settings settings;
  if (!parseFlags(argc, argv, &settings)) return usage();
  if (settings.reportDir.empty()) settings.reportDir = "replay_" + std::to_string(settings.onlyBurst);
  const auto work =
      std::filesystem::temp_directory_path() / ("quiltopia_monkey_replay_" + std::to_string(::getpid()));
  settings.dataDir = work / "data";
  monkey::Figures figures = monkey::run(settings);
  std::filesystem::remove_all(work);
  std::printf("%s\n%s\n", figures.lastReport.c_str(), monkey::describe(figures).c_str());
  return figures.faults.empty() ? 0 : 1;
}
