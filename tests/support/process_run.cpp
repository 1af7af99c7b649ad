// Programs of a test run with their output in a file.
#include "support/process_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

extern char** environ;

namespace fwtest {
namespace {

// The test's environment with the given variables set (replaced or added).
std::vector<std::string> environmentWith(const std::vector<std::string>& settings) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('=') + 1);  // "NAME="
    bool replaced = false;
    for (const std::string& s : settings) replaced = replaced || s.rfind(name, 0) == 0;
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), settings.begin(), settings.end());
  return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

int runWithOutput(const std::vector<std::string>& args, const std::string& outputPath) {
  std::vector<std::string> settings = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
  if (!args.empty() && args.front() == "strace") {
    const char* asan = std::getenv("ASAN_OPTIONS");
    settings.push_back("ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":detect_leaks=0");
  }
  std::vector<std::string> env = environmentWith(settings);
  std::vector<std::string> argv = args;
  std::vector<char*> argvPointers = pointers(argv);
  std::vector<char*> envPointers = pointers(env);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t child = -1;
  int status = -1;
  if (posix_spawnp(&child, argvPointers[0], &actions, nullptr, argvPointers.data(), envPointers.data()) == 0)
    waitpid(child, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return status;
}

}  // namespace fwtest
