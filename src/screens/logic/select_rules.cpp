// The plain rules of the selection screens.
#include "screens/logic/select_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "records/rank/rank_stars.h"
#include "records/records_types.h"

namespace screens {
namespace {

constexpr const char* kCardImages[kThemeCount] = {
    "theme_bg_a.png", "theme_bg_b.png", "theme_bg_c.png", "theme_bg_d.png", "theme_bg_e.png",
    "theme_bg_f.png", "theme_bg_g.png", "theme_bg_j.png", "theme_bg_k.png", "theme_bg_l.png",
};
constexpr const char* kPlaceholderImages[kThemeCount] = {
    "theme_q_a.png", "theme_q_b.png", "theme_q_c.png", "theme_q_d.png", "theme_q_e.png",
    "theme_q_f.png", "theme_q_g.png", "theme_q_j.png", "theme_q_k.png", "theme_q_l.png",
};
constexpr PaletteColor kPalette[kThemeCount] = {
    {213, 111, 1},  {190, 51, 8},   {133, 187, 1}, {0, 147, 113},   {0, 89, 189},
    {108, 35, 169}, {215, 94, 199}, {146, 71, 25}, {130, 130, 130}, {39, 39, 39},
};
constexpr SelectPoint kCardPoints[kWorldCardsPerPage] = {
    {142, 509}, {360, 509}, {578, 509}, {142, 181}, {360, 181}, {578, 181},
};
constexpr float kStageColumns[4] = {106, 276, 444, 614};
constexpr float kStageRows[3] = {588, 360, 132};
constexpr float kBigFirstX = 110.5f;
constexpr float kBigTopDrop = 49.5f;
constexpr float kBigStep = 125;
constexpr int kMaxTimeSeconds = 99 * 60 + 59;

int clampTheme(int theme) {
  return theme >= 0 && theme < kThemeCount ? theme : 0;
}

}  // namespace

int themeIndex(int order) {
  return order < 0 ? 0 : order % kThemeCount;
}

const char* themeCardImage(int theme) {
  return kCardImages[clampTheme(theme)];
}

const char* themePlaceholderImage(int theme) {
  return kPlaceholderImages[clampTheme(theme)];
}

PaletteColor themePaletteColor(int theme) {
  return kPalette[clampTheme(theme)];
}

int pageCountFor(int count, int perPage) {
  if (count <= 0 || perPage <= 0) return 0;
  return (count + perPage - 1) / perPage;
}

int pageForSelectedOrder(int order, int perPage) {
  const auto signedOrder = static_cast<int16_t>(order);
  return static_cast<int>(signedOrder / static_cast<double>(perPage));
}

SelectPoint worldCardPoint(int j) {
  return kCardPoints[std::clamp(j, 0, kWorldCardsPerPage - 1)];
}

SelectPoint worldStagePoint(int j) {
  const int k = std::clamp(j, 0, kStagesPerPage - 1);
  return {kStageColumns[k % 4], kStageRows[k / 4]};
}

SelectPoint bigStagePoint(int i, float boardHeight) {
  const int k = std::clamp(i, 0, kBigStagesPerPage - 1);
  return {kBigFirstX + kBigStep * static_cast<float>(k % 5),
          boardHeight - kBigTopDrop - kBigStep * static_cast<float>(k / 5)};
}

int thumbnailStageOrder(unsigned stageCount) {
  return stageCount > 10 ? 9 : 0;
}

std::array<const char*, 3> rankStarImages(int bestRank) {
  return records::rankStarImages(bestRank, {"world_star_a.png", "world_star_b.png", "world_star_c.png"});
}

bool isSwipeOffset(float containerX) {
  const int x = static_cast<int>(containerX);
  const int d = std::abs(x % static_cast<int>(kSelectPageWidth));
  return d >= kSwipeThreshold && d <= static_cast<int>(kSelectPageWidth) - kSwipeThreshold;
}

std::string gridSizeText(int side) {
  if (side <= 0) return {};
  char text[32];
  std::snprintf(text, sizeof text, "%dx%d", side, side);
  return text;
}

std::string progressText(int cleared, unsigned total) {
  char text[32];
  std::snprintf(text, sizeof text, "%d/%u", std::max(cleared, 0), total);
  return text;
}

std::string bestScoreText(bool cleared, int bestScore) {
  if (!cleared) return "____";
  return std::to_string(std::max(bestScore, 0));
}

std::string bestTimeText(bool cleared, int bestSeconds) {
  if (!cleared) return "__:__";
  const int seconds = std::clamp(bestSeconds, 0, kMaxTimeSeconds);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

bool isResumablePlay(const _s_quiltPlayDataUser& play, int selectType, int worldSlot, int stageSlot) {
  return play.inProgress && worldSlot >= 0 && stageSlot >= 0 && play.selectType == selectType &&
         play.worldIndex == worldSlot && play.stageIndex == stageSlot;
}

}  // namespace screens
