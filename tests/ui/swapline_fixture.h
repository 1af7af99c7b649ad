// Shared pieces of the cross-promotion box tests: the local HTTPS service (started once per test
// binary), a data folder of the test's own, the client's wallet, an application object that only
// records the links it is asked to open, partner icons drawn for the service, and frames run in
// step with the wall clock until the box has settled.
#pragma once

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "framework/net/http_client.h"
#include "framework/render/image_io.h"
#include "framework/render/sprite.h"
#include "framework/runtime/application.h"
#include "records/user_data.h"
#include "services/fixtures/swapline_test_server.h"
#include "services/store_sandbox.h"
#include "services/swapline.h"
#include "support/stand_in_images.h"
#include "support/suite_server.h"
#include "ui/swapline_box.h"
#include "ui_fixture.h"

namespace swaplinetest {

class RecordingApplication : public fw::Application {
 public:
  RecordingApplication() { setHeadless(true); }
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

// A PNG of side x side: a 4 x 4 quilt of two colours with a light border.
inline std::string quiltIconPng(const std::string& scratch, SDL_Color a, SDL_Color b, int side = 128) {
  SDL_Surface* surface = fw::createImageSurface(side, side);
  const int cell = side / 4;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      const SDL_Color c = (row + col) % 2 ? a : b;
      SDL_Rect r{col * cell, row * cell, cell, cell};
      SDL_FillRect(surface, &r, SDL_MapRGBA(surface->format, c.r, c.g, c.b, 255));
      SDL_Rect inner{col * cell + cell / 4, row * cell + cell / 4, cell / 2, cell / 2};
      SDL_FillRect(surface, &inner, SDL_MapRGBA(surface->format, b.r, b.g, a.b, 255));
    }
  }
  fw::saveSurfacePng(surface, scratch);
  SDL_FreeSurface(surface);
  return fwtest::readFile(scratch);
}

class SwaplineBoxTest : public fwtest::SuiteServer<SwaplineTestServer, uitest::UiTest> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_->ok()) << server_->error();
    sandbox_ = std::make_unique<StoreSandbox>();
    UiTest::SetUp();
    server_->configure();
    server_->modes({});
    writePartnerIcons();
    writeBoxImages();
    Swapline::getInstance()->setWallet([](int gold) { UserData::getInstance()->addGold(gold); });
  }
  void TearDown() override {
    // Replies still on their way arrive (and find their box gone) before the next test.
    settleNetwork();
    UiTest::TearDown();
    sandbox_.reset();
  }

  // The box's own pictures at the asset generator's sizes.
  void writeBoxImages() {
    static constexpr fwtest::StandInImage kBoxImages[] = {{"coin_add_bg_00.png", 120, 56, {230, 120, 60}},
                                                          {"coin_add_bg_01.png", 640, 120, {120, 90, 140}},
                                                          {"coin_add_bg_03.png", 660, 110, {80, 60, 100}}};
    std::string failed;
    ASSERT_TRUE(fwtest::writeStandInImages(assetDir_ + "/images", kBoxImages, &failed)) << failed;
  }

  void writePartnerIcons() {
    const SDL_Color colours[][2] = {{{226, 120, 90, 255}, {250, 214, 140, 255}},
                                    {{90, 140, 220, 255}, {200, 230, 250, 255}},
                                    {{90, 170, 110, 255}, {230, 240, 180, 255}}};
    for (int i = 0; i < 3; ++i)
      server_->putIcon(kPartners[i].icon,
                       quiltIconPng(sandbox_->dir() + "/scratch.png", colours[i][0], colours[i][1]));
  }

  // Runs paced frames until pred() holds (true) or `seconds` pass (false).
  bool stepUntil(const std::function<bool()>& pred, double seconds = 10) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (pred()) return true;
      step();
      std::this_thread::sleep_until(start + std::chrono::duration<double>((i + 1) / 60.0));
    }
    return pred();
  }
  void settleNetwork() {
    EXPECT_TRUE(stepUntil([] { return fw::HttpClient::getInstance()->pendingCount() == 0; }, 10))
        << "HTTP replies still undelivered";
  }

  // A box shown on the screen; waits until its list request has been answered.
  SwaplineBox* openBox() {
    SwaplineBox* box = SwaplineBox::create();
    if (!box) return nullptr;
    box->show(screen());
    wait(0.6f);  // past the appear bounce, so items sit where taps will find them
    stepUntil([box] { return box->getState() == SwaplineBox::kIdle; });
    return box;
  }
  static int iconCount(const SwaplineBox* box) {
    int n = 0;
    for (const auto& item : box->getItems()) n += item->getChildByTag(SwaplineBox::kIconTag) != nullptr;
    return n;
  }
  bool iconsArrived(const SwaplineBox* box, int count) {
    return stepUntil([&] { return iconCount(box) >= count; }, 10);
  }
  int requestsTo(const std::string& path) const { return static_cast<int>(server_->requestsTo(path).size()); }

  std::unique_ptr<StoreSandbox> sandbox_;
  RecordingApplication application_;
};

}  // namespace swaplinetest
