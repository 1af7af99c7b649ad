// The kill soak's processes.
#include "kill_soak.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>

// Checks that a play killed at a random moment comes back in a state it had saved or was about to
// save. A round starts the play runner three times: an unkilled reference in its own folder, a
// paced play with the same seed that gets killed, and a dump of what that play left in its folder.
// The processes report through lines on a pipe, and the lists of saved states are compared by
// position. The dump must run after the killed play has been waited for and before its folder is
// removed.
extern char** environ;

namespace playtest {
namespace {

namespace fs = std::filesystem;

// readLines finishes with both members: it waits for pid and closes out.
struct Child {
  pid_t pid = -1;
  int out = -1;
};

Child spawnWithPipe(std::vector<std::string> args) {
  Child child;
  int fds[2];
  if (pipe(fds) != 0) return child;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> argv;
  // The pointers refer to the by-value args, which stay alive until posix_spawn has returned.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) child.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to drop its own write end, otherwise read would never see the end of the pipe
  // after the child exits and the loop would wait for its deadline.
  close(fds[1]);
  child.out = fds[0];
  return child;
}

// Complete lines read until the child ends or the deadline passes (then it is killed). With a
// start line, the deadline counts from the moment that line arrives (a slow start, under a
// sanitizer or a loaded machine, does not eat into it).
std::vector<std::string> readLines(Child child, double deadlineSeconds, bool kill,
                                   const std::string& start = "") {
  constexpr double kStartLimitSeconds = 120;
  std::vector<std::string> lines;
  std::string partial;
  auto deadline = std::chrono::steady_clock::now() +
                  std::chrono::duration<double>(start.empty() ? deadlineSeconds : kStartLimitSeconds);
  while (true) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{child.out, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[4096];
    const ssize_t n = read(child.out, buffer, sizeof buffer);
    if (n <= 0) break;
    partial.append(buffer, static_cast<std::size_t>(n));
    // One read may bring several lines or only part of one, so the rest stays in partial for the
    // next read. A line cut off by the kill never gets its newline and is dropped.
    for (std::size_t at; (at = partial.find('\n')) != std::string::npos;) {
      lines.push_back(partial.substr(0, at));
      partial.erase(0, at + 1);
      if (!start.empty() && lines.back() == start) {
        deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(deadlineSeconds);
      }
    }
  }
  // The child has not been waited for yet, so its pid cannot have been reused; if it has already
  // exited, the signal changes nothing.
  if (kill) ::kill(child.pid, SIGKILL);
  int status = 0;
  waitpid(child.pid, &status, 0);
  close(child.out);
  return lines;
}

std::vector<std::string> savedStates(const std::vector<std::string>& lines) {
  std::vector<std::string> states;
  for (const std::string& line : lines) {
    if (line.rfind("saved ", 0) == 0) states.push_back(line.substr(6));
  }
  return states;
}

std::vector<std::string> runnerArgs(const std::string& data, const SoakStage& stage) {
  return {PLAY_RUNNER,
          "--data-dir",
          data,
          "--world",
          std::to_string(stage.world),
          "--stage",
          std::to_string(stage.stage)};
}

std::string freshDir(const std::string& name) {
  // The process id in the name keeps test processes running side by side out of each other's
  // folders.
  const fs::path dir =
      fs::temp_directory_path() / ("quiltopia-kill-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

// "STATUSES ELAPSED" split in two.
std::pair<std::string, std::string> parts(const std::string& state) {
  const std::size_t space = state.rfind(' ');
  return {state.substr(0, space), space == std::string::npos ? "" : state.substr(space + 1)};
}

}  // namespace

KillRound runKillRound(const SoakStage& stage, unsigned seed, int strokes, double maxKillSeconds) {
  KillRound round;
  const std::string seedText = std::to_string(seed);
  // The same strokes, unhurried and unkilled: every state the play saves, in order.
  const std::string referenceDir = freshDir("reference");
  std::vector<std::string> args = runnerArgs(referenceDir, stage);
  args.insert(args.end(), {"--fresh", "--strokes", std::to_string(strokes), "--seed", seedText});
  const std::vector<std::string> reference = savedStates(readLines(spawnWithPipe(args), 120, false));
  fs::remove_all(referenceDir);

  const std::string dir = freshDir("play");
  std::mt19937 rng(seed);
  // The delay comes from the seed too, so a seed repeats it. maxKillSeconds must not be below 0.2,
  // the lower bound of the distribution.
  const double killAfter = std::uniform_real_distribution<double>(0.2, maxKillSeconds)(rng);
  args = runnerArgs(dir, stage);
  args.insert(args.end(), {"--fresh", "--strokes", std::to_string(strokes), "--seed", seedText, "--paced"});
  const std::vector<std::string> seen =
      savedStates(readLines(spawnWithPipe(args), killAfter, true, "playing"));
  round.statesSeen = static_cast<int>(seen.size());

  args = runnerArgs(dir, stage);
  args.push_back("--dump");
  const std::vector<std::string> dump = readLines(spawnWithPipe(args), 60, false);
  fs::remove_all(dir);

  std::string restored;
  bool marksMatch = false;
  for (const std::string& line : dump) {
    if (line.rfind("state ", 0) == 0) restored = line.substr(6);
    if (line == "marks match") marksMatch = true;
  }
  std::ostringstream problem;
  if (restored.empty()) problem << "no restored state; ";
  if (!marksMatch) problem << "board marks differ from the record; ";
  if (seen.size() > reference.size()) problem << "the killed play saved more states than the reference; ";
  for (std::size_t i = 0; i < seen.size() && i < reference.size(); ++i) {
    if (seen[i] != reference[i]) {
      problem << "the killed play diverged from the reference at state " << i << "; ";
      break;
    }
  }
  // The last state reported, or the next one (being saved when the kill came). Before any
  // report the store holds no play: a fresh board.
  const std::size_t last = seen.empty() ? 0 : seen.size() - 1;
  // After three reported states last is 2, so reference[2] and reference[3] are allowed; at the
  // end of the reference only the last one is.
  std::vector<std::string> allowed;
  // The fresh board is written as the first saved state's statuses with 0 elapsed. With an empty
  // reference the restored statuses stand in, so only the elapsed part is really tested.
  if (seen.empty()) allowed.push_back(parts(reference.empty() ? restored : reference.front()).first + " 0");
  if (last < reference.size()) allowed.push_back(reference[last]);
  if (last + 1 < reference.size()) allowed.push_back(reference[last + 1]);
  const auto [statuses, elapsed] = parts(restored);
  bool statusesOk = false, elapsedOk = false;
  // Statuses and elapsed are matched separately, so they may come from different allowed states:
  // with "A 5" and "B 6" allowed, "B 5" passes as well, as when a kill lands between storing the
  // two.
  for (const std::string& state : allowed) {
    statusesOk = statusesOk || parts(state).first == statuses;
    elapsedOk = elapsedOk || parts(state).second == elapsed;
  }
  if (!statusesOk || !elapsedOk) {
    problem << "restored \"" << restored << "\" after " << seen.size() << " saved states; allowed:";
    for (const std::string& state : allowed) problem << " \"" << state << "\"";
  }
  round.problem = problem.str();
  return round;
}

}  // namespace playtest
