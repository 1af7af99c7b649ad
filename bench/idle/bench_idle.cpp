// Idle CPU in a real window: CPU seconds per wall second of the game resting on the home screen
// and on a 20 x 20 play (a script takes it there, then the window's own loop runs), against the
// anchor, a minimal SDL program that clears and presents with vsync. The three run in turn, in a
// rotating order, round after round; each round's ratio is to the anchor measured in it.
// Needs a display; under Xvfb:
//   xvfb-run -a -s "-screen 0 720x1280x24" bench_idle [--game PATH] [--rounds N] [--seconds S]
// --game measures another build of the game (for a before/after comparison in one run).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "child_process.h"
#include "game_routes.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  std::string game = QUILTOPIA_GAME;
  int rounds = 3;
  double seconds = 6;
};

bool parse(int argc, char** argv, Options* options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--game")
      options->game = argv[i + 1];
    else if (flag == "--rounds")
      options->rounds = std::atoi(argv[i + 1]);
    else if (flag == "--seconds")
      options->seconds = std::atof(argv[i + 1]);
    else
      return false;
  }
  return argc % 2 == 1 && options->rounds > 0 && options->seconds > 0;
}

// Waits until the file exists (the script's last line writes it), at most `limit` seconds.
bool waitForFile(const fs::path& file, double limit) {
  for (double waited = 0; waited < limit; waited += 0.1) {
    if (fs::exists(file)) return true;
    benchproc::sleepSeconds(0.1);
  }
  return false;
}

// CPU seconds per wall second of the process over `seconds`, after it settled for a second.
double cpuShare(pid_t pid, double seconds) {
  benchproc::sleepSeconds(1);
  const double before = benchproc::cpuSeconds(pid);
  benchproc::sleepSeconds(seconds);
  return (benchproc::cpuSeconds(pid) - before) / seconds;
}

double measureAnchor(double seconds) {
  const pid_t pid = benchproc::spawn({IDLE_ANCHOR});
  const double share = cpuShare(pid, seconds);
  benchproc::stop(pid);
  return share;
}

// The game in a window, left idle where the script ends; -1 when it never got there.
double measureGame(const Options& options, const benchroutes::Lines& route, double seconds) {
  const fs::path dir = fs::temp_directory_path() / ("bench-idle-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  benchroutes::Lines lines = route;
  const fs::path arrived = dir / "arrived.json";
  lines.push_back("tree " + arrived.string());
  benchroutes::writeScript(dir / "script.txt", lines);
  const pid_t pid = benchproc::spawn(
      {options.game, "--data-dir", (dir / "data").string(), "--script", (dir / "script.txt").string()});
  double share = -1;
  if (waitForFile(arrived, 120)) share = cpuShare(pid, seconds);
  benchproc::stop(pid);
  fs::remove_all(dir);
  return share;
}

std::string machineLoad() {
  std::string load;
  if (FILE* in = std::fopen("/proc/loadavg", "r")) {
    char text[128] = {};
    if (std::fgets(text, sizeof text, in)) load = text;
    std::fclose(in);
  }
  if (!load.empty() && load.back() == '\n') load.pop_back();
  return load;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, &options)) {
    std::fprintf(stderr, "usage: bench_idle [--game PATH] [--rounds N] [--seconds S]\n");
    return 2;
  }
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "bench_idle needs a display: xvfb-run -a -s \"-screen 0 720x1280x24\" bench_idle\n");
    return 2;
  }
  std::printf("game %s\nload average at start: %s\n", options.game.c_str(), machineLoad().c_str());
  const std::vector<std::string> order = {"anchor", "home", "play"};
  std::map<std::string, std::vector<double>> shares, ratios;
  for (int round = 0; round < options.rounds; ++round) {
    std::map<std::string, double> got;
    for (std::size_t k = 0; k < order.size(); ++k) {
      const std::string& name = order[(k + static_cast<std::size_t>(round)) % order.size()];
      if (name == "anchor") got[name] = measureAnchor(options.seconds);
      if (name == "home") got[name] = measureGame(options, benchroutes::toHome(), options.seconds);
      if (name == "play") got[name] = measureGame(options, benchroutes::toBigPlay(), options.seconds);
    }
    std::printf("round %d: anchor %.3f", round + 1, got["anchor"]);
    for (const char* name : {"home", "play"}) {
      const double ratio = got["anchor"] > 0 ? got[name] / got["anchor"] : 0;
      std::printf("  %s %.3f (%.2fx)", name, got[name], ratio);
      shares[name].push_back(got[name]);
      ratios[name].push_back(ratio);
    }
    shares["anchor"].push_back(got["anchor"]);
    std::printf("\n");
    std::fflush(stdout);
  }
  std::printf("median CPU s per s: anchor %.3f, home %.3f (%.2fx the anchor), play %.3f (%.2fx)\n",
              benchproc::median(shares["anchor"]), benchproc::median(shares["home"]),
              benchproc::median(ratios["home"]), benchproc::median(shares["play"]),
              benchproc::median(ratios["play"]));
  std::printf("load average at end: %s\n", machineLoad().c_str());
  return 0;
}
