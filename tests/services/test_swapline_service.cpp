// The cross-promotion client against a real HTTPS service on 127.0.0.1 (test CA): the four
// requests with the fields the service checks, the partner list, a tap's link, rewards paid once,
// and a service that is gone, silent, slow, refuses or answers with hostile replies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/net/http_client.h"
#include "framework/runtime/config.h"
#include "services/fixtures/swapline_test_server.h"
#include "services/swapline.h"
#include "services/swapline_http_transport.h"
#include "support/suite_server.h"

namespace {

using swaplinetest::SwaplineTestServer;
using State = Swapline::RequestState;

class SwaplineServiceTest : public fwtest::SuiteServer<SwaplineTestServer> {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp skips the test body. TearDown still runs, and there resetting a
    // client that was never built does no harm.
    ASSERT_TRUE(server_->ok()) << server_->error();
    fw::Config::getInstance()->reset();
    // Must follow the reset, which would wipe the settings that configure() makes.
    server_->configure();
    // No overrides, so the service gives its normal replies until a test sets its own.
    server_->modes({});
    client_ = std::make_unique<Swapline>(std::make_unique<SwaplineHttpTransport>());
    client_->setWallet([this](int gold) { paid_.push_back(gold); });
  }
  void TearDown() override {
    // The client goes first: its wallet callback captures this fixture, and replies that come in
    // while pumping must not reach it.
    client_.reset();
    // Let replies still in flight arrive (and find the client gone) before the next test.
    fwtest::pumpUntil([] { return fw::HttpClient::getInstance()->pendingCount() == 0; }, 10);
    fw::Config::getInstance()->reset();
  }

  // The member pointer selects which request to watch: list, tap or reward. Returns false if it is
  // still Waiting when the time limit ends.
  bool settled(State (Swapline::*state)() const) {
    return fwtest::pumpUntil([&] { return (client_.get()->*state)() != State::Waiting; }, 10);
  }
  void loadList() {
    client_->getList();
    // Settled means completed or failed, so callers that need a list must check the state
    // themselves.
    ASSERT_TRUE(settled(&Swapline::getListState));
  }

  std::unique_ptr<Swapline> client_;
  std::vector<int> paid_;
};

TEST_F(SwaplineServiceTest, TheFourRequestsCarryTheFieldsTheServiceChecks) {
  client_->gameStart();
  loadList();
  ASSERT_EQ(client_->getListState(), State::Completed);
  // Checked with ASSERT because the loop below indexes three entries.
  ASSERT_EQ(client_->getPartnerCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(client_->getData()[i].name, swaplinetest::kPartners[i].name);
    EXPECT_EQ(client_->getData()[i].appKey, swaplinetest::kPartners[i].appKey);
    EXPECT_EQ(client_->getData()[i].iconFile, swaplinetest::kPartners[i].icon);
  }
  ASSERT_TRUE(client_->clickApp(2));
  ASSERT_TRUE(settled(&Swapline::getClickState));
  EXPECT_EQ(client_->getClickData(), "https://store.example/app/qc3partner0");
  client_->RewardCheck();
  ASSERT_TRUE(settled(&Swapline::getRewardState));
  // Nothing reports when gameStart is done, so the test waits until the server itself has seen
  // four requests.
  ASSERT_TRUE(fwtest::pumpUntil([&] { return server_->requests().size() >= 4; }));

  const auto requests = server_->requests();
  std::vector<std::string> paths;
  for (const auto& r : requests) {
    paths.push_back(r.path);
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.verdict, "ok") << r.path << " " << r.body;
  }
  // Searched for anywhere in the list, because gameStart was not waited for and may arrive after a
  // later request.
  EXPECT_NE(std::find(paths.begin(), paths.end(), "/Client//GameStart.aspx"), paths.end());
  // This fixture sets no host, so there is no device identifier and the user key falls back to
  // unknown-device.
  EXPECT_EQ(server_->requestsTo("/Client//Click.aspx").at(0).body,
            "UserKey=unknown-device&AppKey=qz7test0key&DestAppKey=qc3partner0");
}

TEST_F(SwaplineServiceTest, ATapEarnsOneUnitPaidOnceThenNothing) {
  loadList();
  ASSERT_TRUE(client_->clickApp(0));
  ASSERT_TRUE(settled(&Swapline::getClickState));
  client_->RewardCheck();
  ASSERT_TRUE(settled(&Swapline::getRewardState));
  EXPECT_EQ(client_->getRewardCheckStatus(), Swapline::kRewarded);
  // One tap earns one unit, which is 500 gold.
  EXPECT_EQ(paid_, std::vector<int>{500});
  client_->RewardCheck();
  ASSERT_TRUE(settled(&Swapline::getRewardState));
  EXPECT_EQ(client_->getRewardCheckStatus(), Swapline::kNoReward);
  // Unchanged after the second check: a reward already collected is not paid again.
  EXPECT_EQ(paid_, std::vector<int>{500});
}

