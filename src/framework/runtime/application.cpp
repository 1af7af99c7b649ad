// The application object's own services: device language and opening URLs.
#include "framework/runtime/application.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <thread>
#include <utility>

#include "framework/core/recent_log.h"

extern char** environ;

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
// clang-format off
EM_JS(int, openInBrowserTab, (const char* url), {
  // With "noopener" the browser returns no handle, whether or not the tab opened.
  window.open(UTF8ToString(url), "_blank", "noopener");
  return 1;
});
// clang-format on
#endif

namespace fw {
namespace {

Application* g_instance = nullptr;

AppIdentity& identitySlot() {
  static AppIdentity identity;
  return identity;
}

std::vector<std::function<void()>>& backgroundHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

std::string lowercase(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

const std::pair<const char*, LanguageType> kLanguageCodes[] = {
    {"en", LanguageType::English},  {"zh", LanguageType::Chinese},   {"fr", LanguageType::French},
    {"it", LanguageType::Italian},  {"de", LanguageType::German},    {"es", LanguageType::Spanish},
    {"nl", LanguageType::Dutch},    {"ru", LanguageType::Russian},   {"ko", LanguageType::Korean},
    {"ja", LanguageType::Japanese}, {"hu", LanguageType::Hungarian}, {"pt", LanguageType::Portuguese},
    {"ar", LanguageType::Arabic},
};

// Starts xdg-open with the URL as its own argument (no shell) and reaps it in the background.
// In the web build the browser opens it in a new tab.
bool spawnXdgOpen(const std::string& url) {
#ifdef __EMSCRIPTEN__
  return openInBrowserTab(url.c_str()) != 0;
#endif
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace

void Application::setIdentity(const AppIdentity& identity) {
  identitySlot() = identity;
}

const AppIdentity& Application::identity() {
  return identitySlot();
}

std::string Application::userAgent() {
  return identity().name + "/" + identity().version;
}

Application* Application::getInstance() {
  return g_instance;
}

Application::Application() {
  g_instance = this;
}

Application::~Application() {
  if (g_instance == this) g_instance = nullptr;
}

void Application::notifyDidEnterBackground() {
  for (const auto& hook : backgroundHooks()) hook();
  if (Application* app = getInstance()) app->applicationDidEnterBackground();
}

void Application::addBackgroundHook(std::function<void()> hook) {
  backgroundHooks().push_back(std::move(hook));
}

void Application::notifyWillEnterForeground() {
  if (Application* app = getInstance()) app->applicationWillEnterForeground();
}

LanguageType Application::getCurrentLanguage() const {
  if (!languageOverride_.empty()) return languageForLocale(languageOverride_);
  return languageFromEnvironment();
}

void Application::setLanguageOverride(const std::string& code) {
  languageOverride_ = code;
}

bool Application::openURL(const std::string& url) {
  if (!isOpenableURL(url)) return false;
  if (!headless_ && !spawnXdgOpen(url)) return false;
  appendRecent(openedUrls_, url);
  return true;
}

const std::vector<std::string>& Application::openedURLs() const {
  return openedUrls_;
}

void Application::setHeadless(bool headless) {
  headless_ = headless;
}

bool Application::isHeadless() const {
  return headless_;
}

LanguageType Application::languageForLocale(const std::string& locale) {
  // "ko_KR.UTF-8@euro" -> "ko": the language is everything before '_', '-', '.' or '@'.
  std::string code = lowercase(locale.substr(0, locale.find_first_of("_-.@")));
  for (const auto& [name, language] : kLanguageCodes) {
    if (code == name) return language;
  }
  return LanguageType::English;
}

LanguageType Application::languageFromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (value && *value) return languageForLocale(value);
  }
  return LanguageType::English;
}

bool Application::isOpenableURL(const std::string& url) {
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  std::string lower = lowercase(url);
  for (const char* scheme : {"http://", "https://"}) {
    std::string s = scheme;
    if (lower.rfind(s, 0) == 0 && lower.size() > s.size()) return true;
  }
  return lower.rfind("mailto:", 0) == 0 && lower.size() > 7;
}

}  // namespace fw
