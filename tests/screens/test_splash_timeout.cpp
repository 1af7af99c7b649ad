// The splash screen with an update server that accepts connections and never answers: the
// connection attempt fails after its 3 s timeout, later than the logo's 1.5 s, so the home screen
// shows 0.1 s after the failure.
#include "splash_fixture.h"
#include "support/platform_test_support.h"

namespace {

class SplashTimeoutTest : public screenstest::SplashTest {
 protected:
  std::string serverBaseUrl() const override {
    static fwtest::SilentListener listener;
    return "https://127.0.0.1:" + std::to_string(listener.port());
  }
};

TEST_F(SplashTimeoutTest, HomeShowsAfterTheConnectionTimeout) {
  launch();
  ASSERT_TRUE(stepUntil([this] { return splash() != nullptr && splash()->getElapsed() > 1.6f; }, 3, true));
  EXPECT_FALSE(splash()->isUpdateFinished());
  const double shown = timeHomeAppears(5, true);
  // Logo at 0.5 s, the connection given up 3 s later, then 0.1 s.
  EXPECT_GT(shown, 0.5 + 3.0);
  EXPECT_LT(shown, 0.5 + 3.0 + 0.1 + 0.35);
}

}  // namespace
