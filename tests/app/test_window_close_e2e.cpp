// The window's close button: the game runs in a real window on a virtual X server (Xvfb) and is
// asked to close the way a window manager asks when its close button is pressed, a
// WM_DELETE_WINDOW message from the window's WM_PROTOCOLS, at random moments of its first
// seconds: before the update check starts, while its worker starts, while it waits on a silent
// server. Every run must exit 0 and leave a closed, sound store.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "quit_runs.h"
#include "support/sanitizer_build.h"
#include "support/temp_dir.h"

#if QUILTOPIA_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace {

namespace fs = std::filesystem;

constexpr int kWindowLimitSeconds = fwtest::kSanitizerBuild ? 120 : 30;

#if QUILTOPIA_HAVE_X11

bool onPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Windows come and go while the game starts (SDL may open and drop one before its own): a
// request on a window already gone is noted instead of ending the test.
bool g_xFailed = false;
int noteXError(Display*, XErrorEvent*) {
  g_xFailed = true;
  return 0;
}

// A virtual X server on a free display number, for the life of the object.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int ready[2];
    if (pipe(ready) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // -terminate: the server ends with its last client, also when the test itself dies.
    std::vector<std::string> args = {"Xvfb", "-displayfd", "3", "-screen", "0", "720x1280x24", "-terminate"};
    std::vector<char*> argv = quit_runs::pointers(args);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    char c;
    while (pid_ > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (number.empty()) return;
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
    XSetErrorHandler(noteXError);
    // Top-level windows created, mapped or gone come in as events (see takeEvents).
    if (display_) XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  }
  ~VirtualDisplay() {
    if (display_) XCloseDisplay(display_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  Display* display() const { return display_; }
  // Readable when the server has sent events.
  int connection() const { return ConnectionNumber(display_); }

  // Reads the events that came in: true when there were any (the top-level windows changed).
  // A window just created reports its property changes too, so its _NET_WM_PID also wakes a wait.
  bool takeEvents() const {
    bool any = false;
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == CreateNotify) XSelectInput(display_, event.xcreatewindow.window, PropertyChangeMask);
      any = true;
    }
    return any;
  }
  const std::string& name() const { return name_; }

  // The top-level window that process pid shows (its _NET_WM_PID, mapped), or 0.
  Window windowOf(pid_t pid) const {
    const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
      Atom type = 0;
      int format = 0;
      unsigned long items = 0, after = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(display_, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                             &after, &data) == Success &&
          data && items == 1 && format == 32 &&
          static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid)
        found = children[i];
      if (data) XFree(data);
    }
    if (children) XFree(children);
    XWindowAttributes attributes{};
    g_xFailed = false;
    if (found && (!XGetWindowAttributes(display_, found, &attributes) || attributes.map_state != IsViewable))
      found = 0;
    return g_xFailed ? 0 : found;
  }

  // What a window manager sends when the window's close button is pressed; false when the
  // window was gone.
  bool askToClose(Window window) const {
    g_xFailed = false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
    return !g_xFailed;
  }

 private:
  pid_t pid_ = -1;
  std::string name_;
  Display* display_ = nullptr;
};

struct WindowRun {
  std::string problem;  // empty when the run closed cleanly
};

