// The cross-promotion service end to end in one game process: a Korean start announces itself
// and checks for rewards at the splash's end; the shop's free-gold button opens the partner box,
// which lists the partners with their icons from the HTTPS service on 127.0.0.1; a tap opens the returned
// link; going to the background and back checks for rewards, pays 500 gold per partner installed exactly
// once, and the box refreshes its list. An English start does not contact the service.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_delegate.h"
#include "framework/net/http_client.h"
#include "framework/render/label.h"
#include "framework/runtime/config.h"
#include "framework/runtime/director.h"
#include "records/setting_data.h"
#include "records/user_data.h"
#include "screens/home_scene.h"
#include "screens/shop_scene.h"
#include "screens_fixture.h"
#include "services/desktop_host.h"
#include "services/fixtures/swapline_test_server.h"
#include "services/native_utils.h"
#include "support/files.h"
#include "support/stand_in_images.h"
#include "support/suite_server.h"
#include "ui/swapline_box.h"

namespace {

using swaplinetest::SwaplineTestServer;

std::string labelTexts(const fw::Node* node) {
  std::string out;
  if (auto* label = dynamic_cast<const fw::Label*>(node)) out += label->getString() + "\n";
  for (const fw::Node* child : node->getChildren()) out += labelTexts(child);
  return out;
}

class SwaplineE2ETest : public fwtest::SuiteServer<SwaplineTestServer, screenstest::ScreensTest> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_->ok()) << server_->error();
    ScreensTest::SetUp();
    server_->configure();
    server_->modes({});
    fw::Config::getInstance()->set("update.base_url",
                                   "https://127.0.0.1:" + std::to_string(fwtest::closedPort()));
    NativeUtils::setHost(std::make_shared<DesktopHost>(sandbox_->dir()));
    // Past the first-run question, as a player who has played before.
    SettingData::getInstance()->setShowFirstTutorialQuestion(false);
    for (const auto& partner : swaplinetest::kPartners) {
      const std::string file = sandbox_->dir() + "/icon.png";
      ASSERT_TRUE(fwtest::writeStandInImage(file, 96, 96, fw::Color3B(90, 160, 220)));
      server_->putIcon(partner.icon, fwtest::readFile(file));
    }
  }
  void TearDown() override {
    stepUntil([] { return fw::HttpClient::getInstance()->pendingCount() == 0; }, 10, true);
    NativeUtils::setHost(nullptr);
    ScreensTest::TearDown();
  }

  void launchTo(const char* language) {
    app_.setLanguageOverride(language);
    app_.setHeadless(true);  // links are recorded, not handed to a browser
    ASSERT_TRUE(app_.applicationDidFinishLaunching());
    ASSERT_TRUE(stepUntil([this] { return find<HomeScene>("HomeScene") != nullptr; }, 8, true));
    ASSERT_TRUE(stepUntil([] { return !fw::Director::getInstance()->isTransitionRunning(); }, 3, true));
  }
  bool settle(const std::function<bool()>& pred) { return stepUntil(pred, 10, true); }
  int requestsTo(const std::string& page) const {
    return static_cast<int>(server_->requestsTo("/Client//" + page).size());
  }
  void backgroundAndBack() {
    driver_.background();
    driver_.foreground();
  }

  AppDelegate app_;
};

TEST_F(SwaplineE2ETest, KoreanStartPartnersTapLinkAndOneRewardOnReturn) {
  launchTo("ko");
  ASSERT_TRUE(
      settle([this] { return requestsTo("GameStart.aspx") == 1 && requestsTo("RewardCheck.aspx") == 1; }));
  for (const auto& request : server_->requests())
    EXPECT_EQ(request.verdict, "ok") << request.path << request.body;

  fw::Director::getInstance()->replaceScene(ShopScene::scene());
  ASSERT_TRUE(settle([this] { return find<ShopScene>("ShopScene") != nullptr; }));
  ShopScene* shop = find<ShopScene>("ShopScene");
  ASSERT_NE(shop->getFreeGoldButton(), nullptr);
  tapNode(shop->getFreeGoldButton());
  SwaplineBox* box = find<SwaplineBox>("SwaplineBox");
  ASSERT_NE(box, nullptr);
  wait(0.6);
  ASSERT_TRUE(settle([&] {
    int icons = 0;
    for (const auto& item : box->getItems()) icons += item->getChildByTag(SwaplineBox::kIconTag) != nullptr;
    return box->getState() == SwaplineBox::kIdle && icons == 3;
  }));
  EXPECT_EQ(box->getStatusText(), "");

  const int gold = UserData::getInstance()->getGold();
  tapNode(box->getItems()[0].get());
  ASSERT_TRUE(settle([&] { return box->getState() == SwaplineBox::kWaitingForReward; }));
  ASSERT_FALSE(app_.openedURLs().empty());
  EXPECT_EQ(app_.openedURLs().back(), "https://store.example/app/qa1partner0");

  // Back from the store: one reward unit, paid once, and a fresh list.
  const int lists = requestsTo("GetList.aspx");
  backgroundAndBack();
  ASSERT_TRUE(settle([&] { return requestsTo("GetList.aspx") == lists + 1 && box->getState() == 0; }));
  EXPECT_EQ(requestsTo("RewardCheck.aspx"), 2);
  EXPECT_EQ(UserData::getInstance()->getGold(), gold + 500);
  EXPECT_EQ(box->getItems().size(), 3u);
  // Closing the box shows the shop with the new gold.
  tapNode(box->getMenuItems().at(SwaplineBox::kClose).get());
  EXPECT_EQ(find<SwaplineBox>("SwaplineBox"), nullptr);
  EXPECT_NE(labelTexts(shop).find(std::to_string(gold + 500)), std::string::npos) << labelTexts(shop);

  // Another return: nothing new earned, nothing paid.
  backgroundAndBack();
  ASSERT_TRUE(settle([&] { return requestsTo("RewardCheck.aspx") == 3; }));
  ASSERT_TRUE(settle([] { return fw::HttpClient::getInstance()->pendingCount() == 0; }));
  step(2);
  EXPECT_EQ(UserData::getInstance()->getGold(), gold + 500);
}

TEST_F(SwaplineE2ETest, EnglishStartDoesNotContactTheServiceButAReturnChecksRewards) {
  launchTo("en");
  step(30);
  EXPECT_EQ(requestsTo("GameStart.aspx"), 0);
  EXPECT_EQ(requestsTo("RewardCheck.aspx"), 0);
  backgroundAndBack();
  EXPECT_TRUE(settle([this] { return requestsTo("RewardCheck.aspx") == 1; }));
}

}  // namespace
