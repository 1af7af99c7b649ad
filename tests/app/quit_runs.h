// Quits the built game at random moments: each run reads its script from standard input. A third
// of the runs are early ones: a random stretch of the first 4 s of script time (often the very
// frames where the update check's worker starts), with the update server unknown, refusing or
// silent. The others follow a route to a screen or popup (game_routes.h) and are cut at a random
// line of it. Then, after a random pause in real time, `quit`, or the script's end (the other
// way out of a headless run). Every run must end with exit code 0, never by a signal, and leave
// a closed, sound store: no write-ahead log left over, no damaged copy, a clean integrity check.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game_routes.h"
#include "support/platform_test_support.h"
#include "support/sanitizer_build.h"

extern char** environ;

namespace quit_runs {

namespace fs = std::filesystem;

constexpr int kExitLimitSeconds = fwtest::kSanitizerBuild ? 180 : 60;

// A silent update server (the TCP handshake completes, then nothing answers) and a refusing port.
using SilentServer = fwtest::SilentListener;
using fwtest::closedPort;

// The update servers a run may meet: the built-in address (not resolvable here), a refusing
// port, a silent one.
enum class Server { BuiltIn, Refusing, Silent };

struct GameRun {
  int status = -1;
  bool hung = false;  // still running kExitLimitSeconds after its quit: killed
  std::string output, errors;
};

// The environment of a game process: this one's, with the dummy video and audio drivers.
// Waits for the child to end, at most limitSeconds: true with its status reaped, false while it
// still runs. Its pidfd turns readable when it ends, so the wait is on that event, not on a clock.
inline bool waitForExit(pid_t child, int& status, int limitSeconds) {
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
  if (pidfd >= 0) {
    pollfd ended{pidfd, POLLIN, 0};
    int ready = 0;
    do ready = poll(&ended, 1, limitSeconds * 1000);
    while (ready < 0 && errno == EINTR);
    close(pidfd);
    if (ready == 0) return false;
  }
  return waitpid(child, &status, 0) == child;
}

inline std::vector<std::string> gameEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("SDL_VIDEODRIVER=", 0) != 0 && entry.rfind("SDL_AUDIODRIVER=", 0) != 0)
      env.push_back(entry);
  }
  env.push_back("SDL_VIDEODRIVER=dummy");
  env.push_back("SDL_AUDIODRIVER=dummy");
  return env;
}

inline std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

inline std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Starts the game on dataDir with `script` on its standard input, waits realMillis, then sends
// `quit` (or closes the input) and waits for the exit. scratch receives its output files. The
// process is spawned, not forked: the lanes run in threads of a process that may be sanitized.
inline GameRun runGame(const fs::path& dataDir, const std::string& config, const std::string& script,
                       int realMillis, bool endOfScript, const fs::path& scratch) {
  GameRun run;
  const std::string out = (scratch / "out.txt").string(), err = (scratch / "err.txt").string();
  std::vector<std::string> args = {QUILTOPIA_EXECUTABLE, "--headless", "--data-dir",
                                   dataDir.string(),     "--script",   "-"};
  if (!config.empty()) args.insert(args.end(), {"--config", config});
  std::vector<std::string> env = gameEnvironment();
  std::vector<char*> argv = pointers(args), envp = pointers(env);
  int input[2];
  if (pipe2(input, O_CLOEXEC) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t child = -1;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  if (spawned != 0) {
    close(input[1]);
    run.errors = "cannot start the game";
    return run;
  }
  signal(SIGPIPE, SIG_IGN);  // a game that ended early must not end the test with it
  FILE* toGame = fdopen(input[1], "w");
  std::fputs(script.c_str(), toGame);
  std::fflush(toGame);
  std::this_thread::sleep_for(std::chrono::milliseconds(realMillis));
  if (!endOfScript) std::fputs("quit\n", toGame);
  std::fclose(toGame);
  if (!waitForExit(child, run.status, kExitLimitSeconds)) {
    run.hung = true;
    kill(child, SIGKILL);
    waitpid(child, &run.status, 0);
  }
  run.output = readFile(out);
  run.errors = readFile(err);
  return run;
}

// Empty when the store in dataDir was closed cleanly and reads back whole; else what is wrong.
inline std::string storeProblem(const fs::path& dataDir) {
  const fs::path db = dataDir / fw::SqliteSettingsStore::kFileName;
  std::error_code ec;
  if (!fs::exists(db)) return "no store file";
  const fs::path wal = db.string() + "-wal";
  if (fs::exists(wal) && fs::file_size(wal, ec) > 0) return "a write-ahead log was left";
  for (const auto& entry : fs::directory_iterator(dataDir, ec))
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) return "a damaged copy";
  sqlite3* handle = nullptr;
  std::string verdict;
  if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(handle, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW)
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
  }
  sqlite3_close(handle);
  return verdict == "ok" ? std::string() : "integrity check: " + (verdict.empty() ? "cannot open" : verdict);
}

inline std::string describeStatus(const GameRun& run) {
  if (run.hung) return "still running " + std::to_string(kExitLimitSeconds) + " s after its quit";
  if (WIFSIGNALED(run.status)) return "signal " + std::to_string(WTERMSIG(run.status));
  return "exit " + std::to_string(WEXITSTATUS(run.status));
}

// The last lines of a run's error output, for a failure's report.
inline std::string tail(const std::string& text, int lines = 12) {
  std::size_t at = text.size();
  while (lines-- > 0 && at > 0) {
    const std::size_t newline = text.rfind('\n', at - 1);
    if (newline == std::string::npos) return text;
    at = newline;
  }
  return text.substr(at);
}

