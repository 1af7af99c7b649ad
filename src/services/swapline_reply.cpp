// Parsing the cross-promotion service's replies.
#include "services/swapline_reply.h"

#include <limits>

#include "services/swapline_icon_name.h"

namespace swapline {
namespace {

// Splits `text` at `separator`; the end of the text ends the last piece, and a separator at the
// very end adds no empty piece.
std::vector<std::string_view> splitTerminated(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  // Empty pieces in the middle are kept so that field positions hold: "a||b|" split at '|' gives
  // "a", "" and "b".
  while (start < text.size()) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      break;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

// What follows the status ("" when the reply has no '|').
std::string_view afterStatus(std::string_view reply) {
  const std::size_t bar = reply.find('|');
  return bar == std::string_view::npos ? std::string_view() : reply.substr(bar + 1);
}

// The number of code points of valid UTF-8 without control characters; none otherwise.
std::optional<std::size_t> plainTextLength(std::string_view text) {
  std::size_t count = 0;
  // i moves by whole characters while count goes up by one, so the widths checked later are in
  // characters, not bytes.
  for (std::size_t i = 0; i < text.size(); ++count) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x20 || lead == 0x7F) return std::nullopt;
    std::size_t length = 1;
    char32_t cp = lead;
    // Leads start at 0xC2 because 0xC0 and 0xC1 could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, cp = lead & 0x07;
    } else if (lead >= 0x80) {
      return std::nullopt;  // a continuation byte, an overlong lead or no lead at all
    }
    // Must come before the loop below, which reads the following bytes without a range check.
    if (i + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
      cp = (cp << 6) | (next & 0x3F);
    }
    // Two-byte forms need no overlong test, as the lead range already excludes them. The upper
    // limit still matters for lead 0xF4, which can reach past 0x10FFFF.
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    if (cp >= 0x80 && cp < 0xA0) return std::nullopt;  // C1 control characters
    i += length;
  }
  return count;
}

bool fitsWidth(std::string_view text, std::size_t width) {
  const std::optional<std::size_t> length = plainTextLength(text);
  return length && *length <= width;
}

std::optional<PartnerEntry> parseRecord(std::string_view record) {
  const std::vector<std::string_view> fields = splitTerminated(record, '&');
  // Fields after the fourth are ignored.
  if (fields.size() < 4) return std::nullopt;
  const std::string_view name = fields[0], appKey = fields[1], icon = fields[2], description = fields[3];
  if (name.empty() || appKey.empty()) return std::nullopt;
  if (!fitsWidth(name, kNameWidth) || !fitsWidth(appKey, kAppKeyWidth) ||
      !fitsWidth(description, kDescriptionWidth) || !fitsWidth(icon, kIconNameWidth))
    return std::nullopt;
  // An icon name that fails the file-name rule only empties the icon; the partner is kept.
  // Over-wide or malformed text in a field drops the whole record above.
  return PartnerEntry{std::string(name), std::string(appKey), safeIconFileName(icon),
                      std::string(description)};
}

// A whole field of decimal digits that fits in a long long; none otherwise.
std::optional<long long> parseDecimal(std::string_view text) {
  // A line end after the number is tolerated (some servers end every reply with one).
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const int digit = c - '0';
    // Tested before multiplying, so value never overflows. At 922337203685477580 a further 7 gives
    // exactly the largest long long, while an 8 is refused.
    if (value > (std::numeric_limits<long long>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::string_view firstField(std::string_view reply) {
  const std::vector<std::string_view> fields = splitTerminated(afterStatus(reply), '|');
  return fields.empty() ? std::string_view() : fields.front();
}

}  // namespace

std::string_view replyStatus(std::string_view reply) {
  // Without a '|', find gives npos and the whole reply is the status, so a bare "1" is a success
  // with no data.
  return reply.substr(0, reply.find('|'));
}

bool isSuccessReply(std::string_view reply) {
  return replyStatus(reply) == "1";
}

std::optional<std::vector<PartnerEntry>> parseListReply(std::string_view reply) {
  if (reply.size() > kListReplyLimit) return std::nullopt;
  std::vector<PartnerEntry> entries;
  // A refusal by the service is an empty list; none is returned only for an oversized reply.
  // Swapline turns the first into Completed and the second into Failed.
  if (!isSuccessReply(reply)) return entries;
  for (std::string_view record : splitTerminated(afterStatus(reply), '|')) {
    // The limit counts accepted entries, so malformed records don't use up places.
    if (entries.size() >= kMaxPartners) break;
    if (std::optional<PartnerEntry> entry = parseRecord(record)) entries.push_back(std::move(*entry));
  }
  return entries;
}

std::optional<std::string> parseClickReply(std::string_view reply) {
  if (reply.size() > kShortReplyLimit || !isSuccessReply(reply)) return std::nullopt;
  const std::string_view link = firstField(reply);
  // An absent link is empty and fails isWebLink, so a bare "1" gives none here.
  if (!isWebLink(link) || link.size() > kClickLinkWidth) return std::nullopt;
  return std::string(link);
}

long long parseRewardUnits(std::string_view reply) {
  if (reply.size() > kShortReplyLimit || !isSuccessReply(reply)) return 0;
  const std::optional<long long> count = parseDecimal(firstField(reply));
  // Whole units only: the remainder of the division is dropped, and a count below the divisor
  // gives 0.
  return count ? *count / kRewardDivisor : 0;
}

long long rewardGold(long long units, long long cap) {
  if (units <= 0 || cap <= 0) return 0;
  // Comparing with the quotient avoids overflow in the product. At 500 gold a unit and a cap of
  // 2147483647, 4294967 units pay 2147483500 and one more unit pays the cap.
  return units > cap / kGoldPerUnit ? cap : units * kGoldPerUnit;
}

bool isWebLink(std::string_view link) {
  for (unsigned char c : link) {
    // Spaces and control characters are refused anywhere in the link, not just at its ends.
    if (c <= 0x20 || c == 0x7F) return false;
  }
  auto startsWithScheme = [&](std::string_view scheme) {
    if (link.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
      const char c = link[i];
      const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
      if (lower != scheme[i]) return false;
    }
    return true;
  };
  return startsWithScheme("http://") || startsWithScheme("https://");
}

}  // namespace swapline
