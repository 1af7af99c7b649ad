// The cross-promotion box against the local HTTPS service: the partners with their icons (from a
// download, then from the icon folder), a tap that opens the returned link, the reward check that
// refreshes the list, and everything that must not go wrong: an unreachable or silent service,
// empty and hostile lists, path-like icon names, huge or fake icons, icon replies after the box
// closed or rebuilt its list, taps during a refresh and touches that scroll.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/render/label.h"
#include "framework/runtime/director.h"
#include "framework/runtime/file_utils.h"
#include "records/user_data.h"
#include "swapline_fixture.h"
#include "ui/swapline_icon_fetch.h"

namespace {

namespace fs = std::filesystem;
using swaplinetest::kPartners;
using swaplinetest::SwaplineBoxTest;

constexpr const char* kUnreachable = "Cannot reach the partner games service.\nPlease try again later.";

fw::Node* closeButton(SwaplineBox* box) {
  return box->getMenuItems().at(SwaplineBox::kClose).get();
}

std::string labelTexts(const fw::Node* node) {
  std::string out;
  if (auto* label = dynamic_cast<const fw::Label*>(node)) out += label->getString() + "\n";
  for (const fw::Node* child : node->getChildren()) out += labelTexts(child);
  return out;
}

// A list of n partners named P0, P1, ... with the first partner's icon.
std::string listOf(int n) {
  std::string reply = "1|";
  for (int i = 0; i < n; ++i)
    reply += "P" + std::to_string(i) + "&qa1partner0&tile_garden.png&Partner game&|";
  return reply;
}

TEST_F(SwaplineBoxTest, ListsThePartnersWithTheirIconsThenFromTheFolder) {
  SwaplineBox* box = openBox();
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->getItems().size(), 3u);
  EXPECT_EQ(box->getStatusText(), "");
  ASSERT_TRUE(iconsArrived(box, 3));
  for (int i = 0; i < 3; ++i) {
    const std::string texts = labelTexts(box->getItems()[i].get());
    EXPECT_NE(texts.find(kPartners[i].name), std::string::npos) << texts;
    EXPECT_NE(texts.find("500"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(box->getIconFolder() + "/" + kPartners[i].icon)) << kPartners[i].icon;
    EXPECT_EQ(requestsTo(std::string("/Icon/") + kPartners[i].icon), 1);
    const fw::Node* icon = box->getItems()[i]->getChildByTag(SwaplineBox::kIconTag);
    EXPECT_FLOAT_EQ(icon->getContentSize().height * icon->getScaleY(), 104);
  }
  // The folder is the player's own.
  EXPECT_EQ(fs::status(box->getIconFolder()).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(box->getIconFolder(), fw::FileUtils::getInstance()->getWritablePath() + "swapline_icon");
  // Items from the top down, the first at the top of the view.
  EXPECT_GT(box->getItems()[0]->getPosition().y, box->getItems()[1]->getPosition().y);
  box->hide();

  // A second visit shows the saved icons at once, without downloading them again.
  SwaplineBox* again = openBox();
  EXPECT_EQ(iconCount(again), 3);
  EXPECT_EQ(requestsTo("/Icon/tile_garden.png"), 1);
}

TEST_F(SwaplineBoxTest, ATapOpensTheReturnedLinkAndARewardRefreshesTheList) {
  SwaplineBox* box = openBox();
  ASSERT_EQ(box->getItems().size(), 3u);
  const int goldBefore = UserData::getInstance()->getGold();
  tapNode(box->getItems()[1].get());
  ASSERT_TRUE(stepUntil([box] { return box->getState() == SwaplineBox::kWaitingForReward; }));
  EXPECT_EQ(application_.openedURLs().back(), "https://store.example/app/qb2partner0");
  EXPECT_TRUE(audioLogHas("effect.play sounds/FX/Button_01.mp3"));

  // Until the reward check comes back the box waits.
  step(30);
  EXPECT_EQ(box->getState(), SwaplineBox::kWaitingForReward);
  const int lists = requestsTo("/Client//GetList.aspx");
  Swapline::getInstance()->RewardCheck();
  ASSERT_TRUE(
      stepUntil([&] { return requestsTo("/Client//GetList.aspx") == lists + 1 && box->getState() == 0; }));
  EXPECT_EQ(UserData::getInstance()->getGold(), goldBefore + 500);
  EXPECT_EQ(box->getItems().size(), 3u);

  // A check with nothing earned ends the wait without a refresh.
  tapNode(box->getItems()[0].get());
  ASSERT_TRUE(stepUntil([box] { return box->getState() == SwaplineBox::kWaitingForReward; }));
  server_->modes({{"RewardCheck.aspx", "1|0"}});
  Swapline::getInstance()->RewardCheck();
  ASSERT_TRUE(stepUntil([box] { return box->getState() == SwaplineBox::kIdle; }));
  EXPECT_EQ(requestsTo("/Client//GetList.aspx"), lists + 1);
  EXPECT_EQ(UserData::getInstance()->getGold(), goldBefore + 500);
}

TEST_F(SwaplineBoxTest, ATapReplyWithAnotherStatusOrNoWebLinkOpensNothing) {
  SwaplineBox* box = openBox();
  for (const char* mode : {"0|https://store.example/app/x|", "1|javascript:alert(1)|", "1||"}) {
    server_->modes({{"Click.aspx", mode}});
    const std::size_t opened = application_.openedURLs().size();
    tapNode(box->getItems()[0].get());
    ASSERT_TRUE(stepUntil([&] { return requestsTo("/Client//Click.aspx") > 0 && box->getState() == 0; }))
        << mode;
    EXPECT_EQ(application_.openedURLs().size(), opened) << mode;
  }
}

TEST_F(SwaplineBoxTest, AnUnreachableServiceIsSaidAndTheBoxStillCloses) {
  for (const char* mode : {"@status:503", "@huge:9000", "@silent"}) {
    server_->modes({{"GetList.aspx", mode}});
    SwaplineBox* box = SwaplineBox::create();
    box->show(screen());
    EXPECT_EQ(box->getStatusText(), "Loading the partner games...");
    ASSERT_TRUE(stepUntil([box] { return box->getState() == SwaplineBox::kIdle; })) << mode;
    EXPECT_EQ(box->getStatusText(), kUnreachable) << mode;
    EXPECT_TRUE(box->getItems().empty());
    wait(0.6f);
    fw::RefPtr<SwaplineBox> kept(box);  // so the test can look at it once it is closed
    tapNode(closeButton(box));
    EXPECT_EQ(box->getParent(), nullptr) << mode;
  }
  // A tap whose request fails says so too.
  server_->modes({{"Click.aspx", "@status:500"}});
  SwaplineBox* box = openBox();
  tapNode(box->getItems()[0].get());
  ASSERT_TRUE(stepUntil([box] { return box->getState() == SwaplineBox::kIdle; }));
  EXPECT_EQ(box->getStatusText(), kUnreachable);
}

TEST_F(SwaplineBoxTest, AnEmptyListSaysSoAndCloses) {
  for (const char* mode : {"1|", "0|Tile Garden&qa1partner0&t.png&x&|", "1|Broken&qa|"}) {
    server_->modes({{"GetList.aspx", mode}});
    SwaplineBox* box = openBox();
    EXPECT_TRUE(box->getItems().empty()) << mode;
    EXPECT_EQ(box->getStatusText(), "There are no partner games at the moment.");
    wait(0.6f);
    fw::RefPtr<SwaplineBox> kept(box);
    tapNode(closeButton(box));
    EXPECT_EQ(box->getParent(), nullptr);
  }
}

TEST_F(SwaplineBoxTest, HostileIconsNeverLeaveTheFolderAndAreNotShown) {
  // A path-like name is reduced to its last part: the picture the service serves under that
  // name lands in the icon folder, never over the settings store beside it.
  server_->putIcon("settings.db", fwtest::readFile(assetDir_ + "/images/btn_bg.png"));
  server_->modes({{"GetList.aspx", "1|A&qa1partner0&/../settings.db&x&|B&qb2partner0&..&x&|"}});
  SwaplineBox* box = openBox();
  ASSERT_EQ(box->getItems().size(), 2u);
  ASSERT_TRUE(iconsArrived(box, 1));
  settleNetwork();
  EXPECT_EQ(requestsTo("/Icon/settings.db"), 1);
  EXPECT_EQ(requestsTo("/Icon/.."), 0);
  const std::string writable = fw::FileUtils::getInstance()->getWritablePath();
  EXPECT_TRUE(fs::is_regular_file(box->getIconFolder() + "/settings.db"));
  EXPECT_FALSE(fs::exists(writable + "swapline_iconsettings.db"));
  EXPECT_EQ(fwtest::readFile(writable + "settings.db").substr(0, 15), "SQLite format 3");
  EXPECT_EQ(iconCount(box), 1);
  box->hide();

  // An icon over the size cap, one that is not a picture, and one announcing a huge picture.
  std::string giant("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x13\x88\0\0\x13\x88\x08\x06\0\0\0", 29);
  giant += std::string(64, '\0');
  server_->putIcon("giant.png", giant);
  server_->putIcon("text.png", "<html>not a picture</html>");
  server_->putIcon("big.png", std::string(300 * 1024, 'x'));
  server_->modes(
      {{"GetList.aspx", "1|G&qa1partner0&giant.png&x&|T&qb2partner0&text.png&x&|B&qc3partner0&big.png&x&|"}});
  box = openBox();
  settleNetwork();
  step(2);
  EXPECT_EQ(iconCount(box), 0);
  for (const char* name : {"giant.png", "text.png", "big.png"}) {
    EXPECT_EQ(requestsTo(std::string("/Icon/") + name), 1) << name;
    EXPECT_FALSE(fs::exists(box->getIconFolder() + "/" + name)) << name;
  }
  for (const auto& entry : fs::directory_iterator(box->getIconFolder()))
    EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos) << entry.path();
}

// An icon refused as too large (its bytes or its picture) is asked for once a session, however
// often the box opens; one that failed for another reason is asked for again.
TEST_F(SwaplineBoxTest, AnIconRefusedAsTooLargeIsNotFetchedAgainThisSession) {
  std::string wide("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\x01\0\0\0\x10\x08\x06\0\0\0", 29);
  wide += std::string(64, '\0');  // announces 257 x 16, one pixel over the side limit
  server_->putIcon("wide-once.png", wide);
  server_->putIcon("heavy-once.png", std::string(ui::kIconDownloadLimit + 1, 'x'));
  server_->putIcon("broken-again.png", "<html>not a picture</html>");
  server_->modes({{"GetList.aspx",
                   "1|W&qa1partner0&wide-once.png&x&|H&qb2partner0&heavy-once.png&x&|"
                   "B&qc3partner0&broken-again.png&x&|"}});
  for (int visit = 1; visit <= 3; ++visit) {
    SwaplineBox* box = openBox();
    ASSERT_NE(box, nullptr);
    settleNetwork();
    EXPECT_EQ(iconCount(box), 0);
    box->hide();
    step(2);
    EXPECT_EQ(requestsTo("/Icon/wide-once.png"), 1) << "visit " << visit;
    EXPECT_EQ(requestsTo("/Icon/heavy-once.png"), 1) << "visit " << visit;
    EXPECT_EQ(requestsTo("/Icon/broken-again.png"), visit);
  }
}

TEST_F(SwaplineBoxTest, IconRepliesAfterTheBoxClosedOrRebuiltItsListTouchNothing) {
  server_->modes({{"Icon", "@slow:0.5"}});
  SwaplineBox* closed = openBox();
  ASSERT_EQ(closed->getItems().size(), 3u);
  closed->hide();
  step(2);  // the box is freed while its icons are on their way
  settleNetwork();

  fs::remove_all(fw::FileUtils::getInstance()->getWritablePath() + "swapline_icon");
  SwaplineBox* box = openBox();
  const std::vector<fw::RefPtr<fw::Node>> oldItems = box->getItems();
  tapNode(oldItems[0].get());
  ASSERT_TRUE(stepUntil([box] { return box->getState() == SwaplineBox::kWaitingForReward; }));
  Swapline::getInstance()->RewardCheck();
  ASSERT_TRUE(stepUntil([&] { return box->getState() == 0 && box->getItems()[0] != oldItems[0]; }));
  settleNetwork();
  step(2);
  for (const auto& item : oldItems) EXPECT_EQ(item->getChildByTag(SwaplineBox::kIconTag), nullptr);
  EXPECT_EQ(iconCount(box), 3);
}

TEST_F(SwaplineBoxTest, ATapDuringARefreshAsksForNothing) {
  SwaplineBox* box = openBox();
  const std::vector<fw::RefPtr<fw::Node>> items = box->getItems();
  tapNode(items[2].get());
  ASSERT_TRUE(stepUntil([box] { return box->getState() == SwaplineBox::kWaitingForReward; }));
  server_->modes({{"GetList.aspx", "@slow:1"}});
  Swapline::getInstance()->RewardCheck();
  ASSERT_TRUE(stepUntil([box] { return box->getState() == SwaplineBox::kWaitingForList; }));
  const int taps = requestsTo("/Client//Click.aspx");
  tapNode(items[2].get());
  tapNode(items[0].get());
  ASSERT_TRUE(stepUntil([box] { return box->getState() == SwaplineBox::kIdle; }));
  EXPECT_EQ(requestsTo("/Client//Click.aspx"), taps);
}

TEST_F(SwaplineBoxTest, ATouchThatScrollsByAThirdOfAnItemOpensNothing) {
  server_->modes({{"GetList.aspx", listOf(12)}});
  SwaplineBox* box = openBox();
  ASSERT_EQ(box->getItems().size(), 12u);
  wait(0.6f);
  const fw::Vec2 start = worldCentre(box->getItems()[2].get());
  drag({start, start + fw::Vec2(0, 12), start + fw::Vec2(0, 30), start + fw::Vec2(0, 43)});
  EXPECT_EQ(box->getState(), SwaplineBox::kIdle);
  step(30);
  EXPECT_EQ(requestsTo("/Client//Click.aspx"), 0);
  // A still tap on the same list does open.
  tapNode(box->getItems()[3].get());
  EXPECT_EQ(box->getState(), SwaplineBox::kWaitingForTap);
}

}  // namespace
