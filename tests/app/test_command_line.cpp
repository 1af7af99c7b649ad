// Command-line parsing: every option, and a one-line reason for each kind of bad argument.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/command_line.h"
#include "app/game_config.h"

namespace app {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  Options o;
  std::string reason;
  ASSERT_TRUE(
      parseCommandLine({"--headless", "--data-dir", "/tmp/d", "--assets", "/a", "--lang", "ko", "--frame",
                        "1080x1920", "--config", "c.conf", "--script", "-", "--seed", "42"},
                       &o, &reason))
      << reason;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.assets, "/a");
  EXPECT_EQ(o.lang, "ko");
  EXPECT_EQ(o.frameWidth, 1080);
  EXPECT_EQ(o.frameHeight, 1920);
  EXPECT_EQ(o.config, "c.conf");
  EXPECT_EQ(o.script, "-");
  ASSERT_TRUE(o.seed.has_value());
  EXPECT_EQ(*o.seed, 42u);
}

TEST(CommandLine, DefaultsWithNoArguments) {
  Options o;
  std::string reason;
  ASSERT_TRUE(parseCommandLine({}, &o, &reason));
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.frameWidth, 720);
  EXPECT_EQ(o.frameHeight, 1280);
  EXPECT_FALSE(o.seed.has_value());
}

struct Bad {
  std::vector<std::string> args;
  std::string reason;
};

class BadArguments : public ::testing::TestWithParam<Bad> {};

TEST_P(BadArguments, AreRefusedWithAReason) {
  Options o;
  o.lang = "untouched";
  std::string reason;
  EXPECT_FALSE(parseCommandLine(GetParam().args, &o, &reason));
  EXPECT_EQ(reason, GetParam().reason);
  EXPECT_EQ(o.lang, "untouched");  // nothing half-applied
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadArguments,
    ::testing::Values(
        Bad{{"--fullscreen"}, "unknown argument '--fullscreen'"},
        Bad{{"game.grd"}, "unknown argument 'game.grd'"}, Bad{{"--lang"}, "--lang needs a value"},
        Bad{{"--lang", "fr"}, "--lang must be en, ko or ja"},
        Bad{{"--frame", "720"}, "--frame must be WIDTHxHEIGHT in pixels, for example 720x1280"},
        Bad{{"--frame", "0x1280"}, "--frame must be WIDTHxHEIGHT in pixels, for example 720x1280"},
        Bad{{"--frame", "720x-1"}, "--frame must be WIDTHxHEIGHT in pixels, for example 720x1280"},
        Bad{{"--frame", "99999x1280"}, "--frame must be WIDTHxHEIGHT in pixels, for example 720x1280"},
        Bad{{"--seed", "-3"}, "--seed must be a whole number from 0 to 4294967295"},
        Bad{{"--seed", "4294967296"}, "--seed must be a whole number from 0 to 4294967295"},
        Bad{{"--script", ""}, "--script needs a value"},
        Bad{{"--headless"}, "--headless needs --script (frames advance only by the script)"}));

TEST(CommandLine, VersionAndHelpNeedNothingElse) {
  Options o;
  std::string reason;
  ASSERT_TRUE(parseCommandLine({"--headless", "--version"}, &o, &reason)) << reason;
  EXPECT_TRUE(o.version);
  EXPECT_EQ(versionText().rfind("quiltopia ", 0), 0u);
  EXPECT_NE(versionText().find_first_of("0123456789"), std::string::npos);
}

// Every option the usage line names has its own line in the help text.
TEST(CommandLine, HelpDescribesEveryOptionOfTheUsageLine) {
  const std::string usage = usageText();
  const std::string help = helpText();
  int options = 0;
  for (std::size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
    const std::string name = usage.substr(at, usage.find_first_of(" ]", at) - at);
    EXPECT_NE(help.find("\n  " + name), std::string::npos) << name << " is not described";
    ++options;
  }
  EXPECT_GE(options, 10);
}

TEST(CommandLine, DefaultDataDirFollowsXdgThenHome) {
  tellFrameworkTheGame();
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  std::string savedXdg = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", "/xdg", 1);
  EXPECT_EQ(defaultDataDir(), "/xdg/quiltopia/");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/p", 1);
  EXPECT_EQ(defaultDataDir(), "/home/p/.local/share/quiltopia/");
  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

}  // namespace
}  // namespace app
