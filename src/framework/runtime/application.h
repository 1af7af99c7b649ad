// The application object: launch/background/foreground hooks, device language, open URL, end.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fw {

// Device language values as the game's start-up code reads them.
enum class LanguageType : int {
  English = 0,
  Chinese = 1,
  French = 2,
  Italian = 3,
  German = 4,
  Spanish = 5,
  Dutch = 6,
  Russian = 7,
  Korean = 8,
  Japanese = 9,
  Hungarian = 10,
  Portuguese = 11,
  Arabic = 12,
};

// Who the running program is, told once by the game before anything starts.
struct AppIdentity {
  std::string name = "app";        // window title, and the product in the HTTP user agent
  std::string dataFolder = "app";  // folder of the writable path under the user's data home
  std::string version = "1";       // sent with the name in the HTTP user agent
};

class Application {
 public:
  static void setIdentity(const AppIdentity& identity);
  static const AppIdentity& identity();
  // "<name>/<version>".
  static std::string userAgent();

  // The one application object (the most recently constructed one that still lives), or null.
  static Application* getInstance();
  Application();
  virtual ~Application();

  // The one way the platform layers report going to and coming back from the background: the
  // hooks added for the background run first (the settings store checkpoints at this quiet
  // moment), then the application's handler.
  static void notifyDidEnterBackground();
  static void notifyWillEnterForeground();
  // Adds work run at every notifyDidEnterBackground(), in the order added, for the process's life.
  static void addBackgroundHook(std::function<void()> hook);

  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // From --lang (en, ko, ja, fr, ...) when given, else LC_ALL / LC_MESSAGES / LANG.
  LanguageType getCurrentLanguage() const;
  void setLanguageOverride(const std::string& code);

  // Desktop run: xdg-open. Headless: recorded only. Only http, https and mailto URLs without
  // spaces or control characters are accepted; false for any other URL or a failed start.
  bool openURL(const std::string& url);
  // Every URL openURL accepted, in order (windowed and headless runs alike).
  const std::vector<std::string>& openedURLs() const;
  void setHeadless(bool headless);
  bool isHeadless() const;

  // The language of a locale or language code ("ko_KR.UTF-8", "ja", "en-US"); English for
  // "C", "POSIX", empty or unknown codes.
  static LanguageType languageForLocale(const std::string& locale);
  // The language the locale environment names: the first set of LC_ALL, LC_MESSAGES, LANG.
  static LanguageType languageFromEnvironment();
  static bool isOpenableURL(const std::string& url);

 private:
  std::string languageOverride_;
  std::vector<std::string> openedUrls_;
  bool headless_ = false;
};

}  // namespace fw
