// Application services: device language from --lang or the locale environment, and opening URLs
// (recorded when headless; xdg-open with the URL as one argument in a windowed run).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "framework/runtime/application.h"
#include "support/platform_test_support.h"

namespace {

namespace fs = std::filesystem;
using fw::Application;
using fw::LanguageType;

class TestApp : public Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

// Sets an environment variable for the scope, restoring it after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { had_ ? setenv(name_.c_str(), old_.c_str(), 1) : unsetenv(name_.c_str()); }

 private:
  std::string name_, old_;
  bool had_ = false;
};

TEST(Application, OneInstanceIsReachable) {
  EXPECT_EQ(Application::getInstance(), nullptr);
  {
    TestApp app;
    EXPECT_EQ(Application::getInstance(), &app);
  }
  EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST(Application, LocalesMapToLanguageValues) {
  struct Case {
    const char* locale;
    LanguageType language;
  } cases[] = {
      {"en", LanguageType::English},      {"en_US.UTF-8", LanguageType::English},
      {"fr_FR", LanguageType::French},    {"ko_KR.UTF-8", LanguageType::Korean},
      {"KO", LanguageType::Korean},       {"ja_JP.eucJP", LanguageType::Japanese},
      {"ja", LanguageType::Japanese},     {"de_DE@euro", LanguageType::German},
      {"zh-Hans", LanguageType::Chinese}, {"pt_BR", LanguageType::Portuguese},
      {"C", LanguageType::English},       {"POSIX", LanguageType::English},
      {"C.UTF-8", LanguageType::English}, {"", LanguageType::English},
      {"xx_YY", LanguageType::English},   {"kor", LanguageType::English},
  };
  for (const auto& c : cases) EXPECT_EQ(Application::languageForLocale(c.locale), c.language) << c.locale;
  EXPECT_EQ(static_cast<int>(LanguageType::English), 0);
  EXPECT_EQ(static_cast<int>(LanguageType::French), 2);
  EXPECT_EQ(static_cast<int>(LanguageType::Korean), 8);
  EXPECT_EQ(static_cast<int>(LanguageType::Japanese), 9);
}

TEST(Application, EnvironmentOrderIsLcAllThenLcMessagesThenLang) {
  struct Case {
    const char *lcAll, *lcMessages, *lang;
    LanguageType expected;
  } cases[] = {
      {"ko_KR.UTF-8", "ja_JP.UTF-8", "fr_FR.UTF-8", LanguageType::Korean},
      {nullptr, "ja_JP.UTF-8", "fr_FR.UTF-8", LanguageType::Japanese},
      {"", "", "fr_FR.UTF-8", LanguageType::French},  // empty means unset
      {nullptr, nullptr, nullptr, LanguageType::English},
  };
  TestApp app;
  for (const auto& c : cases) {
    ScopedEnv a("LC_ALL", c.lcAll), m("LC_MESSAGES", c.lcMessages), l("LANG", c.lang);
    EXPECT_EQ(app.getCurrentLanguage(), c.expected) << (c.lang ? c.lang : "-");
  }
}

TEST(Application, LangOptionWinsOverTheEnvironment) {
  ScopedEnv a("LC_ALL", "ja_JP.UTF-8");
  TestApp app;
  EXPECT_EQ(app.getCurrentLanguage(), LanguageType::Japanese);
  app.setLanguageOverride("ko");
  EXPECT_EQ(app.getCurrentLanguage(), LanguageType::Korean);
  app.setLanguageOverride("en");
  EXPECT_EQ(app.getCurrentLanguage(), LanguageType::English);
  app.setLanguageOverride("");
  EXPECT_EQ(app.getCurrentLanguage(), LanguageType::Japanese);
}

TEST(Application, OnlyWebAndMailUrlsAreOpened) {
  TestApp app;
  app.setHeadless(true);
  const char* accepted[] = {"https://quiltopia.example/store", "http://127.0.0.1:8080/x?a=1&b=2",
                            "HTTPS://QUILTOPIA.EXAMPLE", "mailto:help@quiltopia.example"};
  const char* refused[] = {"",          "file:///etc/passwd",    "javascript:alert(1)",   "https://",
                           "ftp://a.b", "https://a.example/x y", "https://a.example/\nx", "--help",
                           "mailto:"};
  for (const char* url : accepted) EXPECT_TRUE(app.openURL(url)) << url;
  for (const char* url : refused) EXPECT_FALSE(app.openURL(url)) << url;
  EXPECT_EQ(app.openedURLs(), std::vector<std::string>(std::begin(accepted), std::end(accepted)));
}

TEST(Application, WindowedRunPassesTheUrlToXdgOpenAsOneArgument) {
  fwtest::TempDir dir;
  std::string log = dir.file("args.log");
  std::string script = dir.file("xdg-open");
  fwtest::writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + log + ".tmp\"\nmv \"" + log +
                                ".tmp\" \"" + log + "\"\n");
  fs::permissions(script, fs::perms::owner_all);
  std::string path = dir.path() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "");
  ScopedEnv env("PATH", path.c_str());

  TestApp app;
  app.setHeadless(false);
  const std::string url = "https://quiltopia.example/a?x=$(touch%20pwned)&y=';id;'";
  ASSERT_TRUE(app.openURL(url));
  ASSERT_TRUE(fwtest::pumpUntil([&] { return fs::exists(log); }, 10));
  EXPECT_EQ(fwtest::readFile(log), "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_EQ(app.openedURLs(), std::vector<std::string>{url});
}

TEST(Application, WindowedRunWithoutXdgOpenFails) {
  fwtest::TempDir empty;
  ScopedEnv env("PATH", empty.path().c_str());
  TestApp app;
  app.setHeadless(false);
  EXPECT_FALSE(app.openURL("https://quiltopia.example/"));
  EXPECT_TRUE(app.openedURLs().empty());
}

}  // namespace
