// The shop end to end, as headless game processes over one data folder that open the shop at once
// (screens_shop_runner): a time item bought by script and sold back in the item box, each result
// found again at the next start; buying with too little gold or with every slot full shows its
// message and changes nothing; and a purchase killed at every write of the store (strace fault
// injection) never leaves the gold taken without the item nor the item without the gold.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/store/settings_store.h"
#include "screens_fixture.h"
#include "support/platform_test_support.h"

namespace {

namespace fs = std::filesystem;

// Design points of a 720 x 1280 shop.
constexpr const char* kTapFirstCard = "tap 184 970";   // "Add a time of 3 minutes", 50 gold
constexpr const char* kTapFourthCard = "tap 536 798";  // "Complete 10 random squares", 700 gold
constexpr const char* kTapBuy = "tap 582 178";
constexpr const char* kTapFirstSlot = "tap 118 177";
constexpr const char* kTapYes = "tap 526 571";
constexpr const char* kTapOk = "tap 360 571";
constexpr const char* kPastTheBounce = "wait 0.6";

struct Wallet {
  int gold = 0;
  std::vector<int> slots;  // four ids
};

class ShopE2ETest : public ::testing::Test {
 protected:
  void SetUp() override { screenstest::writeScreenAssets(assets_.path()); }

  // The store of `dir` as a previous run left it: the gold, four slots, the first-start gift given.
  static void writeWallet(const std::string& dir, int gold, const std::vector<int>& slots) {
    fw::SettingsStore* store = fw::SettingsStore::getInstance();
    ASSERT_TRUE(store->open(dir));
    store->setInt("_gg", gold);
    for (int slot = 0; slot < 4; ++slot) store->setInt("_set_item" + std::to_string(slot), slots[slot]);
    store->setBool("_set_giveDefault", true);
    store->setInt("_set_buyCount", 1);
    ASSERT_TRUE(store->flush());
    store->close();
  }

  static Wallet readWallet(const std::string& dir) {
    fw::SettingsStore* store = fw::SettingsStore::getInstance();
    Wallet wallet;
    if (!store->open(dir)) return wallet;
    wallet.gold = store->getInt("_gg", -999);
    for (int slot = 0; slot < 4; ++slot)
      wallet.slots.push_back(store->getInt("_set_item" + std::to_string(slot), -1));
    store->close();
    return wallet;
  }

  std::vector<std::string> shopCommand(const std::string& dataDir) const {
    return {SCREENS_SHOP_RUNNER,     "--data-dir", dataDir, "--assets",
            assets_.path(),          "--lang",     "en",    "--script",
            work_.file("script.txt")};
  }

  int runShop(const std::vector<std::string>& lines) {
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    fwtest::writeFile(work_.file("script.txt"), script);
    return fwtest::runProcess(shopCommand(data_.path()));
  }

  std::string output(const std::string& name) const { return fwtest::readFile(work_.file(name)); }
  std::string outputPath(const std::string& name) const { return work_.file(name); }
  static bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }

  fwtest::TempDir data_, assets_, work_;
};

TEST_F(ShopE2ETest, BoughtTimeItemIsSoldBackAndBothSurviveARestart) {
  writeWallet(data_.path(), 120, {-1, -1, -1, -1});
  ASSERT_EQ(runShop({"wait 0.3", kTapFirstCard, kTapBuy, kPastTheBounce, kTapYes, "wait 0.3",
                     "tree " + outputPath("bought.json")}),
            0);
  EXPECT_TRUE(has(output("bought.json"), "\"text\": \"70\""));
  Wallet bought = readWallet(data_.path());
  EXPECT_EQ(bought.gold, 70);
  EXPECT_EQ(bought.slots, (std::vector<int>{0, -1, -1, -1}));

  ASSERT_EQ(runShop({"wait 0.3", "tree " + outputPath("restarted.json"), kTapFirstSlot, kTapFirstSlot,
                     kPastTheBounce, "tree " + outputPath("question.json"), kTapYes, "wait 0.3",
                     "tree " + outputPath("sold.json")}),
            0);
  EXPECT_TRUE(has(output("restarted.json"), "\"text\": \"70\""));
  EXPECT_TRUE(has(output("question.json"), "'Add a time of 3 minutes' This item would sell for 30G?"));
  EXPECT_TRUE(has(output("sold.json"), "\"text\": \"100\""));
  Wallet sold = readWallet(data_.path());
  EXPECT_EQ(sold.gold, 100);
  EXPECT_EQ(sold.slots, (std::vector<int>{-1, -1, -1, -1}));

  ASSERT_EQ(runShop({"wait 0.3", "tree " + outputPath("again.json")}), 0);
  EXPECT_TRUE(has(output("again.json"), "\"text\": \"100\""));
}

