// Peak memory (the largest resident set, VmHWM) of a session through the game: home, worlds,
// the stages of a 20 x 20 world, a 20 x 20 play with 200 crosses, its result, the stages, the
// shop and the tutorial's pages. Headless against the home screen alone (the same start, then
// quit); in a window (when there is a display) against a minimal SDL window presenting with
// vsync. Runs alternate, round after round; each ratio is to the anchor of its round.
//   bench_memory [--game PATH] [--rounds N]     (a window needs a display: xvfb-run -a -s
//   "-screen 0 720x1280x24" bench_memory)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "child_process.h"
#include "game_routes.h"

namespace {

namespace fs = std::filesystem;

// Peak MB of the game running the route to its end (then quitting); -1 when it failed.
double gamePeakMb(const std::string& game, const benchroutes::Lines& route, bool headless) {
  const fs::path dir = fs::temp_directory_path() / ("bench-memory-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  benchroutes::Lines lines = route;
  lines.push_back("quit");
  benchroutes::writeScript(dir / "script.txt", lines);
  std::vector<std::string> args = {game, "--data-dir", (dir / "data").string(), "--script",
                                   (dir / "script.txt").string()};
  if (headless) args.push_back("--headless");
  const benchproc::Ended ended = benchproc::waitFor(benchproc::spawn(args));
  fs::remove_all(dir);
  const bool ok = WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0;
  return ok ? static_cast<double>(ended.peakKb) / 1024 : -1;
}

double anchorWindowPeakMb() {
  const pid_t pid = benchproc::spawn({IDLE_ANCHOR});
  benchproc::sleepSeconds(3);
  return static_cast<double>(benchproc::stop(pid).peakKb) / 1024;
}

}  // namespace

int main(int argc, char** argv) {
  std::string game = QUILTOPIA_GAME;
  int rounds = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--game")
      game = argv[i + 1];
    else if (flag == "--rounds")
      rounds = std::max(1, std::atoi(argv[i + 1]));
  }
  // Headless runs pick SDL's software renderer on no display at all.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const bool window = std::getenv("DISPLAY") != nullptr;
  std::printf("game %s\n", game.c_str());
  std::map<std::string, std::vector<double>> mb;
  for (int round = 0; round < rounds; ++round) {
    const bool sessionFirst = round % 2 == 0;
    for (int k = 0; k < 2; ++k) {
      if ((k == 0) == sessionFirst)
        mb["headless session"].push_back(gamePeakMb(game, benchroutes::session(), true));
      else
        mb["headless home"].push_back(gamePeakMb(game, benchroutes::toHome(), true));
    }
    if (window) {
      for (int k = 0; k < 2; ++k) {
        if ((k == 0) == sessionFirst)
          mb["window session"].push_back(gamePeakMb(game, benchroutes::session(), false));
        else
          mb["window anchor"].push_back(anchorWindowPeakMb());
      }
    }
    std::printf("round %d: headless session %.1f MB, home %.1f MB (%.2fx)", round + 1,
                mb["headless session"].back(), mb["headless home"].back(),
                mb["headless session"].back() / mb["headless home"].back());
    if (window)
      std::printf("; window session %.1f MB, minimal SDL window %.1f MB (+%.1f MB)",
                  mb["window session"].back(), mb["window anchor"].back(),
                  mb["window session"].back() - mb["window anchor"].back());
    std::printf("\n");
    std::fflush(stdout);
  }
  std::printf("median: headless session %.1f MB (%.2fx home %.1f MB)",
              benchproc::median(mb["headless session"]),
              benchproc::median(mb["headless session"]) / benchproc::median(mb["headless home"]),
              benchproc::median(mb["headless home"]));
  if (window)
    std::printf("; window session %.1f MB (minimal window %.1f MB)", benchproc::median(mb["window session"]),
                benchproc::median(mb["window anchor"]));
  std::printf("\n");
  return 0;
}
