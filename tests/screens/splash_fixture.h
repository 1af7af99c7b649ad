// Shared steps of the splash tests: a launch through the application object with the update server
// set to a given address, and the game time at which the home screen first shows.
#pragma once

#include <cstdio>
#include <string>

#include "app/app_delegate.h"
#include "framework/runtime/config.h"
#include "framework/runtime/director.h"
#include "records/setting_data.h"
#include "screens/home_scene.h"
#include "screens/splash_scene.h"
#include "screens_fixture.h"

namespace screenstest {

class SplashTest : public ScreensTest {
 protected:
  // The update server's base address for this test; the updater of the process is made with the
  // first one it sees, so every test of one binary uses the same.
  virtual std::string serverBaseUrl() const = 0;

  void launch() {
    fw::Config::getInstance()->set("update.base_url", serverBaseUrl());
    app_.setLanguageOverride("en");
    ASSERT_TRUE(app_.applicationDidFinishLaunching());
  }

  SplashScene* splash() const { return find<SplashScene>("SplashScene"); }
  // The home screen once it runs on its own (the fade to it is over).
  HomeScene* home() const {
    return fw::Director::getInstance()->isTransitionRunning() ? nullptr : find<HomeScene>("HomeScene");
  }

  // The home screen has entered: it runs, or the fade to it has begun (lookups see the scenes a
  // transition shows; the splash tests see no other transition).
  bool homeEntered() const { return find<HomeScene>("HomeScene") != nullptr; }

  // Runs frames until the home screen enters; its game time, or -1 after `limit` seconds.
  double timeHomeAppears(double limit, bool paced) {
    if (!stepUntil([this] { return homeEntered(); }, limit, paced)) return -1;
    std::printf("home entered at %.3f s of game time\n", gameTime());
    return gameTime();
  }

  AppDelegate app_;
};

}  // namespace screenstest
