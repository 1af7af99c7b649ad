// Starting the game (or an anchor program) as a child process and reading what it used: CPU
// seconds so far from /proc, and its peak resident memory when it ends.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace benchproc {

// Starts argv[0] with the arguments; stdout and stderr go to /dev/null unless keepOutput.
inline pid_t spawn(const std::vector<std::string>& args, bool keepOutput = false) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  if (!keepOutput) {
    FILE* null = std::fopen("/dev/null", "w");
    if (null) {
      dup2(fileno(null), 1);
      dup2(fileno(null), 2);
    }
  }
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

// User plus system CPU seconds the process has used so far (all its threads).
inline double cpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  double ticks = 0;
  for (int index = 3; fields >> field; ++index) {
    if (index == 14 || index == 15) ticks += std::stod(field);
    if (index == 15) break;
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Ended {
  int status = 0;
  long peakKb = 0;  // the largest resident set the process had (VmHWM)
};

inline Ended waitFor(pid_t pid) {
  Ended ended;
  rusage usage{};
  wait4(pid, &ended.status, 0, &usage);
  ended.peakKb = usage.ru_maxrss;
  return ended;
}

inline Ended stop(pid_t pid) {
  kill(pid, SIGKILL);
  return waitFor(pid);
}

inline void sleepSeconds(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

inline double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace benchproc
