// The shop end to end, as headless game processes over one data folder: from the home screen
// through the world or stage selection into the shop, a time item is bought by script and sold back
// in the item box, each result found again at the next start, and back leads to the screen the
// shop was opened from; buying with too little gold or with every slot full shows its message and
// changes nothing; and a purchase killed at every write of the store (strace fault injection, on a
// process that opens the shop at once, screens_shop_runner) never leaves the gold taken without
// the item nor the item without the gold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/store/settings_store.h"
#include "screens_fixture.h"
#include "support/platform_test_support.h"

namespace {

namespace fs = std::filesystem;

// Design points of a 720 x 1280 window.
constexpr const char* kWaitForHome = "wait 3.5";  // the start-up with no update server
constexpr const char* kTapStart = "tap 360 516";
constexpr const char* kTapFirstWorld = "tap 142 804";
constexpr const char* kAfterSlide = "wait 0.5";
constexpr const char* kTapShop = "tap 582 178";        // SHOP of the selection screens' item box
constexpr const char* kTapFirstCard = "tap 184 970";   // "Add a time of 3 minutes", 50 gold
constexpr const char* kTapFourthCard = "tap 536 798";  // "Complete 10 random squares", 700 gold
constexpr const char* kTapBuy = "tap 582 178";
constexpr const char* kTapFirstSlot = "tap 118 177";
constexpr const char* kTapYes = "tap 526 571";
constexpr const char* kTapOk = "tap 360 571";
constexpr const char* kTapBack = "tap 59 1221";
constexpr const char* kPastTheBounce = "wait 0.6";
constexpr const char* kSettle = "wait 0.3";

struct Wallet {
  int gold = 0;
  std::vector<int> slots;  // four ids
};

class ShopE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    screenstest::writeScreenAssets(assets_.path());
    fwtest::writeFile(assets_.file("quilt2.grd"), screenstest::catalogueBytes(2));
    fwtest::writeFile(work_.file("game.conf"), "update.base_url = https://127.0.0.1:" +
                                                        std::to_string(fwtest::closedPort()) + "\n");
  }

  // The store of `dir` as a previous run left it: the gold, four slots, the first-start gift given
  // and the tutorial question answered.
  static void writeWallet(const std::string& dir, int gold, const std::vector<int>& slots) {
    fw::SettingsStore* store = fw::SettingsStore::getInstance();
    ASSERT_TRUE(store->open(dir));
    store->setInt("_gg", gold);
    for (int slot = 0; slot < 4; ++slot) store->setInt("_set_item" + std::to_string(slot), slots[slot]);
    store->setBool("_set_giveDefault", true);
    store->setBool("_set_showFirstTutorialQuestion", false);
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

  void writeScript(const std::vector<std::string>& lines) {
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    fwtest::writeFile(work_.file("script.txt"), script);
  }

  // The whole game from its start, paced to the wall clock like the other end-to-end runs.
  int runGame(const std::vector<std::string>& lines) {
    writeScript(lines);
    return fwtest::runProcess({SCREENS_GAME_RUNNER, "--data-dir", data_.path(), "--assets", assets_.path(),
                               "--config", work_.file("game.conf"), "--lang", "en", "--script",
                               work_.file("script.txt"), "--realtime"});
  }

  // A process that opens the shop at once.
  std::vector<std::string> shopCommand(const std::string& dataDir) const {
    return {SCREENS_SHOP_RUNNER,     "--data-dir", dataDir, "--assets",
            assets_.path(),          "--lang",     "en",    "--script",
            work_.file("script.txt")};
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
  ASSERT_EQ(runGame({kWaitForHome, kTapStart, kAfterSlide, kTapShop, kSettle, kTapFirstCard, kTapBuy,
                     kPastTheBounce, kTapYes, kSettle, "tree " + outputPath("bought.json"), kTapBack, kSettle,
                     "tree " + outputPath("worlds.json")}),
            0);
  EXPECT_TRUE(has(output("bought.json"), "\"ShopScene\""));
  EXPECT_TRUE(has(output("bought.json"), "\"text\": \"70\""));
  EXPECT_TRUE(has(output("worlds.json"), "\"WorldScene\""));
  EXPECT_TRUE(has(output("worlds.json"), "\"text\": \"70\""));
  Wallet bought = readWallet(data_.path());
  EXPECT_EQ(bought.gold, 70);
  EXPECT_EQ(bought.slots, (std::vector<int>{0, -1, -1, -1}));

  // After a restart, through the stage selection: the item is still there and sells for 30.
  ASSERT_EQ(
      runGame({kWaitForHome, kTapStart, kAfterSlide, kTapFirstWorld, kAfterSlide, kTapShop, kSettle,
               "tree " + outputPath("restarted.json"), kTapFirstSlot, kTapFirstSlot, kPastTheBounce,
               "tree " + outputPath("question.json"), kTapYes, kSettle, "tree " + outputPath("sold.json"),
               kTapBack, kSettle, "tree " + outputPath("stages.json")}),
      0);
  EXPECT_TRUE(has(output("restarted.json"), "\"ShopScene\""));
  EXPECT_TRUE(has(output("restarted.json"), "\"text\": \"70\""));
  EXPECT_TRUE(has(output("question.json"), "'Add a time of 3 minutes'\\nThis item would sell for 30G?"));
  EXPECT_TRUE(has(output("sold.json"), "\"text\": \"100\""));
  EXPECT_TRUE(has(output("stages.json"), "\"StageScene\""));
  Wallet sold = readWallet(data_.path());
  EXPECT_EQ(sold.gold, 100);
  EXPECT_EQ(sold.slots, (std::vector<int>{-1, -1, -1, -1}));

  ASSERT_EQ(runGame({kWaitForHome, kTapStart, kAfterSlide, "tree " + outputPath("again.json")}), 0);
  EXPECT_TRUE(has(output("again.json"), "\"WorldScene\""));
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
    ASSERT_EQ(runGame({kWaitForHome, kTapStart, kAfterSlide, kTapShop, kSettle, c.card, kTapBuy,
                       kPastTheBounce, kTapYes, kPastTheBounce, "tree " + outputPath("refused.json"), kTapOk,
                       kSettle, "tree " + outputPath("closed.json")}),
              0);
    EXPECT_TRUE(has(output("refused.json"), c.message)) << c.message;
    EXPECT_TRUE(has(output("refused.json"), "\"MessagePopupBox\""));
    EXPECT_FALSE(has(output("closed.json"), "\"MessagePopupBox\""));
    EXPECT_FALSE(has(output("closed.json"), "\"CoverLayer\""));
    EXPECT_TRUE(has(output("closed.json"), "\"ShopScene\""));
    const Wallet after = readWallet(data_.path());
    EXPECT_EQ(after.gold, c.gold) << c.message;
    EXPECT_EQ(after.slots, c.slots) << c.message;
  }
}

