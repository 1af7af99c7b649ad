// Every text in its box, in the three languages and on phone and tablet shapes: a headless game
// process over the build's own catalogue and pictures walks every screen and popup with text
// (text_fit_walks.h); at each stop `fitcheck` reports every shown label whose drawn text leaves
// its box (an outlined label's fit box, its button), its page or the screen.
//
// Frames: the design's 720 x 1280, a tall phone (1080 x 2340, the design letterboxed), a 3:4
// tablet held upright (1536 x 2048, a 960-wide design) and one held sideways (2048 x 1536, a
// 1707-wide design).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include "services/fixtures/swapline_test_server.h"
#include "support/platform_test_support.h"
#include "support/stand_in_images.h"
#include "text_fit_run.h"

namespace {

namespace fs = std::filesystem;
using screenstest::FitWalk;

struct Frame {
  int width, height;
};

// The cross-promotion service with its three partners, icons included.
std::unique_ptr<swaplinetest::SwaplineTestServer> startPartnerService(const std::string& iconFile) {
  auto server = std::make_unique<swaplinetest::SwaplineTestServer>();
  if (!server->ok()) return server;
  server->modes({});
  fwtest::writeStandInImage(iconFile, 96, 96, fw::Color3B(90, 160, 220));
  for (const auto& partner : swaplinetest::kPartners)
    server->putIcon(partner.icon, fwtest::readFile(iconFile));
  return server;
}

class TextFitE2ETest : public ::testing::TestWithParam<std::tuple<Frame, const char*>> {
 protected:
  void SetUp() override {
    if (!fs::exists(std::string(QUILTOPIA_ASSET_DIR) + "/quilt2.grd"))
      GTEST_SKIP() << "the build's generated assets are missing";
  }

  void walk(const FitWalk& walk) {
    const auto [frame, language] = GetParam();
    if (!walk.onlyLanguage.empty() && walk.onlyLanguage != language) return;
    std::string config;
    std::unique_ptr<swaplinetest::SwaplineTestServer> service;
    if (walk.partnerService) {
      service = startPartnerService(work_.file("icon.png"));
      ASSERT_TRUE(service->ok()) << service->error();
      config = service->configText();
    }
    const screenstest::WalkRun run =
        screenstest::runFitWalk(walk, language, frame.width, frame.height, config);
    screenstest::expectEveryTextInItsBox(walk, run);
  }

  fwtest::TempDir work_;
};

TEST_P(TextFitE2ETest, EveryShownTextStaysInsideItsBoxItsPageAndTheScreen) {
  for (const FitWalk& w : screenstest::textFitWalks()) walk(w);
}

std::string frameName(const ::testing::TestParamInfo<std::tuple<Frame, const char*>>& info) {
  const auto [frame, language] = info.param;
  return std::to_string(frame.width) + "x" + std::to_string(frame.height) + "_" + language;
}

INSTANTIATE_TEST_SUITE_P(Frames, TextFitE2ETest,
                         ::testing::Combine(::testing::Values(Frame{720, 1280}, Frame{1080, 2340},
                                                              Frame{1536, 2048}, Frame{2048, 1536}),
                                            ::testing::Values("en", "ko", "ja")),
                         frameName);

}  // namespace