TEST_F(SwaplineServiceTest, HostileListRepliesFailOrGiveOnlyTheSoundRecords) {
  struct Case {
    const char* mode;
    State state;
    int partners;
  };
  // Transport trouble such as an error status, a redirect or an oversized body is Failed. A reply
  // that arrives whole is Completed, even if no record survives. In the last case two records have
  // too few fields and only the third is kept.
  const Case cases[] = {
      {"@huge:9000", State::Failed, 0},
      {"@status:500", State::Failed, 0},
      {"@status:302", State::Failed, 0},
      {"0|Tile Garden&qa1partner0&t.png&x&|", State::Completed, 0},
      {"@hex:317c416cff7061267161262e706e672678267c", State::Completed, 0},  // "1|Al\xffpa&qa&.png&x&|"
      {"1|Broken&qa|Half&qb&h.png|Good&qc&/../../settings.db&ok&|", State::Completed, 1},
  };
  for (const Case& c : cases) {
    server_->modes({{"GetList.aspx", c.mode}});
    loadList();
    EXPECT_EQ(client_->getListState(), c.state) << c.mode;
    EXPECT_EQ(client_->getPartnerCount(), c.partners) << c.mode;
  }
  // Reads the list left by the last case, so that case has to stay last; its icon path is cut down
  // to the file name.
  EXPECT_EQ(client_->getData().at(0).iconFile, "settings.db");
}

TEST_F(SwaplineServiceTest, HostileTapAndRewardRepliesOpenAndPayNothing) {
  loadList();
  for (const char* mode : {"0|https://store.example/x|", "1|file:///etc/passwd|", "@huge:2000"}) {
    server_->modes({{"Click.aspx", mode}});
    // Taps leave the list as it is, so index 0 stays valid for every round after the single load.
    ASSERT_TRUE(client_->clickApp(0));
    ASSERT_TRUE(settled(&Swapline::getClickState));
    EXPECT_EQ(client_->getClickData(), "") << mode;
  }
  // In order: less than one unit, a status other than 1, a number too large for 64 bits, and an
  // oversized body.
  for (const char* mode : {"1|99", "4|300", "1|99999999999999999999", "@huge:2000"}) {
    server_->modes({{"RewardCheck.aspx", mode}});
    client_->RewardCheck();
    ASSERT_TRUE(settled(&Swapline::getRewardState));
    EXPECT_EQ(client_->getRewardCheckStatus(), Swapline::kNoReward) << mode;
  }
  EXPECT_TRUE(paid_.empty());
}

TEST_F(SwaplineServiceTest, ASlowServiceIsWaitedForASilentOneGivenUp) {
  server_->modes({{"GetList.aspx", "@slow:1"}});
  loadList();
  EXPECT_EQ(client_->getListState(), State::Completed);
  EXPECT_EQ(client_->getPartnerCount(), 3);

  server_->modes({{"GetList.aspx", "@silent"}, {"RewardCheck.aspx", "@silent"}});
  // Both requests are started before either is awaited, so their waiting times overlap instead of
  // adding up.
  client_->getList();
  client_->RewardCheck();
  ASSERT_TRUE(settled(&Swapline::getListState));
  ASSERT_TRUE(settled(&Swapline::getRewardState));
  EXPECT_EQ(client_->getListState(), State::Failed);
  EXPECT_EQ(client_->getRewardCheckStatus(), Swapline::kNoReward);
  // Neither silent request may count as completed, although both have stopped waiting.
  EXPECT_FALSE(client_->getRequestCompleted());
}

TEST_F(SwaplineServiceTest, AServiceThatIsGoneOrUntrustedFails) {
  const std::vector<std::pair<std::string, std::string>> elsewhere = {
      {"swapline.url", "https://127.0.0.1:" + std::to_string(fwtest::closedPort()) + "/Client/"},
      {"http.ca_file", fwtest::fixturePath("make_certs.sh")},  // not a CA: verification fails
  };
  for (const auto& [key, value] : elsewhere) {
    // Restores the working settings first, so each round fails because of its own key and not the
    // one changed before.
    server_->configure();
    fw::Config::getInstance()->set(key, value);
    client_->getList();
    ASSERT_TRUE(settled(&Swapline::getListState)) << key;
    EXPECT_EQ(client_->getListState(), State::Failed) << key;
  }
}

}  // namespace
