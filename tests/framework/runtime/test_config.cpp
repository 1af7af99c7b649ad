// Configuration: the application's defaults and the `key = value` override file.
#include <gtest/gtest.h>

#include "framework/runtime/config.h"
#include "support/platform_test_support.h"

namespace {

using fw::Config;

class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::getInstance()->reset();
    Config::getInstance()->setDefaults(kDefaults);
  }
  void TearDown() override {
    Config::getInstance()->reset();
    Config::getInstance()->setDefaults({});
  }
  const std::map<std::string, std::string> kDefaults = {{"update.base_url", "https://update.test"},
                                                        {"update.version_path", "/v.php"},
                                                        {"http.ca_file", ""},
                                                        {"store.url", "https://store.test"}};
  fwtest::TempDir dir_;
};

TEST_F(ConfigTest, DefaultsAnswerUntilReplaced) {
  Config* config = Config::getInstance();
  EXPECT_EQ(config->get("update.base_url"), "https://update.test");
  EXPECT_TRUE(config->has("http.ca_file"));
  EXPECT_EQ(config->get("http.ca_file", "unset"), "");  // an empty default is still a default
  EXPECT_FALSE(config->has("no.such.key"));
  config->setDefaults({{"other.key", "x"}});
  EXPECT_EQ(config->get("other.key"), "x");
  EXPECT_FALSE(config->has("update.base_url"));  // replaced, not merged
  EXPECT_EQ(config->get("update.base_url", "def"), "def");
}

TEST_F(ConfigTest, FileOverridesDefaultsAndKeepsValuesAsWritten) {
  std::string path = dir_.file("test.conf");
  fwtest::writeFile(path,
                    "\xEF\xBB\xBF# test servers\n"
                    "update.base_url = https://127.0.0.1:8443\r\n"
                    "\n"
                    "   # indented comment\n"
                    "swapline.url=https://127.0.0.1:9000/api?app=q&v=2#frag\n"
                    "http.ca_file =   /tmp/ca.pem   \n"
                    "social.url =\n"
                    "custom.key-1 = a = b\n");
  std::string error = "untouched";
  ASSERT_TRUE(Config::getInstance()->loadFile(path, &error));
  EXPECT_EQ(error, "untouched");
  Config* config = Config::getInstance();
  EXPECT_EQ(config->get("update.base_url"), "https://127.0.0.1:8443");
  EXPECT_EQ(config->get("swapline.url"), "https://127.0.0.1:9000/api?app=q&v=2#frag");
  EXPECT_EQ(config->get("http.ca_file"), "/tmp/ca.pem");
  EXPECT_EQ(config->get("social.url", "def"), "");  // an empty value overrides too
  EXPECT_EQ(config->get("custom.key-1"), "a = b");
  EXPECT_EQ(config->get("update.version_path"), "/v.php");  // untouched default
  config->reset();
  EXPECT_EQ(config->get("update.base_url"), "https://update.test");
}

TEST_F(ConfigTest, MalformedLineStopsWithFileAndLineButNeverTheValue) {
  struct Case {
    std::string text;
    std::string where;
  } cases[] = {
      {"update.base_url = https://a.example\nswapline.app_key s3cret-value\nstore.url = x\n", ":2:"},
      {"update.base_url = https://a.example\n= s3cret-value\n", ":2:"},
      {"bad key = s3cret-value\n", ":1:"},
      {"update.base_url = https://a.example\n\n\nk\xC3\xA9y = s3cret-value\n", ":4:"},
  };
  for (const auto& c : cases) {
    Config::getInstance()->reset();
    std::string path = dir_.file("bad.conf");
    fwtest::writeFile(path, c.text);
    std::string error;
    EXPECT_FALSE(Config::getInstance()->loadFile(path, &error));
    EXPECT_NE(error.find(path + c.where), std::string::npos) << error;
    EXPECT_EQ(error.find("s3cret"), std::string::npos) << error;
    // Lines before the fault are applied; lines after it are not.
    if (c.text.rfind("update.base_url", 0) == 0) {
      EXPECT_EQ(Config::getInstance()->get("update.base_url"), "https://a.example");
    }
    EXPECT_EQ(Config::getInstance()->get("store.url"), kDefaults.at("store.url"));
  }
}

// A device or a huge file named by mistake is refused after a bounded read, never read to its end.
TEST_F(ConfigTest, OverlongLinesAndFilesAreRefused) {
  const std::string ok = "update.base_url = https://a.example\n";
  fwtest::writeFile(dir_.file("long-line.conf"), ok + "store.url = " + std::string(5000, 'x') + "\n");
  fwtest::writeFile(dir_.file("huge.conf"), std::string(2u << 20, '\n'));
  struct Case {
    std::string path, reason;
  } cases[] = {
      {dir_.file("long-line.conf"), dir_.file("long-line.conf") + ":2: line longer than 4096 bytes"},
      {dir_.file("huge.conf"),
       dir_.file("huge.conf") + ": larger than 1048576 bytes, not a configuration file"},
      {"/dev/zero", "/dev/zero: larger than 1048576 bytes, not a configuration file"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Config::getInstance()->loadFile(c.path, &error)) << c.path;
    EXPECT_EQ(error, c.reason);
    EXPECT_EQ(Config::getInstance()->get("store.url"), kDefaults.at("store.url"));
  }
}

TEST_F(ConfigTest, MissingFileFailsWithReason) {
  std::string error;
  EXPECT_FALSE(Config::getInstance()->loadFile(dir_.file("none.conf"), &error));
  EXPECT_NE(error.find("none.conf"), std::string::npos);
  EXPECT_FALSE(Config::getInstance()->loadFile(dir_.file("none.conf")));  // no error sink: no crash
}

TEST_F(ConfigTest, SetValuesWinAndUnknownKeysUseTheCallersDefault) {
  Config* config = Config::getInstance();
  EXPECT_EQ(config->get("no.such.key", "fallback"), "fallback");
  EXPECT_FALSE(config->has("no.such.key"));
  config->set("no.such.key", "now set");
  config->set("store.url", "https://127.0.0.1/store");
  EXPECT_EQ(config->get("no.such.key", "fallback"), "now set");
  EXPECT_EQ(config->get("store.url"), "https://127.0.0.1/store");
}

}  // namespace
