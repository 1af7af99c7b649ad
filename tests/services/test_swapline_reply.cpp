// The cross-promotion reply grammar: the list, tap and reward replies of the service, the
// examples it is known to send, and hostile replies (over-long, other statuses, malformed
// records, path-like icon names, fields past their widths, numbers that overflow).
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "services/swapline_reply.h"

using namespace swapline;

namespace {

// Reduces the entries to their names so that one comparison checks which records were kept and in
// what order.
std::vector<std::string> names(const std::vector<PartnerEntry>& entries) {
  std::vector<std::string> out;
  for (const PartnerEntry& e : entries) out.push_back(e.name);
  return out;
}

// Counts pieces, not bytes: 127 Hangul syllables are 381 bytes of UTF-8.
std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Builds one record in the service's form, with an ampersand after the fourth field as well and a
// bar to end the record. The defaults are valid, so a case can spoil just one field.
std::string record(const std::string& name, const std::string& key, const std::string& icon = "i.png",
                   const std::string& description = "d") {
  return name + "&" + key + "&" + icon + "&" + description + "&|";
}

TEST(SwaplineListReply, TwoPartnersFromTheKnownExample) {
  const auto entries = parseListReply("1|Alpha&qa&a.png&Fun game&|Beta&qb&b.png&More fun&|");
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[0].name, "Alpha");
  EXPECT_EQ((*entries)[0].appKey, "qa");
  EXPECT_EQ((*entries)[0].iconFile, "a.png");
  EXPECT_EQ((*entries)[0].description, "Fun game");
  EXPECT_EQ((*entries)[1].name, "Beta");
  EXPECT_EQ((*entries)[1].appKey, "qb");
  EXPECT_EQ((*entries)[1].description, "More fun");
}

TEST(SwaplineListReply, RecordsKeptOrDropped) {
  struct Case {
    const char* what;
    std::string reply;
    std::vector<std::string> names;
  };
  // One character over the longest name that is kept.
  const std::string longName(128, 'n');
  // The width cases come in pairs around each edge: names of 127 stay and 128 go, descriptions of
  // 259 stay and 260 go. Name width is counted in characters, since 127 Hangul syllables pass
  // although they take 381 bytes. A bad record is dropped alone and its neighbours stay.
  const Case cases[] = {
      {"status 0", "0|Alpha&qa&a.png&Fun&|", {}},
      {"status 10", "10|Alpha&qa&a.png&Fun&|", {}},
      {"no bar", "1", {}},
      {"empty", "", {}},
      {"no records", "1|", {}},
      {"three fields", "1|Alpha&qa&a.png&|" + record("Beta", "qb"), {"Beta"}},
      {"empty name", "1|&qa&a.png&x&|" + record("Beta", "qb"), {"Beta"}},
      {"empty app key", "1|Alpha&&a.png&x&|", {}},
      {"fifth field ignored", "1|Alpha&qa&a.png&Fun&extra&|", {"Alpha"}},
      {"last record unterminated", "1|" + record("Alpha", "qa") + "Beta&qb&b.png&More", {"Alpha", "Beta"}},
      {"description without its &", "1|Alpha&qa&a.png&Fun|", {"Alpha"}},
      {"name of 127 kept", "1|" + record(std::string(127, 'n'), "qa"), {std::string(127, 'n')}},
      {"name of 128 dropped", "1|" + record(longName, "qa") + record("Beta", "qb"), {"Beta"}},
      {"127 Hangul kept", "1|" + record(repeat("퀼", 127), "qa"), {repeat("퀼", 127)}},
      {"128 Hangul dropped", "1|" + record(repeat("퀼", 128), "qa"), {}},
      {"app key of 64 dropped", "1|" + record("Alpha", std::string(64, 'k')), {}},
      {"description of 260 dropped", "1|" + record("Alpha", "qa", "a.png", std::string(260, 'd')), {}},
      {"description of 259 kept", "1|" + record("Alpha", "qa", "a.png", std::string(259, 'd')), {"Alpha"}},
      {"control character", "1|Al\x01pha&qa&a.png&x&|" + record("Beta", "qb"), {"Beta"}},
      {"line break in a name", "1|Al\npha&qa&a.png&x&|", {}},
      {"invalid UTF-8",
       "1|Al\xff"
       "pha&qa&a.png&x&|" +
           record("Beta", "qb"),
       {"Beta"}},
      {"cut UTF-8", "1|Al\xed\x95&qa&a.png&x&|", {}},
      {"overlong UTF-8", "1|\xc0\xaf&qa&a.png&x&|", {}},
      {"surrogate", "1|\xed\xa0\x80&qa&a.png&x&|", {}},
      {"empty records skipped", "1|||" + record("Alpha", "qa"), {"Alpha"}},
  };
  for (const Case& c : cases) {
    const auto entries = parseListReply(c.reply);
    // Even an empty reply or a status other than 1 has to give a list, if an empty one; a missing
    // result is reserved here for replies over the size limit.
    ASSERT_TRUE(entries) << c.what;
    EXPECT_EQ(names(*entries), c.names) << c.what;
  }
}