struct Outcome {
  int runs = 0;
  int clean = 0;
  std::map<std::string, int> statuses;  // "exit 0", "signal 6", ... and how many runs ended so
  std::map<std::string, int> screens;   // screen or popup type shown at the quit -> runs
  std::map<std::string, int> routes;    // route (or "early") -> runs
  std::vector<std::string> failures;    // "run N (route): status" for each run that did not end cleanly
  double seconds = 0;
};

struct Plan {
  std::string route;  // "early" or a route's name
  bool seeded = false, fresh = false;
  Server server = Server::BuiltIn;
  std::string script;
  int realMillis = 0;
  bool endOfScript = false;
};

// One run's random choices. Early runs stop within the first maxScriptSeconds, two in five of them
// on the frames around the update check's start; the real-time pause is either anywhere in
// maxRealMillis or within the first 50 ms.
inline Plan planRun(std::mt19937& random, int run, int maxRealMillis, double maxScriptSeconds) {
  Plan plan;
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
  const auto& all = routes::all();
  if (chance(1.0 / 3)) {
    plan.route = "early";
    double seconds = std::uniform_real_distribution<double>(0, maxScriptSeconds)(random);
    if (chance(0.4)) seconds = 0.5 + std::uniform_int_distribution<int>(-2, 3)(random) / 60.0;
    char line[32];
    std::snprintf(line, sizeof line, "wait %.4f\n", seconds);
    plan.script = line;
    plan.server = static_cast<Server>(std::uniform_int_distribution<int>(0, 2)(random));
    plan.fresh = run % 2 == 0;
  } else {
    const routes::Route& route = all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(random)];
    plan.route = route.name;
    plan.seeded = route.seeded;
    plan.fresh = route.seeded || run % 2 == 0;
    plan.script = routes::randomCut(route, random);
    plan.server = chance(0.5) ? Server::BuiltIn : Server::Refusing;
  }
  plan.script += "tree\n";  // what the quit comes on, on standard output
  plan.realMillis = chance(0.5) ? std::uniform_int_distribution<int>(0, maxRealMillis)(random)
                                : std::uniform_int_distribution<int>(0, 50)(random);
  plan.endOfScript = chance(0.5);
  return plan;
}

// `count` runs, `parallel` at a time. Routes on a seeded store start from a fresh one; the others
// alternate between a fresh data folder and the one the previous run of the same lane left.
inline Outcome quitManyTimes(const fs::path& root, int count, int parallel, int maxRealMillis,
                             double maxScriptSeconds, unsigned seed) {
  Outcome outcome;
  SilentServer silent;
  std::map<Server, std::string> configs = {{Server::BuiltIn, ""},
                                           {Server::Refusing, (root / "refusing.conf").string()},
                                           {Server::Silent, (root / "silent.conf").string()}};
  std::ofstream(configs[Server::Refusing]) << "update.base_url = https://127.0.0.1:" << closedPort() << "\n";
  std::ofstream(configs[Server::Silent]) << "update.base_url = https://127.0.0.1:" << silent.port() << "\n";
  std::mutex mutex;
  std::vector<std::thread> lanes;
  const auto start = std::chrono::steady_clock::now();
  for (int lane = 0; lane < parallel; ++lane) {
    lanes.emplace_back([&, lane] {
      std::mt19937 random(seed + static_cast<unsigned>(lane));
      const fs::path dir = root / ("lane" + std::to_string(lane));
      const fs::path scratch = root / ("lane" + std::to_string(lane) + "-out");
      fs::create_directories(scratch);
      for (int run = lane; run < count; run += parallel) {
        const Plan plan = planRun(random, run, maxRealMillis, maxScriptSeconds);
        if (plan.fresh) fs::remove_all(dir);
        if (plan.seeded) routes::seedStore(dir);
        const GameRun game =
            runGame(dir, configs[plan.server], plan.script, plan.realMillis, plan.endOfScript, scratch);
        const bool exited = !game.hung && WIFEXITED(game.status) && WEXITSTATUS(game.status) == 0;
        const std::string store = exited ? storeProblem(dir) : std::string();
        std::lock_guard<std::mutex> lock(mutex);
        ++outcome.runs;
        ++outcome.statuses[describeStatus(game)];
        ++outcome.routes[plan.route];
        for (const std::string& screen : routes::screensIn(game.output)) ++outcome.screens[screen];
        if (exited && store.empty()) {
          ++outcome.clean;
          continue;
        }
        outcome.failures.push_back("run " + std::to_string(run) + " (" + plan.route +
                                   "): " + (exited ? "store: " + store : describeStatus(game)) + "\n" +
                                   tail(game.errors));
      }
    });
  }
  for (auto& lane : lanes) lane.join();
  outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return outcome;
}

inline std::string describe(const Outcome& outcome) {
  std::ostringstream text;
  text << outcome.clean << " of " << outcome.runs << " ended cleanly in " << static_cast<int>(outcome.seconds)
       << " s;";
  for (const auto& [status, n] : outcome.statuses) text << " " << status << ": " << n << ";";
  text << "\n  routes:";
  for (const auto& [route, n] : outcome.routes) text << " " << route << " " << n << ",";
  text << "\n  quit on:";
  for (const auto& [screen, n] : outcome.screens) text << " " << screen << " " << n << ",";
  for (const auto& failure : outcome.failures) text << "\n" << failure;
  return text.str();
}

}  // namespace quit_runs
