// The desktop host shell.
#include "services/desktop_host.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "framework/runtime/application.h"
#include "framework/runtime/file_utils.h"

extern char** environ;

namespace {

constexpr size_t kMaxIdLength = 255;

std::string newDeviceId() {
  std::random_device device;
  const unsigned long long value = (static_cast<unsigned long long>(device()) << 32) ^ device();
  static const char kHex[] = "0123456789abcdef";
  std::string id(16, '0');
  for (int i = 0; i < 16; ++i) id[15 - i] = kHex[(value >> (4 * i)) & 0xF];
  return id;
}

// An identifier is kept only when it is printable text without spaces; anything else in the
// file (a truncated write, binary junk) is replaced by a new one.
bool isUsableId(const std::string& id) {
  if (id.empty() || id.size() > kMaxIdLength) return false;
  for (unsigned char c : id) {
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

std::string readTrimmed(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  std::string id = text.str();
  while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
  return id;
}

// Written to a side file and renamed into place, so a crash never leaves half an identifier.
void writeAtomically(const std::string& path, const std::string& text) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  const std::string side = path + ".tmp";
  {
    std::ofstream out(side, std::ios::binary | std::ios::trunc);
    if (!out) return;
    out << text << '\n';
    if (!out.flush()) return;
  }
  std::filesystem::rename(side, path, ec);
}

// The application's open-address call takes web addresses only, so a picture is handed to the
// desktop's opener directly: the path as its own argument (no shell), reaped in the background.
void openWithViewer(const std::string& absolutePath) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::string program = "xdg-open";
  std::string argument = absolutePath;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc == 0) std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace

DesktopHost::DesktopHost(std::string dataDir) : dataDir_(std::move(dataDir)) {}

bool DesktopHost::callStatic(const std::string& name, const std::string& signature,
                             const std::vector<std::string>& args, std::optional<std::string>* result) {
  if (name == "getAndroidId" && signature == "()Ljava/lang/String;" && args.empty()) {
    if (result) *result = deviceId();
    return true;
  }
  if (name == "shareData" && signature == "(Ljava/lang/String;Ljava/lang/String;)V" && args.size() == 2) {
    share(args[0], args[1]);
    return true;
  }
  return false;
}

std::string DesktopHost::deviceIdPath() const {
  std::string dir = dataDir_.empty() ? fw::FileUtils::getInstance()->getWritablePath() : dataDir_;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir + "device_id";
}

std::string DesktopHost::deviceId() {
  if (cachedId_) return *cachedId_;
  const std::string path = deviceIdPath();
  std::string id = readTrimmed(path);
  if (!isUsableId(id)) {
    id = newDeviceId();
    writeAtomically(path, id);
  }
  cachedId_ = id;
  return id;
}

void DesktopHost::share(const std::string& text, const std::string& imagePath) {
  shares_.push_back({text, imagePath});
  fw::Application* app = fw::Application::getInstance();
  if (app == nullptr || app->isHeadless() || imagePath.empty()) return;
  std::error_code ec;
  const std::filesystem::path image = std::filesystem::absolute(imagePath, ec);
  if (ec || !std::filesystem::is_regular_file(image, ec)) return;
  openWithViewer(image.string());
}