TEST(SwaplineListReply, IconNamesAreReducedAndUnusableOnesLeaveNoIcon) {
  const auto entries =
      parseListReply("1|" + record("A", "qa", "/../x.db") + record("B", "qb", "..") + record("C", "qc", "") +
                     record("D", "qd", "dir/sub/ok.png") + record("E", "qe", "a b.png"));
  ASSERT_TRUE(entries);
  // An unusable icon name costs the entry its icon, not its place in the list: all five records
  // stay.
  ASSERT_EQ(entries->size(), 5u);
  EXPECT_EQ((*entries)[0].iconFile, "x.db");
  EXPECT_EQ((*entries)[1].iconFile, "");
  EXPECT_EQ((*entries)[2].iconFile, "");
  EXPECT_EQ((*entries)[3].iconFile, "ok.png");
  EXPECT_EQ((*entries)[4].iconFile, "");
}

TEST(SwaplineListReply, OverTheLimitIsRefusedAndTheListIsCapped) {
  // Each record adds 18 bytes, so the loop stops at the first size above the limit and the reply
  // is refused for its length alone.
  std::string reply = "1|";
  while (reply.size() <= kListReplyLimit) reply += record("Alpha", "qa");
  EXPECT_FALSE(parseListReply(reply));
  // Exactly at the limit is still accepted, even if the cut falls in the middle of the last
  // record.
  reply.resize(kListReplyLimit);
  EXPECT_TRUE(parseListReply(reply));

  std::string many = "1|";
  for (int i = 0; i < 80; ++i) many += record("P" + std::to_string(i), "k" + std::to_string(i));
  // The 80 records take 1342 bytes with the status. Checking that this fits shows that the partner
  // cap, and not the size limit, shortens the list.
  ASSERT_LE(many.size(), kListReplyLimit);
  const auto entries = parseListReply(many);
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), kMaxPartners);
  // The first records are the ones kept, so the last entry carries the index just below the cap.
  EXPECT_EQ(entries->back().name, "P" + std::to_string(kMaxPartners - 1));
}

