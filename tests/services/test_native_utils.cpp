// The host-shell bridge: calls with no host or a host lacking the method, the desktop host's
// kept device identifier, and sharing through the share service.
#include <gtest/gtest.h>

#include <fstream>

#include "services/desktop_host.h"
#include "services/hxactivity_service.h"
#include "services/native_utils.h"
#include "services/store_sandbox.h"
#include "support/files.h"

namespace {

// A host that answers only what it was given, to see what the bridge asks.
class ScriptedHost : public HostShell {
 public:
  // Becomes the result of every answered call; while it is empty, a call succeeds and still yields
  // std::nullopt.
  std::optional<std::string> id;
  // When false, callStatic still records the request, then fails before it touches the result.
  bool hasMethods = true;
  // One line per call, in call order; each argument gets its own brackets, so an empty one still
  // shows as [].
  std::vector<std::string> asked;

  bool callStatic(const std::string& name, const std::string& signature, const std::vector<std::string>& args,
                  std::optional<std::string>* result) override {
    std::string line = name + " " + signature;
    for (const auto& a : args) line += " [" + a + "]";
    asked.push_back(line);
    if (!hasMethods) return false;
    if (result) *result = id;
    return true;
  }
};

class NativeUtilsTest : public ::testing::Test {
 protected:
  // The host is set through a static call and would outlive the test, so it is dropped here to
  // keep one test's host out of the next.
  void TearDown() override { NativeUtils::setHost(nullptr); }
  StoreSandbox sandbox;
};

// The first line of the file.
std::string readFirstLine(const std::string& path) {
  const std::string text = fwtest::readFile(path);
  // Without a newline find returns npos and substr keeps the whole text, so an unterminated file
  // works too.
  return text.substr(0, text.find('\n'));
}

TEST_F(NativeUtilsTest, WithoutAHostCallsReturnNoneAndDoNothing) {
  NativeUtils::setHost(nullptr);
  EXPECT_EQ(NativeUtils::getAndroidId(), std::nullopt);
  NativeUtils::shareData("text", "/tmp/none.png");
  hxengine::hxactivity_service::get_instance()->show_activity("text", "/tmp/none.png");
}

TEST_F(NativeUtilsTest, CallsLookUpTheHostMethodsByNameAndDescriptor) {
  auto host = std::make_shared<ScriptedHost>();
  host->id = "abc123";
  NativeUtils::setHost(host);
  EXPECT_EQ(NativeUtils::getAndroidId(), "abc123");
  NativeUtils::shareData("Look : https://store", "/data/screenshot.png");
  // Null pointers must still reach the host, as empty strings: the third expected line ends in "[]
  // []".
  NativeUtils::shareData(nullptr, nullptr);
  const std::vector<std::string> expected = {
      "getAndroidId ()Ljava/lang/String;",
      "shareData (Ljava/lang/String;Ljava/lang/String;)V [Look : https://store] [/data/screenshot.png]",
      "shareData (Ljava/lang/String;Ljava/lang/String;)V [] []"};
  EXPECT_EQ(host->asked, expected);
}

TEST_F(NativeUtilsTest, AHostWithoutTheMethodGivesNone) {
  auto host = std::make_shared<ScriptedHost>();
  // The host has an identifier to give, so the nullopt below has to come from the failed call and
  // not from an empty id.
  host->id = "never-returned";
  host->hasMethods = false;
  NativeUtils::setHost(host);
  EXPECT_EQ(NativeUtils::getAndroidId(), std::nullopt);
}

TEST_F(NativeUtilsTest, KeepsAtMost255CharactersOfTheIdentifier) {
  auto host = std::make_shared<ScriptedHost>();
  // 300 characters are cut to their first 255; an over-long identifier is neither refused nor
  // passed on whole.
  host->id = std::string(300, 'x');
  NativeUtils::setHost(host);
  EXPECT_EQ(NativeUtils::getAndroidId(), std::string(255, 'x'));
}

TEST_F(NativeUtilsTest, DesktopIdentifierIsMadeOnceAndKeptInTheDataFolder) {
  DesktopHost first(sandbox.dir());
  const std::string id = first.deviceId();
  EXPECT_EQ(id.size(), 16u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(readFirstLine(sandbox.dir() + "/device_id"), id);
  // A new object on the same folder has nothing in memory, so an equal identifier must have come
  // from the file.
  DesktopHost second(sandbox.dir());
  EXPECT_EQ(second.deviceId(), id);
  // With no folder given it uses the writable path, which the sandbox points at.
  NativeUtils::setHost(std::make_shared<DesktopHost>());
  EXPECT_EQ(NativeUtils::getAndroidId(), id);
}

TEST_F(NativeUtilsTest, DesktopIdentifiersOfTwoDataFoldersDiffer) {
  StoreSandbox other;
  // Fails if the identifier depended only on the machine, since both hosts run on the same one.
  EXPECT_NE(DesktopHost(sandbox.dir()).deviceId(), DesktopHost(other.dir()).deviceId());
}

TEST_F(NativeUtilsTest, UnusableStoredIdentifierIsReplaced) {
  for (const std::string& junk :
       {std::string(), std::string("has space"), std::string("bin\x01\x02", 5), std::string(400, 'a')}) {
    {
      // The inner block closes the stream, which puts the junk on disk before a host reads the
      // file.
      std::ofstream out(sandbox.dir() + "/device_id", std::ios::trunc | std::ios::binary);
      out << junk;
    }
    const std::string id = DesktopHost(sandbox.dir()).deviceId();
    EXPECT_EQ(id.size(), 16u) << "stored: " << junk;
    // A second host sees the same value only if the replacement was written back to the folder.
    EXPECT_EQ(DesktopHost(sandbox.dir()).deviceId(), id);
  }
  // An identifier from elsewhere that is plain text is kept as it is.
  {
    std::ofstream out(sandbox.dir() + "/device_id", std::ios::trunc);
    out << "Device-42\n";
  }
  EXPECT_EQ(DesktopHost(sandbox.dir()).deviceId(), "Device-42");
}

TEST_F(NativeUtilsTest, UnwritableFolderStillGivesOneIdentifierPerRun) {
  // No directory can be created under /proc, so nothing is stored and the second call must return
  // what the object remembers.
  DesktopHost host("/proc/quiltopia-no-such-dir");
  const std::string id = host.deviceId();
  EXPECT_EQ(id.size(), 16u);
  EXPECT_EQ(host.deviceId(), id);
}

TEST_F(NativeUtilsTest, ShareServiceHandsTextAndImageToTheDesktopHost) {
  // Held as DesktopHost, not HostShell, because shares() is read from the same object after the
  // bridge has used it.
  auto host = std::make_shared<DesktopHost>(sandbox.dir());
  NativeUtils::setHost(host);
  const std::string image = sandbox.dir() + "/screenshot.png";
  hxengine::hxactivity_service::get_instance()->show_activity("Finished! : https://store", image.c_str());
  ASSERT_EQ(host->shares().size(), 1u);
  EXPECT_EQ(host->shares()[0].text, "Finished! : https://store");
  EXPECT_EQ(host->shares()[0].imagePath, image);
}

}  // namespace
