// The cross-promotion client over a scripted transport: what each request sends, how replies
// change the list, the link, the reward status and the wallet, that one reply never pays twice,
// that stale replies are dropped, and that failures are told apart from waiting.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "framework/runtime/config.h"
#include "services/native_utils.h"
#include "services/swapline.h"

namespace {

// One captured request. Its handler is stored instead of called, so the test decides when a reply
// arrives, and whether it does at all.
struct Sent {
  std::string url, body;
  std::size_t limit;
  SwaplineTransport::ReplyHandler handler;
};

// Keeps every request; the test answers them when it likes, in any order, even twice.
class ScriptedTransport : public SwaplineTransport {
 public:
  // The transport is moved into the client, so it writes to a vector the fixture owns; that way
  // the test can still read the requests.
  explicit ScriptedTransport(std::vector<Sent>* sent) : sent_(sent) {}
  void post(const std::string& url, const std::string& body, std::size_t limit,
            ReplyHandler handler) override {
    sent_->push_back({url, body, limit, std::move(handler)});
  }

 private:
  // Not owned; it must outlive the transport.
  std::vector<Sent>* sent_;
};

// The identifier contains a space and an ampersand on purpose: it has to appear in request bodies
// as dev+id%261, or it would split into two fields.
class FixedIdHost : public HostShell {
 public:
  bool callStatic(const std::string& name, const std::string&, const std::vector<std::string>&,
                  std::optional<std::string>* result) override {
    if (name != "getAndroidId") return false;
    if (result) *result = "dev id&1";
    return true;
  }
};

class SwaplineClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::Config::getInstance()->reset();
    // The address already ends in a slash and the client adds another before the page name, hence
    // the double slash expected in the request test.
    fw::Config::getInstance()->set("swapline.url", "https://promo.example:9696/Client/");
    fw::Config::getInstance()->set("swapline.app_key", "qz7test0key");
    NativeUtils::setHost(std::make_shared<FixedIdHost>());
    // Built after the settings and the host are in place, so it finds them whenever it reads them.
    client_ = std::make_unique<Swapline>(std::make_unique<ScriptedTransport>(&sent_));
    client_->setWallet([this](int gold) { paid_.push_back(gold); });
  }
  void TearDown() override {
    NativeUtils::setHost(nullptr);
    fw::Config::getInstance()->reset();
  }

  // Runs the stored handler and leaves it in place, so the same request can be answered again. A
  // failed ASSERT leaves only this helper, not the calling test.
  void answer(std::size_t request, bool succeeded, const std::string& body) {
    ASSERT_LT(request, sent_.size());
    sent_[request].handler(SwaplineReply{succeeded, body});
  }
  void loadList() {
    client_->getList();
    // Answers the request just made, whatever its index, so the helper also works after other
    // requests.
    answer(sent_.size() - 1, true, "1|Alpha&qa&a.png&Fun game&|Beta&qb&b.png&More fun&|");
  }

  // Declared before client_ and so destroyed after it: the transport inside the client points at
  // this vector.
  std::vector<Sent> sent_;
  std::vector<int> paid_;
  std::unique_ptr<Swapline> client_;
};

TEST_F(SwaplineClientTest, EachRequestPostsItsEncodedFormToItsPage) {
  client_->gameStart();
  loadList();
  ASSERT_TRUE(client_->clickApp(1));
  client_->RewardCheck();
  ASSERT_EQ(sent_.size(), 4u);
  const std::string base = "https://promo.example:9696/Client//";
  const std::string keys = "UserKey=dev+id%261&AppKey=qz7test0key";
  EXPECT_EQ(sent_[0].url, base + "GameStart.aspx");
  EXPECT_EQ(sent_[0].body, keys);
  EXPECT_EQ(sent_[1].url, base + "GetList.aspx");
  EXPECT_EQ(sent_[1].body, keys);
  EXPECT_EQ(sent_[1].limit, swapline::kListReplyLimit);
  EXPECT_EQ(sent_[2].url, base + "Click.aspx");
  // clickApp(1) is the second partner of the loaded list, so its key qb is what gets sent.
  EXPECT_EQ(sent_[2].body, keys + "&DestAppKey=qb");
  EXPECT_EQ(sent_[2].limit, swapline::kShortReplyLimit);
  EXPECT_EQ(sent_[3].url, base + "RewardCheck.aspx");
  EXPECT_EQ(sent_[3].body, keys + "&RewardClear=1");
}

