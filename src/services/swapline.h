// Swapline: the client of the cross-promotion service. The game announces its start, fetches the
// partner games, reports a tap on one (the reply holds the partner's link) and asks whether the
// player has earned rewards by installing partner games; each reward unit pays 500 gold into the
// wallet. Replies arrive on the main thread through the transport.
//
// Besides the shared "request completed" flag, each kind of request (list, tap, reward) keeps a
// state of its own, so a box waiting for its list is not woken by a reward reply, and a failed
// request is told apart from one still on its way.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "services/swapline_reply.h"
#include "services/swapline_transport.h"

class Swapline {
 public:
  enum RewardCheckStatus {
    kRewardNotChecked = 0,
    kRewarded = 1,
    kRewardChecking = 2,
    kTapReplied = 3,
    kNoReward = 4,
  };
  enum class RequestState { Idle, Waiting, Completed, Failed };
  // Pays gold into the player's wallet (never more than the wallet can hold).
  using Wallet = std::function<void(int gold)>;

  // The process-wide client over the HTTP transport; created on first use.
  static Swapline* getInstance();
  explicit Swapline(std::unique_ptr<SwaplineTransport> transport);
  ~Swapline();
  Swapline(const Swapline&) = delete;
  Swapline& operator=(const Swapline&) = delete;

  void setTransport(std::unique_ptr<SwaplineTransport> transport);
  void setWallet(Wallet wallet) { wallet_ = std::move(wallet); }

  // "UserKey=..&AppKey=.." to GameStart.aspx; the reply is ignored.
  void gameStart();
  // Empties the partner list and asks for a new one.
  void getList();
  // Reports a tap on partner `index` of the current list and asks for its link. False (nothing
  // sent) when the index is not in the list.
  bool clickApp(int index);
  // Asks for rewards earned; the reply pays them into the wallet, once.
  void RewardCheck();

  std::vector<swapline::PartnerEntry> getData() const { return partners_; }
  int getPartnerCount() const { return static_cast<int>(partners_.size()); }
  const std::string& getClickData() const { return clickData_; }
  int getRewardCheckStatus() const { return rewardCheckStatus_; }
  long long getRewardCount() const { return rewardCount_; }
  bool getRequestCompleted() const { return requestCompleted_; }

  RequestState getListState() const { return listState_; }
  RequestState getClickState() const { return clickState_; }
  RequestState getRewardState() const { return rewardState_; }

  // The request addresses: the configured base ("swapline.url") followed by "/" and the page,
  // so a base ending in "/Client/" gives ".../Client//GetList.aspx", as the service expects.
  static std::string requestUrl(const std::string& page);
  // The user key (the device identifier) and the game's app key at the service.
  static std::string userKey();
  static std::string appKey();

 private:
  void send(const std::string& page, const std::string& body, std::size_t limit,
            std::function<void(const SwaplineReply&)> onReply);
  std::string baseForm() const;
  void onListReply(std::uint64_t id, const SwaplineReply& reply);
  void onClickReply(std::uint64_t id, const SwaplineReply& reply);
  void onRewardReply(std::uint64_t id, const SwaplineReply& reply);
  void payReward(long long units);

  std::unique_ptr<SwaplineTransport> transport_;
  Wallet wallet_;
  // Replies that arrive after this client is gone find the token expired and do nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);

  std::vector<swapline::PartnerEntry> partners_;
  std::string clickData_;
  bool requestCompleted_ = false;
  int rewardCheckStatus_ = kRewardNotChecked;
  long long rewardCount_ = 0;

  RequestState listState_ = RequestState::Idle;
  RequestState clickState_ = RequestState::Idle;
  RequestState rewardState_ = RequestState::Idle;
  // Only the newest list and tap requests are answered; older replies are stale.
  std::uint64_t latestList_ = 0;
  std::uint64_t latestClick_ = 0;
  // Reward requests not answered yet: a reply pays only while its request is in here.
  std::set<std::uint64_t> openRewards_;
  std::uint64_t nextId_ = 0;
};
