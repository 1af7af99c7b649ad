// The JSON of the `opened` script command: the links the application opened and what the host
// shell was asked to share, in order, with texts escaped.
#include <gtest/gtest.h>

#include "app/opened_command.h"
#include "framework/runtime/application.h"
#include "services/desktop_host.h"
#include "support/temp_dir.h"

namespace {

class HeadlessApplication : public fw::Application {
 public:
  HeadlessApplication() { setHeadless(true); }
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

TEST(OpenedCommand, NothingYetIsTwoEmptyLists) {
  EXPECT_EQ(app::openedJson(nullptr, nullptr, -1), "{\"urls\":[],\"shared\":[]}");
}

TEST(OpenedCommand, LinksAndSharesInOrder) {
  HeadlessApplication application;
  fwtest::TempDir folder("opened");
  DesktopHost host(folder.path());
  EXPECT_TRUE(application.openURL("https://store.example/app/qa"));
  EXPECT_FALSE(application.openURL("javascript:alert(1)"));  // refused, so not listed
  EXPECT_TRUE(application.openURL("https://quiltopia.example/store"));
  host.share("I cleared \"Cat\" : https://quiltopia.example/store", "/data/screenshot.png");
  EXPECT_EQ(app::openedJson(&application, &host, -1),
            "{\"urls\":[\"https://store.example/app/qa\",\"https://quiltopia.example/store\"],"
            "\"shared\":[{\"text\":\"I cleared \\\"Cat\\\" : https://quiltopia.example/store\","
            "\"image\":\"/data/screenshot.png\"}]}");
}

}  // namespace
