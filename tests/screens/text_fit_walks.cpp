// The walks, in design points of a 720 x 1280 screen.
#include "text_fit_walks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace screenstest {
namespace {

using Lines = std::vector<std::string>;

// Buttons and places the walks touch.
constexpr const char* kNo = "tap 194 571";  // and the first-run question's NO
constexpr const char* kYes = "tap 526 571";
constexpr const char* kOk = "tap 360 571";
constexpr const char* kStart = "tap 360 516";
constexpr const char* kTutorial = "tap 360 358";
constexpr const char* kHomeSettings = "tap 663 1220";
constexpr const char* kHomeGameServices = "tap 547 1220";
constexpr const char* kAchievements = "tap 448 737";
constexpr const char* kAchievementsClose = "tap 360 165";
constexpr const char* kLeaderboards = "tap 448 655";
constexpr const char* kLeaderboardsClose = "tap 360 315";
constexpr const char* kBarBack = "tap 59 1221";
constexpr const char* kBarOption = "tap 661 1221";
constexpr const char* kWorldMode = "tap 83 1046";
constexpr const char* kBigWorldMode = "tap 657 1046";
constexpr const char* kFirstCard = "tap 142 804";
constexpr const char* kItemBoxButton = "tap 582 178";  // SHOP, BUY or SELL
constexpr const char* kFirstSlot = "tap 118 178";
constexpr const char* kFirstGoods = "tap 184 970";  // three minutes, 50 gold
constexpr const char* kDearGoods = "tap 536 798";   // ten random squares, 700 gold
constexpr const char* kFreeGold = "tap 360 316";
constexpr const char* kFirstStage = "tap 106 868";
constexpr const char* kPanelOk = "tap 360 160";  // the tutorial's GO and OK
constexpr const char* kResultNext = "tap 550 208";
constexpr const char* kPaintColour = "tap 359.5 358";  // the fourth colour of the paint box
constexpr const char* kPaintFinish = "tap 360 159.5";

std::string at(int row, int column) {
  return std::to_string(static_cast<int>(std::lround(124 + 118.4 * column + 58.2))) + " " +
         std::to_string(static_cast<int>(std::lround(1029 - 118.4 * row - 58.2)));
}

std::string tapCell(int row, int column) {
  return "tap " + at(row, column);
}

// Fills the first stage of the first world ("#.#.#", "#####", "#####", "##.##", "##.##").
Lines solveFirstStage() {
  Lines lines;
  const char* rows[] = {"#.#.#", "#####", "#####", "##.##", "##.##"};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      if (rows[r][c] == '#') lines.push_back(tapCell(r, c));
  lines.push_back("wait 4");
  return lines;
}

// From home to the first stage of the first world, past GO.
Lines homeToFirstStage() {
  return {kStart, "wait 1.5", kFirstCard, "wait 2", kFirstStage, "wait 0.6", kFirstStage, "wait 3.5"};
}

Lines concat(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

FitWalk firstStart() {
  FitWalk walk{"first start", {}, {}, "", false};
  walk.stops = {
      {"first-run question", {"wait 12"}, "QuestionPopupBox"},
      {"home", {kNo, "wait 1"}, "HomeScene"},
      {"quit question", {"key back", "wait 0.8"}, "QuestionPopupBox"},
      {"settings box", {kNo, "wait 0.8", kHomeSettings, "wait 0.8"}, "SettingBox"},
      {"game-services box", {"key back", "wait 0.8", kHomeGameServices, "wait 0.8"}, "GameCenterBox"},
      {"achievements view", {kAchievements, "wait 1"}, "AchievementsView"},
      {"leaderboards view", {kAchievementsClose, "wait 1", kLeaderboards, "wait 1"}, "LeaderboardsView"},
      {"tutorial",
       {kLeaderboardsClose, "wait 1", "key back", "wait 0.8", kTutorial, "wait 1.5"},
       "TutorialScene"},
      {"tutorial quit question", {"key back", "wait 0.8"}, "QuestionPopupBox"},
      {"world selection", {kYes, "wait 1.5", kStart, "wait 2"}, "WorldScene"},
      {"big worlds", {kBigWorldMode, "wait 0.8"}, "BIG"},
      {"big-world stage selection", {kFirstCard, "wait 2"}, "StageScene"},
      {"big-world stage box", {kFirstStage, "wait 0.6"}, "StageScene"},
      {"shop", {kBarBack, "wait 1.5", kItemBoxButton, "wait 1.5"}, "ShopScene"},
      {"shop buying question", {kFirstGoods, "wait 0.3", kItemBoxButton, "wait 1"}, "ShopPopupBox"},
      // Back from the shop, the world selection shows big worlds again, as last chosen.
      {"stage selection",
       {kNo, "wait 0.8", kBarBack, "wait 1.5", kWorldMode, "wait 0.8", kFirstCard, "wait 2"},
       "StageScene"},
      {"stage box", {kFirstStage, "wait 0.6"}, "StageScene"},
      {"play screen", {kFirstStage, "wait 3.5"}, "GameScene"},
      {"settings box in play", {kBarOption, "wait 0.8"}, "SettingBox"},
      {"stage quit question", {"key back", "wait 0.8", "key back", "wait 0.8"}, "QuestionPopupBox"},
      {"result popup", concat({{kNo, "wait 0.8"}, solveFirstStage()}), "ResultPopupBox"},
  };
  return walk;
}

Lines swipeLeft() {
  return {"down 600 800", "move 500 800", "move 400 800", "move 300 800",
          "move 200 800", "up 150 800",   "wait 0.6"};
}

Lines tapsWithWaits(std::initializer_list<std::string> taps, const char* wait) {
  Lines lines;
  for (const std::string& t : taps) lines.insert(lines.end(), {t, wait});
  return lines;
}

// The twelve pages, then every message of the guided play as a player passes it: the game pad
// taught through the settings box, the free time item, the shop, the congratulations.
FitWalk tutorial() {
  FitWalk walk{"tutorial", {}, {}, "", false};
  walk.stops.push_back({"tutorial page 1", {"wait 12", kYes, "wait 1"}, "TutorialScene"});
  for (int page = 2; page <= 12; ++page)
    walk.stops.push_back({"tutorial page " + std::to_string(page), swipeLeft(), "TutorialScene"});
  const std::string board = "tap 360 700", padToggle = "tap 448 772", freeItem = "tap 445 319";
  const std::string right = "tap 266 266", down = "tap 172 172", fill = "tap 462 226";
  const char* step = "wait 0.4";
  walk.stops.insert(
      walk.stops.end(),
      {
          {"guided play quit question", {kPanelOk, "wait 2.5", "key back", "wait 0.8"}, "QuestionPopupBox"},
          {"guided play, game pad message",
           concat({{kNo, "wait 0.8"},
                   tapsWithWaits({tapCell(0, 0), tapCell(1, 0), tapCell(2, 0), tapCell(3, 0)}, "wait 0.2")}),
           "GameScene"},
          {"guided play, settings box message", {board, step, kBarOption, "wait 0.8"}, "SettingBox"},
          {"guided play, game pad on", {padToggle, step}, "GameScene"},
          {"guided play, game pad played",
           concat({{kPanelOk, step},
                   tapsWithWaits({right, right, fill, down, fill, right, fill, right, fill}, "wait 0.3")}),
           "GameScene"},
          {"guided play, back to touch", {board, step, kBarOption, "wait 0.8", padToggle, step}, "GameScene"},
          {"guided play, item message",
           concat({{kPanelOk, step},
                   tapsWithWaits({tapCell(2, 1), tapCell(2, 2), tapCell(2, 3), tapCell(1, 1)}, "wait 0.2")}),
           "GameScene"},
          {"guided play, shop message", {board, step, board, step, freeItem, "wait 1.2"}, "GameScene"},
          {"guided play, last message", {board, step, board, step}, "GameScene"},
          {"guided play, congratulations",
           concat({{kPanelOk, step},
                   tapsWithWaits({tapCell(0, 4), tapCell(2, 4), tapCell(3, 1), tapCell(3, 3), tapCell(3, 4),
                                  tapCell(4, 0), tapCell(4, 1), tapCell(4, 3), tapCell(4, 4)},
                                 "wait 0.2"),
                   {"wait 1.5"}}),
           "ResultPopupBox"},
          {"guided play result", {board, "wait 0.6"}, "ResultPopupBox"},
      });
  return walk;
}

// A player with a colour set and nine stages cleared: the tenth clear asks to paint, then for a
// review.
FitWalk painting() {
  FitWalk walk{"painting", {true, 500, {2, 5, 8, -1}, 9, false, false}, {}, "", false};
  const Lines paintRow = {"down " + at(1, 0), "move " + at(1, 1), "move " + at(1, 2), "move " + at(1, 3),
                          "move " + at(1, 4), "up " + at(1, 4),   "wait 0.3"};
  walk.stops = {
      {"colour question", concat({{"wait 12"}, homeToFirstStage(), solveFirstStage()}), "QuestionPopupBox"},
      {"paint box", concat({{kYes, "wait 1", kPaintColour, "wait 0.5"}, paintRow}), "ColorDrawBox"},
      {"painted result popup", {kPaintFinish, "wait 4"}, "ResultPopupBox"},
      {"review question", {kResultNext, "wait 1"}, "RatePopupBox"},
  };
  return walk;
}

// A player with every slot taken and little gold: buying finds no slot, selling is asked, and the
// dear goods need more gold than there is.
FitWalk shopMessages() {
  FitWalk walk{"shop messages", {true, 100, {2, 5, 8, 7}, 0, false, false}, {}, "", false};
  walk.stops = {
      {"shop with full slots", {"wait 12", kStart, "wait 1.5", kItemBoxButton, "wait 1.5"}, "ShopScene"},
      {"no-free-slot message",
       {kFirstGoods, "wait 0.3", kItemBoxButton, "wait 1", kYes, "wait 1"},
       "MessagePopupBox"},
      {"sell question", {kOk, "wait 0.8", kFirstSlot, "wait 0.3", kItemBoxButton, "wait 1"}, "ShopPopupBox"},
      {"too-little-gold message",
       {kYes, "wait 1", kDearGoods, "wait 0.3", kItemBoxButton, "wait 1", kYes, "wait 1"},
       "MessagePopupBox"},
  };
  return walk;
}

// The shop's free-gold button in Korean: the partner-games box.
FitWalk partnerGames(bool serviceAnswers) {
  FitWalk walk{serviceAnswers ? "partner games" : "partner games unreachable",
               {true, 500, {2, -1, -1, -1}, 0, false, false},
               {},
               "ko",
               serviceAnswers};
  walk.stops = {
      {serviceAnswers ? "partner-games box" : "partner-games box, service unreachable",
       {"wait 12", kStart, "wait 1.5", kItemBoxButton, "wait 1.5", kFreeGold, "wait 3"},
       "SwaplineBox"},
  };
  return walk;
}

// A play left with three seconds on the clock: resumed, it runs out of time.
FitWalk timeOut() {
  FitWalk walk{"time out", {true, 500, {2, -1, -1, -1}, 0, true, false}, {}, "", false};
  walk.stops = {
      {"resume question",
       {"wait 12", kStart, "wait 1.5", kFirstCard, "wait 2", kFirstStage, "wait 0.6", kFirstStage, "wait 1"},
       "QuestionPopupBox"},
      {"time-out result", {kYes, "wait 10"}, "TIME OUT!"},
  };
  return walk;
}

FitWalk notSaving() {
  FitWalk walk{"not saving", {false, 0, {}, 0, false, true}, {}, "", false};
  walk.stops = {
      {"first-run question over the not-saving notice", {"wait 12"}, "QuestionPopupBox"},
      {"home with the not-saving notice", {kNo, "wait 1"}, "HomeScene"},
  };
  return walk;
}

FitWalk missingStage() {
  FitWalk walk{"missing stage", {true, 500, {-1, -1, -1, -1}, 0, false, false}, {}, "", false};
  walk.stops = {{"stage cannot be opened", {"wait 12", "playwithoutstage", "wait 1.5"}, "MessagePopupBox"}};
  return walk;
}

}  // namespace

std::vector<FitWalk> textFitWalks() {
  return {firstStart(),       tutorial(), painting(),  shopMessages(), partnerGames(false),
          partnerGames(true), timeOut(),  notSaving(), missingStage()};
}

float designWidthFor(int frameWidth, int frameHeight) {
  if (frameWidth <= 0 || frameHeight <= 0) return 720;
  return std::max(720.0f,
                  std::round(1280.0f * static_cast<float>(frameWidth) / static_cast<float>(frameHeight)));
}

std::string shiftForDesignWidth(const std::string& line, float designWidth) {
  std::istringstream words(line);
  std::string verb, rest;
  float x = 0, y = 0;
  if (!(words >> verb >> x >> y)) return line;
  if (verb != "tap" && verb != "down" && verb != "move" && verb != "up" && verb != "cancel") return line;
  std::getline(words, rest);
  char shifted[64];
  std::snprintf(shifted, sizeof shifted, "%s %.1f %.1f", verb.c_str(), x + (designWidth - 720) / 2, y);
  return shifted + rest;
}

}  // namespace screenstest