TEST_F(ShopE2ETest, RefusedPurchasesShowTheirMessageAndChangeNothing) {
  struct Case {
    int gold;
    std::vector<int> slots;
    const char* card;
    const char* message;
  };
  const Case cases[] = {
      {650, {-1, -1, -1, -1}, kTapFourthCard, "Not enough gold! There’re other stages to earn your gold."},
      {5000, {1, 3, 8, 2}, kTapFirstCard, "There is no space in this or more items slot!"},
  };
  for (const Case& c : cases) {
    writeWallet(data_.path(), c.gold, c.slots);
    ASSERT_EQ(runShop({"wait 0.3", c.card, kTapBuy, kPastTheBounce, kTapYes, kPastTheBounce,
                       "tree " + outputPath("refused.json"), kTapOk, "wait 0.3",
                       "tree " + outputPath("closed.json")}),
              0);
    EXPECT_TRUE(has(output("refused.json"), c.message)) << c.message;
    EXPECT_TRUE(has(output("refused.json"), "\"MessagePopupBox\""));
    EXPECT_FALSE(has(output("closed.json"), "\"MessagePopupBox\""));
    EXPECT_FALSE(has(output("closed.json"), "\"CoverLayer\""));
    const Wallet after = readWallet(data_.path());
    EXPECT_EQ(after.gold, c.gold) << c.message;
    EXPECT_EQ(after.slots, c.slots) << c.message;
  }
}

// Kills the purchase just before its n-th write of the store's file (pwrite64 is how SQLite
// writes), for every n until a run gets through, and reads the store back after each kill.
TEST_F(ShopE2ETest, APurchaseKilledAtAnyWriteIsAllOrNothing) {
  if (fwtest::runProcess({"strace", "-V"}) != 0) GTEST_SKIP() << "strace is not installed (scripts/deps)";
  const std::string baseline = work_.file("baseline");
  fs::create_directories(baseline);
  writeWallet(baseline, 120, {-1, -1, -1, -1});
  fwtest::writeFile(work_.file("script.txt"), std::string("wait 0.2\n") + kTapFirstCard + "\n" + kTapBuy +
                                                  "\n" + kPastTheBounce + "\n" + kTapYes + "\nwait 0.2\n");
  int before = 0, after = 0, completed = 0;
  for (int n = 1; n <= 200 && completed == 0; ++n) {
    const std::string dir = work_.file("run" + std::to_string(n));
    fs::copy(baseline, dir, fs::copy_options::recursive);
    std::vector<std::string> command = {"strace",
                                        "-f",
                                        "-qq",
                                        "-o",
                                        "/dev/null",
                                        "-e",
                                        "trace=pwrite64",
                                        "-e",
                                        "inject=pwrite64:signal=KILL:when=" + std::to_string(n)};
    for (const std::string& arg : shopCommand(dir)) command.push_back(arg);
    const int status = fwtest::runProcess(command);
    if (status == 0) ++completed;
    const Wallet wallet = readWallet(dir);
    const bool untouched = wallet.gold == 120 && wallet.slots == std::vector<int>{-1, -1, -1, -1};
    const bool bought = wallet.gold == 70 && wallet.slots == std::vector<int>{0, -1, -1, -1};
    EXPECT_TRUE(untouched || bought) << "killed before write " << n << ": gold " << wallet.gold << ", slot 0 "
                                     << (wallet.slots.empty() ? -2 : wallet.slots[0]);
    if (status != 0) (untouched ? before : after) += 1;
    fs::remove_all(dir);
  }
  EXPECT_EQ(completed, 1);
  // Kills fell both before the purchase reached the file and after it had.
  EXPECT_GT(before, 0);
  EXPECT_GT(after, 0);
  RecordProperty("kill_points", before + after);
}

}  // namespace
