// Helpers of the framework's runtime, store and network tests (and of the game's end-to-end ones):
// pumping the main-thread queue, running helper programs, and an HTTPS server on 127.0.0.1 with a
// CA made at test time. Temporary folders and file reads and writes come with it.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/runtime/main_thread_queue.h"
#include "support/files.h"
#include "support/temp_dir.h"

extern char** environ;

namespace fwtest {
namespace fs = std::filesystem;

inline std::string fixturePath(const std::string& name) {
  return std::string(QUILTOPIA_SOURCE_DIR) + "/tests/support/fixtures/" + name;
}

// Drains the main-thread queue as a frame loop would until done() holds or time runs out.
inline bool pumpUntil(const std::function<bool()>& done, double seconds = 15.0) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (true) {
    fw::MainThreadQueue::getInstance()->drain();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Runs a program (found on PATH) to its end; its exit status, or -1 when it could not start.
inline int runProcess(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A port on 127.0.0.1 that nothing listens on (bound, then closed again).
inline int closedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

// Listens on 127.0.0.1 but never accepts: the TCP handshake completes in the backlog and then
// nothing answers, so a TLS client waits until its connect timeout.
class SilentListener {
 public:
  SilentListener() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(fd_, 512);  // room for the parallel game runs of the soaks
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  ~SilentListener() { close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// fixtures/https_server.py with certificates from fixtures/make_certs.sh and the archives of
// fixtures/make_archives.py in its file root. Another server script that takes the same --cert,
// --key, --root, --port-fd and --log arguments (and any extra ones) can run in its place.
class HttpsTestServer {
 public:
  HttpsTestServer() { start(); }
  HttpsTestServer(std::string script, std::vector<std::string> extraArgs)
      : script_(std::move(script)), extraArgs_(std::move(extraArgs)) {
    start();
  }
  ~HttpsTestServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  HttpsTestServer(const HttpsTestServer&) = delete;
  HttpsTestServer& operator=(const HttpsTestServer&) = delete;

  bool ok() const { return port_ > 0; }
  const std::string& error() const { return error_; }
  int port() const { return port_; }
  std::string url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::string caFile() const { return dir_.file("ca.pem"); }
  std::string otherCaFile() const { return dir_.file("other-ca.pem"); }
  std::string root() const { return dir_.file("root"); }
  void putFile(const std::string& name, const std::string& content) const {
    writeFile(root() + "/" + name, content);
  }

  // Request paths in arrival order.
  std::vector<std::string> requests() const {
    std::vector<std::string> lines;
    std::istringstream in(readFile(dir_.file("requests.log")));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  int requestCount(const std::string& path) const {
    int n = 0;
    for (const auto& r : requests()) n += r == path;
    return n;
  }

 private:
  void start() {
    fs::create_directories(root());
    if (runProcess({"bash", fixturePath("make_certs.sh"), dir_.path()}) != 0) {
      error_ = "make_certs.sh failed (openssl missing?)";
      return;
    }
    if (script_.empty() && runProcess({"python3", fixturePath("make_archives.py"), root()}) != 0) {
      error_ = "make_archives.py failed";
      return;
    }
    // The server writes its port into this pipe, which it gets as descriptor kPortFd.
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
      error_ = "cannot make a pipe";
      return;
    }
    const std::string script = script_.empty() ? fixturePath("https_server.py") : script_;
    std::vector<std::string> args = {
        "python3", script, "--cert",    dir_.file("server.pem"), "--key", dir_.file("server.key"),
        "--root",  root(), "--port-fd", std::to_string(kPortFd), "--log", dir_.file("requests.log")};
    args.insert(args.end(), extraArgs_.begin(), extraArgs_.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], kPortFd);
    const bool started = posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);  // the server now holds the only writing end
    if (!started) {
      error_ = "cannot start python3";
      pid_ = -1;
    } else {
      readPort(pipeEnds[0]);
    }
    close(pipeEnds[0]);
  }

  // Blocks until the server has written its port and closed the pipe, or exited without doing
  // so. The bound only keeps a server that hangs while starting from stalling the suite.
  void readPort(int fd) {
    std::string text;
    char buffer[32];
    for (;;) {
      pollfd ready{fd, POLLIN, 0};
      if (poll(&ready, 1, kStartLimitSeconds * 1000) <= 0) {
        error_ = "the test server did not report its port";
        return;
      }
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      text.append(buffer, static_cast<size_t>(n));
    }
    port_ = std::atoi(text.c_str());
    if (port_ <= 0) error_ = "the test server exited without reporting its port";
  }

  static constexpr int kPortFd = 3;
  static constexpr int kStartLimitSeconds = 60;

  std::string script_;
  std::vector<std::string> extraArgs_;
  TempDir dir_;
  pid_t pid_ = -1;
  int port_ = 0;
  std::string error_;
};

}  // namespace fwtest