// Kills the purchase just before its n-th write of the store's file (pwrite64 is how SQLite
// writes), for every n until a run gets through, and reads the store back after each kill.
TEST_F(ShopE2ETest, APurchaseKilledAtAnyWriteIsAllOrNothing) {
  if (fwtest::runProcess({"strace", "-V"}) != 0) GTEST_SKIP() << "strace is not installed (scripts/deps)";
  // LeakSanitizer cannot run under ptrace: a sanitized game process would fail at its exit.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  const std::string saved = sanitizer ? sanitizer : "";
  setenv("ASAN_OPTIONS", (saved.empty() ? std::string() : saved + ":").append("detect_leaks=0").c_str(), 1);
  const std::string baseline = work_.file("baseline");
  fs::create_directories(baseline);
  writeWallet(baseline, 120, {-1, -1, -1, -1});
  writeScript({"wait 0.2", kTapFirstCard, kTapBuy, kPastTheBounce, kTapYes, "wait 0.2"});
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
  if (sanitizer) {
    setenv("ASAN_OPTIONS", saved.c_str(), 1);
  } else {
    unsetenv("ASAN_OPTIONS");
  }
  EXPECT_EQ(completed, 1);
  // Kills fell both before the purchase reached the file and after it had.
  EXPECT_GT(before, 0);
  EXPECT_GT(after, 0);
  RecordProperty("kill_points", before + after);
}

}  // namespace