TEST_F(SwaplineClientTest, ListReplyFillsTheListAndCompletes) {
  client_->getList();
  EXPECT_FALSE(client_->getRequestCompleted());
  EXPECT_EQ(client_->getListState(), Swapline::RequestState::Waiting);
  answer(0, true, "1|Alpha&qa&a.png&Fun game&|Beta&qb&b.png&More fun&|");
  EXPECT_TRUE(client_->getRequestCompleted());
  EXPECT_EQ(client_->getListState(), Swapline::RequestState::Completed);
  ASSERT_EQ(client_->getData().size(), 2u);
  EXPECT_EQ(client_->getData()[1].appKey, "qb");

  // Status 0: no partners, but the request has completed.
  client_->getList();
  // The old two partners are gone as soon as the new request is made, before any reply.
  EXPECT_EQ(client_->getPartnerCount(), 0);
  // The reply carries a complete record, so the zero count comes from the status and not from a
  // missing record.
  answer(1, true, "0|Alpha&qa&a.png&Fun&|");
  EXPECT_TRUE(client_->getRequestCompleted());
  EXPECT_EQ(client_->getListState(), Swapline::RequestState::Completed);
  EXPECT_EQ(client_->getPartnerCount(), 0);
}

TEST_F(SwaplineClientTest, FailedOrOverLongListIsAFailureNotAWait) {
  // The second reply is two bytes over the limit: "1|" plus kListReplyLimit characters.
  for (const SwaplineReply& reply :
       {SwaplineReply{false, ""}, SwaplineReply{true, "1|" + std::string(swapline::kListReplyLimit, 'x')}}) {
    client_->getList();
    sent_.back().handler(reply);
    EXPECT_FALSE(client_->getRequestCompleted());
    EXPECT_EQ(client_->getListState(), Swapline::RequestState::Failed);
    EXPECT_EQ(client_->getPartnerCount(), 0);
  }
}

TEST_F(SwaplineClientTest, OnlyTheNewestListReplyCounts) {
  client_->getList();
  client_->getList();
  answer(1, true, "1|New&qn&n.png&x&|");
  // The older request is answered last; had arrival order decided, "Old" would have replaced
  // "New".
  answer(0, true, "1|Old&qo&o.png&x&|");
  ASSERT_EQ(client_->getPartnerCount(), 1);
  EXPECT_EQ(client_->getData()[0].name, "New");
}

TEST_F(SwaplineClientTest, ATapOutsideTheListSendsNothing) {
  EXPECT_FALSE(client_->clickApp(0));
  loadList();
  // Two partners make 0 and 1 the valid indexes, so 2 is the first one past the end.
  EXPECT_FALSE(client_->clickApp(2));
  EXPECT_FALSE(client_->clickApp(-1));
  // A refresh empties the list: the old indexes are gone until the new list arrives.
  client_->getList();
  EXPECT_FALSE(client_->clickApp(0));
  // Both are list requests; none of the refused taps reached the transport.
  EXPECT_EQ(sent_.size(), 2u);
}

TEST_F(SwaplineClientTest, TapReplyGivesTheLinkOnlyOnSuccess) {
  loadList();
  ASSERT_TRUE(client_->clickApp(0));
  answer(1, true, "1|https://store.example/app/qa|");
  EXPECT_EQ(client_->getClickData(), "https://store.example/app/qa");
  EXPECT_EQ(client_->getRewardCheckStatus(), Swapline::kTapReplied);
  EXPECT_EQ(client_->getClickState(), Swapline::RequestState::Completed);

  // Both replies arrive properly, so the request completes, but neither gives a usable link. The
  // empty string also shows that the link from the earlier tap is not kept.
  for (const char* reply : {"0|https://store.example/app/qa|", "1|javascript:alert(1)|"}) {
    ASSERT_TRUE(client_->clickApp(0));
    sent_.back().handler(SwaplineReply{true, reply});
    EXPECT_EQ(client_->getClickData(), "") << reply;
    EXPECT_TRUE(client_->getRequestCompleted());
  }

  ASSERT_TRUE(client_->clickApp(0));
  sent_.back().handler(SwaplineReply{false, ""});
  EXPECT_EQ(client_->getClickState(), Swapline::RequestState::Failed);
  EXPECT_FALSE(client_->getRequestCompleted());
}

