// Game runs for the items and painting tests.
#include "items_game_run.h"

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "framework/store/settings_store_sqlite.h"
#include "support/files.h"
#include "support/process_run.h"

namespace playtest {

void seedStore(const std::string& dir, int gold, const std::vector<int>& slots) {
  fw::SqliteSettingsStore store;
  store.open(dir);
  store.setInt("_gg", gold);
  for (std::size_t k = 0; k < slots.size(); ++k) store.setInt("_set_item" + std::to_string(k), slots[k]);
  store.setBool("_set_showFirstTutorialQuestion", false);
  store.setBool("_set_giveDefault", true);  // no first-start gift changing gold and slots
  store.flush();
  store.close();
}

std::map<std::string, fw::StoreValue> readStore(const std::string& dir) {
  fw::SqliteSettingsStore store;
  store.open(dir);
  auto all = store.all();
  store.close();
  return all;
}

int storeInt(const std::map<std::string, fw::StoreValue>& store, const std::string& key, int def) {
  auto it = store.find(key);
  if (it == store.end()) return def;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  if (auto* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
  return def;
}

std::string storeString(const std::map<std::string, fw::StoreValue>& store, const std::string& key) {
  auto it = store.find(key);
  if (it == store.end()) return {};
  auto* s = std::get_if<std::string>(&it->second);
  return s ? *s : std::string();
}

bool storeBool(const std::map<std::string, fw::StoreValue>& store, const std::string& key) {
  return storeInt(store, key, 0) != 0;
}

namespace {

// Runs argv with its output into outputPath and waits for its end.
GameRun runProcess(const std::vector<std::string>& argv, const std::string& outputPath) {
  GameRun run;
  const auto start = std::chrono::steady_clock::now();
  const int status = fwtest::runWithOutput(argv, outputPath);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.exitCode = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.output = fwtest::readFile(outputPath);
  return run;
}

std::vector<std::string> gameCommand(const std::string& dir, const std::string& scriptPath) {
  return {QUILTOPIA_GAME, "--headless",        "--data-dir", dir,
          "--assets",     QUILTOPIA_ASSET_DIR, "--script",   scriptPath};
}

std::string writeScript(const std::string& dir, const std::string& script) {
  const std::string path = dir + "/run.script";
  std::ofstream(path) << script;
  return path;
}

}  // namespace

GameRun runGame(const std::string& dir, const std::string& script) {
  return runProcess(gameCommand(dir, writeScript(dir, script)), dir + "/run.out");
}

bool haveStrace() {
  return std::system("strace -V > /dev/null 2>&1") == 0;
}

GameRun runGameKilledAtWrite(const std::string& dir, const std::string& script, int write, int* writes) {
  const std::string trace = dir + "/run.trace";
  std::vector<std::string> argv = {"strace", "-f", "-qq", "-o", trace, "-e", "trace=pwrite64"};
  if (write > 0) {
    argv.push_back("-e");
    argv.push_back("inject=pwrite64:signal=KILL:when=" + std::to_string(write));
  }
  for (const std::string& a : gameCommand(dir, writeScript(dir, script))) argv.push_back(a);
  GameRun run = runProcess(argv, dir + "/run.out");
  // strace counts the writes of each thread on its own; the store writes from the game's main
  // thread (the first to write), a checkpoint now and then from another one.
  std::ifstream in(trace);
  std::string line, mainThread;
  int count = 0;
  while (std::getline(in, line)) {
    if (line.find("+++ killed by SIGKILL") != std::string::npos) run.killed = true;
    if (line.find("pwrite64(") == std::string::npos) continue;
    const std::string thread = line.substr(0, line.find(' '));
    if (mainThread.empty()) mainThread = thread;
    if (thread == mainThread) ++count;
  }
  if (writes) *writes = count;
  return run;
}

Point cellPoint(int n, int row, int column) {
  // The board is 720 wide, centred 4 left of the screen's centre, its bottom edge at y = 437; the
  // grid spans x 128 to 720 and y 0 to 592 of it.
  const float c = 592.0f / static_cast<float>(n);
  return {-4 + 128 + c * (static_cast<float>(column) + 0.5f),
          437 + 592 - c * (static_cast<float>(row) + 0.5f)};
}

std::string scriptTap(Point p) {
  char line[64];
  std::snprintf(line, sizeof line, "tap %.1f %.1f\n", p.x, p.y);
  return line;
}

namespace {
std::string strokeThrough(const std::vector<Point>& points) {
  std::string out;
  char line[64];
  for (std::size_t i = 0; i < points.size(); ++i) {
    const char* verb = i == 0 ? "down" : "move";
    std::snprintf(line, sizeof line, "%s %.1f %.1f\n", verb, points[i].x, points[i].y);
    out += line;
  }
  std::snprintf(line, sizeof line, "up %.1f %.1f\n", points.back().x, points.back().y);
  return out + line;
}
}  // namespace

std::string scriptRowStroke(int n, int row, int from, int to) {
  std::vector<Point> points;
  const int step = from <= to ? 1 : -1;
  for (int c = from;; c += step) {
    points.push_back(cellPoint(n, row, c));
    if (c == to) break;
  }
  return strokeThrough(points);
}

std::string scriptColumnStroke(int n, int column, int from, int to) {
  std::vector<Point> points;
  const int step = from <= to ? 1 : -1;
  for (int r = from;; r += step) {
    points.push_back(cellPoint(n, r, column));
    if (r == to) break;
  }
  return strokeThrough(points);
}

std::string scriptToFirstStage() {
  return "wait 12\n"
         "tap 360 516\n"  // START
         "wait 1.5\n"
         "tap 140 800\n"  // the first world's card
         "wait 1.5\n"
         "tap 103 880\n"  // its first stage: selected
         "wait 0.5\n"
         "tap 103 880\n"  // opened
         "wait 2.5\n";    // past GO
}

Point itemSlotPoint(int k) {
  const Point places[] = {{445, 319}, {543, 319}, {641, 319}, {420, 218}};
  return places[k < 0 || k > 3 ? 0 : k];
}

Point paintButtonPoint(int tag) {
  // The panel is 704 x 155 centred at (360, 320); its buttons sit at panel points.
  const float left = 360 - 352, bottom = 320 - 77.5f;
  if (tag == 12) return {left + 651.5f, bottom + 115.5f};
  if (tag == 13) return {left + 651.5f, bottom + 39.5f};
  return {left + 51.5f + 100.0f * static_cast<float>(tag % 6),
          bottom + 115.5f - 76.0f * static_cast<float>(tag / 6)};
}

Point finishPoint() {
  return {360 - 352 + 352, 320 - 77.5f - 83};
}

Point questionAnswerPoint(int tag) {
  return tag == 1 ? Point{527, 570} : Point{193, 570};
}

}  // namespace playtest
