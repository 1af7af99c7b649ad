// The cross-promotion client.
#include "services/swapline.h"

#include <climits>

#include "framework/runtime/config.h"
#include "services/native_utils.h"
#include "services/swapline_form.h"
#include "services/swapline_http_transport.h"

namespace {
// The user key when the host shell gives no device identifier.
constexpr const char* kNoDeviceId = "unknown-device";
}  // namespace

Swapline* Swapline::getInstance() {
  // Never deleted, so replies that arrive during shutdown still find a live client.
  static Swapline* instance = new Swapline(std::make_unique<SwaplineHttpTransport>());
  return instance;
}

Swapline::Swapline(std::unique_ptr<SwaplineTransport> transport) : transport_(std::move(transport)) {}

// Members are destroyed in reverse order, so alive_ expires before the wallet and the transport
// go; a reply delivered while the transport is being destroyed is already ignored.
Swapline::~Swapline() = default;

void Swapline::setTransport(std::unique_ptr<SwaplineTransport> transport) {
  transport_ = std::move(transport);
}

std::string Swapline::requestUrl(const std::string& page) {
  return fw::Config::getInstance()->get("swapline.url") + "/" + page;
}

std::string Swapline::userKey() {
  const std::optional<std::string> id = NativeUtils::getAndroidId();
  // An empty identifier is treated like a missing one, so the user key is never empty.
  return id && !id->empty() ? *id : kNoDeviceId;
}

std::string Swapline::appKey() {
  return fw::Config::getInstance()->get("swapline.app_key");
}

std::string Swapline::baseForm() const {
  return swapline::formBody({{"UserKey", userKey()}, {"AppKey", appKey()}});
}

void Swapline::send(const std::string& page, const std::string& body, std::size_t limit,
                    std::function<void(const SwaplineReply&)> onReply) {
  if (!transport_) return;
  // The handlers passed in hold a raw `this`, so the token is tested before they run. The copy is
  // weak because a strong one would keep the token alive and the test could never fail.
  std::weak_ptr<int> alive = alive_;
  transport_->post(requestUrl(page), body, limit,
                   [alive, onReply = std::move(onReply)](const SwaplineReply& reply) {
                     if (!alive.expired()) onReply(reply);
                   });
}

void Swapline::gameStart() {
  send("GameStart.aspx", baseForm(), swapline::kShortReplyLimit, [](const SwaplineReply&) {});
}

void Swapline::getList() {
  partners_.clear();
  requestCompleted_ = false;
  listState_ = RequestState::Waiting;
  // State and id are set before sending, so a transport that answers inside post() is handled
  // correctly. If requests 4 and 5 are both under way, the reply to 4 no longer matches and is
  // dropped.
  const std::uint64_t id = latestList_ = ++nextId_;
  send("GetList.aspx", baseForm(), swapline::kListReplyLimit,
       [this, id](const SwaplineReply& reply) { onListReply(id, reply); });
}

void Swapline::onListReply(std::uint64_t id, const SwaplineReply& reply) {
  // The state test also drops a second delivery of the same reply, which would still carry the
  // newest id.
  if (id != latestList_ || listState_ != RequestState::Waiting) return;
  std::optional<std::vector<swapline::PartnerEntry>> entries;
  // A reply with a status other than "1" parses to an empty list, so it ends as Completed with no
  // partners, not as Failed.
  if (reply.succeeded) entries = swapline::parseListReply(reply.body);
  if (!entries) {
    // Request completed stays false; the box learns of the failure from the list state.
    listState_ = RequestState::Failed;
    return;
  }
  partners_ = std::move(*entries);
  listState_ = RequestState::Completed;
  requestCompleted_ = true;
}

bool Swapline::clickApp(int index) {
  // getList empties the list at once, so every index is refused until its reply has been read.
  if (index < 0 || index >= getPartnerCount()) return false;
  clickData_.clear();
  requestCompleted_ = false;
  clickState_ = RequestState::Waiting;
  const std::uint64_t id = latestClick_ = ++nextId_;
  const std::string body = swapline::formBody({{"UserKey", userKey()},
                                               {"AppKey", appKey()},
                                               {"DestAppKey", partners_[static_cast<size_t>(index)].appKey}});
  send("Click.aspx", body, swapline::kShortReplyLimit,
       [this, id](const SwaplineReply& reply) { onClickReply(id, reply); });
  return true;
}

void Swapline::onClickReply(std::uint64_t id, const SwaplineReply& reply) {
  if (id != latestClick_ || clickState_ != RequestState::Waiting) return;
  if (!reply.succeeded) {
    clickState_ = RequestState::Failed;
    return;
  }
  // A status other than "1" or a link that is not a web address leaves the click data empty.
  clickData_ = swapline::parseClickReply(reply.body).value_or(std::string());
  // This status is shared with the reward check, so a tap reply replaces whatever the last check
  // left there.
  rewardCheckStatus_ = kTapReplied;
  clickState_ = RequestState::Completed;
  requestCompleted_ = true;
}

void Swapline::RewardCheck() {
  rewardCheckStatus_ = kRewardChecking;
  rewardCount_ = 0;
  requestCompleted_ = false;
  rewardState_ = RequestState::Waiting;
  const std::uint64_t id = ++nextId_;
  // A newer reward request doesn't cancel an older one, unlike lists and taps: with 7 and 8 both
  // open, each may pay once. The id goes in before sending so that an immediate reply finds it.
  openRewards_.insert(id);
  const std::string body = baseForm() + "&RewardClear=1";
  send("RewardCheck.aspx", body, swapline::kShortReplyLimit,
       [this, id](const SwaplineReply& reply) { onRewardReply(id, reply); });
}

void Swapline::onRewardReply(std::uint64_t id, const SwaplineReply& reply) {
  // Each request is answered once: a second delivery of the same reply pays nothing.
  if (openRewards_.erase(id) == 0) return;
  if (!reply.succeeded) {
    rewardCheckStatus_ = kNoReward;
    rewardState_ = RequestState::Failed;
    return;
  }
  // The count is stored before the wallet runs, so a wallet that reads getRewardCount() sees the
  // new value, while the reward state is still Waiting.
  rewardCount_ = swapline::parseRewardUnits(reply.body);
  payReward(rewardCount_);
  rewardState_ = RequestState::Completed;
  requestCompleted_ = true;
}

void Swapline::payReward(long long units) {
  // The INT_MAX cap is what lets the gold be narrowed to int below without loss.
  const long long gold = swapline::rewardGold(units, INT_MAX);
  // Without a wallet the status says no reward, though rewardCount_ keeps the units.
  if (gold <= 0 || !wallet_) {
    rewardCheckStatus_ = kNoReward;
    return;
  }
  wallet_(static_cast<int>(gold));
  rewardCheckStatus_ = kRewarded;
}