// One windowed game on dataDir, asked to close `delayMillis` after its window appeared.
WindowRun closeOnce(const VirtualDisplay& x, const fs::path& dataDir, const std::string& config,
                    int delayMillis, const fs::path& scratch) {
  WindowRun run;
  std::vector<std::string> args = {QUILTOPIA_EXECUTABLE, "--data-dir", dataDir.string()};
  if (!config.empty()) args.insert(args.end(), {"--config", config});
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("SDL_", 0) != 0 && entry.rfind("DISPLAY=", 0) != 0) env.push_back(entry);
  }
  // The software renderer, its frames shown without GL: the close path is the subject, not the
  // GL driver's threads and the allocations it keeps (Mesa's libraries unload before the leak
  // check, so no suppression can name them).
  for (const char* e : {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                        "SDL_FRAMEBUFFER_ACCELERATION=0"})
    env.push_back(e);
  env.push_back("DISPLAY=" + x.name());
  std::vector<char*> argv = quit_runs::pointers(args), envp = quit_runs::pointers(env);
  const std::string errors = (scratch / "window.err").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t game = -1;
  const int spawned = posix_spawn(&game, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return {"cannot start the game"};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kWindowLimitSeconds);
  auto finish = [&](const std::string& problem) {
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    return WindowRun{problem + "\n" + quit_runs::tail(quit_runs::readFile(errors))};
  };
  int status = 0;
  const int gameEnded = static_cast<int>(syscall(SYS_pidfd_open, game, 0));  // readable once it ends
  struct Closer {
    int fd;
    ~Closer() {
      if (fd >= 0) close(fd);
    }
  } closer{gameEnded};
  // The game's window, looked for again whenever the X server reports a change; 0 when the game
  // ended or the deadline passed first.
  auto waitForWindow = [&]() -> Window {
    for (;;) {
      x.takeEvents();
      if (const Window window = x.windowOf(game)) return window;
      if (waitpid(game, &status, WNOHANG) == game) return 0;
      if (x.takeEvents()) continue;  // something changed while looking
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return 0;
      pollfd watched[] = {{x.connection(), POLLIN, 0}, {gameEnded, POLLIN, 0}};
      poll(watched, 2, static_cast<int>(left.count()));
    }
  };
  if (!waitForWindow()) return finish("no window showed (status " + std::to_string(status) + ")");
  std::this_thread::sleep_for(std::chrono::milliseconds(delayMillis));
  for (bool asked = false; !asked;) {
    const Window window = waitForWindow();
    if (!window)
      return finish("the window went away before its close (status " + std::to_string(status) + ")");
    asked = x.askToClose(window);
  }
  if (!quit_runs::waitForExit(game, status, kWindowLimitSeconds)) return finish("still open after its close");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    const std::string how = WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                                : "exit " + std::to_string(WEXITSTATUS(status));
    return {how + "\n" + quit_runs::tail(quit_runs::readFile(errors))};
  }
  const std::string store = quit_runs::storeProblem(dataDir);
  if (!store.empty()) run.problem = "store: " + store;
  return run;
}

#endif

TEST(WindowClose, TheCloseButtonEndsTheGameCleanlyAtAnyMomentOfItsStart) {
#if !QUILTOPIA_HAVE_X11
  GTEST_SKIP() << "built without the X11 headers (scripts/deps installs libx11-dev)";
#else
  if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/deps installs xvfb)";
  VirtualDisplay x;
  ASSERT_NE(x.display(), nullptr) << "Xvfb did not start";
  fwtest::TempDir folder("window-close");
  const fs::path root = folder.path();
  quit_runs::SilentServer silent;
  const std::string refusing = (root / "refusing.conf").string(), quiet = (root / "silent.conf").string();
  std::ofstream(refusing) << "update.base_url = https://127.0.0.1:" << quit_runs::closedPort() << "\n";
  std::ofstream(quiet) << "update.base_url = https://127.0.0.1:" << silent.port() << "\n";
  const std::string configs[] = {"", refusing, quiet};
  std::mt19937 random(1818);
  int closed = 0;
  const int runs = 12;
  for (int run = 0; run < runs; ++run) {
    const fs::path data = root / "data";
    if (run % 2 == 0) fs::remove_all(data);
    // Before the update check starts (0.5 s after launch), around its start, during its wait.
    const int delay = std::uniform_int_distribution<int>(0, 2500)(random);
    const std::string& config = configs[run % 3];
    const WindowRun result = closeOnce(x, data, config, delay, root);
    EXPECT_EQ(result.problem, "") << "run " << run << ", closed " << delay << " ms after the window showed, "
                                  << (config.empty() ? "built-in server" : config);
    closed += result.problem.empty() ? 1 : 0;
  }
  std::printf("window close: %d of %d runs closed cleanly\n", closed, runs);
#endif
}

}  // namespace