TEST(SwaplineClickReply, OnlyAWebLinkFromASuccessfulReplyIsOpened) {
  struct Case {
    std::string reply;
    const char* link;  // null: nothing to open
  };
  // 258 characters long: 18 for the address and 240 for the filler. Whether it may be opened
  // follows kClickLinkWidth; with 20 more characters, 278 in all, it must be refused. The cases
  // keep a pointer into this string, so it has to outlive them.
  const std::string longLink = "https://s.example/" + std::string(240, 'x');
  // A link may end at a bar or at the end of the reply, but a trailing line break then counts as
  // part of it and spoils it. The scheme is matched without regard to case and the link is
  // returned unchanged.
  const Case cases[] = {
      {"1|https://store.example/app/qa|", "https://store.example/app/qa"},
      {"1|http://store.example/qa|extra|", "http://store.example/qa"},
      {"1|HTTPS://Store.example/qa", "HTTPS://Store.example/qa"},
      {"1|https://store.example/qa\r\n", nullptr},
      {"0|https://store.example/qa|", nullptr},
      {"2|https://store.example/qa|", nullptr},
      {"1||", nullptr},
      {"1|", nullptr},
      {"1", nullptr},
      {"1|javascript:alert(1)|", nullptr},
      {"1|file:///etc/passwd|", nullptr},
      {"1|market://details?id=x|", nullptr},
      {"1|https://|", nullptr},
      {"1|https://a.example/x y|", nullptr},
      {"1|" + longLink + "|", longLink.size() <= kClickLinkWidth ? longLink.c_str() : nullptr},
      {"1|" + longLink + "yyyyyyyyyyyyyyyyyyyy|", nullptr},
  };
  for (const Case& c : cases) {
    const auto link = parseClickReply(c.reply);
    if (c.link) {
      ASSERT_TRUE(link) << c.reply;
      EXPECT_EQ(*link, c.link);
    } else {
      EXPECT_FALSE(link) << c.reply;
    }
  }
  // The link itself is fine; the reply is refused because its total length exceeds the short
  // limit.
  EXPECT_FALSE(parseClickReply("1|https://a.example/|" + std::string(kShortReplyLimit, 'x')));
}

TEST(SwaplineRewardReply, UnitsAreTheCountOverAHundredWithOverflowChecked) {
  struct Case {
    std::string reply;
    long long units;
  };
  // The division drops the remainder, so 250 gives 2. One trailing bar or newline is tolerated,
  // but a sign, a leading space, an exponent or trailing letters make the count 0. The largest
  // signed 64-bit value still divides normally, while one more overflows and gives 0 instead of
  // wrapping.
  const Case cases[] = {
      {"1|300", 3},
      {"1|99", 0},
      {"1|100|", 1},
      {"1|250\n", 2},
      {"1|0", 0},
      {"0|300", 0},
      {"4|300", 0},
      {"1|", 0},
      {"1|-300", 0},
      {"1|+300", 0},
      {"1|3e2", 0},
      {"1|300abc", 0},
      {"1| 300", 0},
      {"1|500000000", 5000000},
      {"1|9223372036854775807", 92233720368547758},
      {"1|9223372036854775808", 0},
      {"1|99999999999999999999999999", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(parseRewardUnits(c.reply), c.units) << c.reply;
  // The same count of 300 that pays 3 units above pays nothing once the reply is over the limit.
  EXPECT_EQ(parseRewardUnits("1|300" + std::string(kShortReplyLimit, '|')), 0);
}

TEST(SwaplineRewardReply, GoldIsFiveHundredPerUnitCappedAtTheWallet) {
  EXPECT_EQ(rewardGold(3, INT_MAX), 1500);
  EXPECT_EQ(rewardGold(0, INT_MAX), 0);
  EXPECT_EQ(rewardGold(-2, INT_MAX), 0);
  EXPECT_EQ(rewardGold(5000000, INT_MAX), INT_MAX);
  // Multiplied by 500 this would be about 4.6e19, beyond the 9.2e18 a long long holds, so the cap
  // cannot rely on comparing the finished product.
  EXPECT_EQ(rewardGold(92233720368547758LL, INT_MAX), INT_MAX);
  // 4 units are worth 2000, one more than this cap, so the cap is paid; the next line has a cap
  // that matches exactly.
  EXPECT_EQ(rewardGold(4, 1999), 1999);
  EXPECT_EQ(rewardGold(4, 2000), 2000);
}

}  // namespace