TEST_F(SwaplineClientTest, RewardPaysFiveHundredPerUnitOncePerReply) {
  client_->RewardCheck();
  EXPECT_EQ(client_->getRewardCheckStatus(), Swapline::kRewardChecking);
  // 300 is divided by 100 to give 3 units, and 3 units at 500 gold pay 1500.
  answer(0, true, "1|300");
  EXPECT_EQ(client_->getRewardCount(), 3);
  EXPECT_EQ(client_->getRewardCheckStatus(), Swapline::kRewarded);
  EXPECT_TRUE(client_->getRequestCompleted());
  EXPECT_EQ(paid_, std::vector<int>{1500});

  // The same reply delivered again pays nothing more and changes nothing.
  answer(0, true, "1|300");
  EXPECT_EQ(paid_, std::vector<int>{1500});

  // Two checks in flight: each reply pays for itself, whatever the order.
  client_->RewardCheck();
  client_->RewardCheck();
  // Unlike list replies, an older reward reply still counts: request 2 pays 500, then request 1
  // pays 1000, and the repeat of request 2 pays nothing.
  answer(2, true, "1|100");
  answer(1, true, "1|200");
  answer(2, true, "1|100");
  EXPECT_EQ(paid_, (std::vector<int>{1500, 500, 1000}));
}

TEST_F(SwaplineClientTest, NoRewardFailedCheckAndHugeReward) {
  client_->RewardCheck();
  // 99 is less than one unit of 100, so the division gives 0. The request still completes.
  answer(0, true, "1|99");
  EXPECT_EQ(client_->getRewardCount(), 0);
  EXPECT_EQ(client_->getRewardCheckStatus(), Swapline::kNoReward);
  EXPECT_TRUE(client_->getRequestCompleted());

  client_->RewardCheck();
  answer(1, false, "");
  EXPECT_EQ(client_->getRewardCheckStatus(), Swapline::kNoReward);
  // A failed check and an empty one share the status kNoReward; only the request state and
  // getRequestCompleted tell them apart.
  EXPECT_EQ(client_->getRewardState(), Swapline::RequestState::Failed);
  EXPECT_FALSE(client_->getRequestCompleted());

  client_->RewardCheck();
  answer(2, true, "0|300");
  EXPECT_EQ(client_->getRewardCheckStatus(), Swapline::kNoReward);
  EXPECT_TRUE(paid_.empty());

  // 5,000,000 units would be 2.5 billion gold: the payment stops at what an int wallet holds.
  client_->RewardCheck();
  answer(3, true, "1|500000000");
  EXPECT_EQ(paid_, std::vector<int>{INT_MAX});
}

TEST_F(SwaplineClientTest, WithoutAWalletNothingIsClaimedAsPaid) {
  // The reply is worth 3 units, but with nobody to receive the gold the status must not say
  // kRewarded.
  client_->setWallet(nullptr);
  client_->RewardCheck();
  answer(0, true, "1|300");
  EXPECT_EQ(client_->getRewardCheckStatus(), Swapline::kNoReward);
}

TEST_F(SwaplineClientTest, RepliesAfterTheClientIsGoneDoNothing) {
  client_->RewardCheck();
  client_.reset();
  // The handler lives on in sent_ after the client is destroyed, so it has to notice that itself
  // and leave the client's memory and the wallet alone.
  answer(0, true, "1|300");
  EXPECT_TRUE(paid_.empty());
}

}  // namespace
