// The reply grammar of the cross-promotion service. A reply is plain text: the status is the text
// before the first '|' (the whole text when there is none) and "1" means success; the fields
// after it are each ended by '|' (the end of the text ends the last one too). Everything in a
// reply is untrusted: lengths are capped, fields keep to their widths, numbers are checked for
// overflow and links must be web addresses. Plain C++: no framework, testable alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace swapline {

// The most bytes accepted of a list reply and of any other reply; a longer reply is refused.
inline constexpr std::size_t kListReplyLimit = 8192;
inline constexpr std::size_t kShortReplyLimit = 1024;

// Field widths in characters (UTF-8 code points).
inline constexpr std::size_t kNameWidth = 127;
inline constexpr std::size_t kAppKeyWidth = 63;
inline constexpr std::size_t kDescriptionWidth = 259;
inline constexpr std::size_t kClickLinkWidth = 256;

// The most partners one list shows.
inline constexpr std::size_t kMaxPartners = 50;

// Gold paid per reward unit, and the amount a reward count is divided by to give units.
inline constexpr long long kGoldPerUnit = 500;
inline constexpr long long kRewardDivisor = 100;

struct PartnerEntry {
  std::string name;
  std::string appKey;
  // Already reduced by the icon file-name rule; "" when the service's name was unusable.
  std::string iconFile;
  std::string description;
};

// The status part of a reply.
std::string_view replyStatus(std::string_view reply);
bool isSuccessReply(std::string_view reply);

// A list reply: none when the reply is longer than kListReplyLimit; no entries when its status is
// not "1". Each record after the status is split at '&' into name, app key, icon file name and
// description (more fields are ignored). A record is dropped when it has fewer than four fields,
// an empty name or app key, invalid UTF-8, control characters or a field over its width; an icon
// name the file-name rule refuses leaves the entry without an icon. At most kMaxPartners entries.
std::optional<std::vector<PartnerEntry>> parseListReply(std::string_view reply);

// A tap reply: the link to open, only when the status is "1", the reply is within
// kShortReplyLimit and the first field is an http or https address of at most kClickLinkWidth
// characters without spaces or control characters.
std::optional<std::string> parseClickReply(std::string_view reply);

// A reward reply: the reward units (the number after the status divided by kRewardDivisor).
// 0 for a status other than "1", a reply over kShortReplyLimit, or a field that is not a plain
// decimal number that fits in 64 bits.
long long parseRewardUnits(std::string_view reply);

// The gold `units` pay (kGoldPerUnit each), at most `cap`; 0 for no units.
long long rewardGold(long long units, long long cap);

// True when `link` is an http:// or https:// address with something after the scheme and no
// bytes at or below a space (nor DEL).
bool isWebLink(std::string_view link);

}  // namespace swapline
