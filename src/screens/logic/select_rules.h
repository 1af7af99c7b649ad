// Plain rules of the world and stage selection screens: card themes and thumbnail colours, the
// pages of a list, where each card and stage button sits, which stage a world card shows, the
// best-rank stars, the stage box's texts and when a stored play may be resumed. No drawing here,
// so the rules are tested without a renderer.
#pragma once

#include <array>
#include <string>

struct _s_quiltPlayDataUser;
struct _s_quiltStageUser;

namespace screens {

struct SelectPoint {
  float x;
  float y;
};

struct PaletteColor {
  unsigned char r, g, b;
};

inline constexpr int kThemeCount = 10;
inline constexpr int kWorldCardsPerPage = 6;
inline constexpr int kStagesPerPage = 12;
inline constexpr int kBigStagesPerPage = 25;
// Width of one page of the selection screens' page views, and how far from a page boundary the
// pages must be dragged before a touch stops being a tap.
inline constexpr float kSelectPageWidth = 720;
inline constexpr int kSwipeThreshold = 16;

// Theme index of an entry shown at `order`: order mod 10 (0 for a negative order).
int themeIndex(int order);
const char* themeCardImage(int theme);
const char* themePlaceholderImage(int theme);
PaletteColor themePaletteColor(int theme);

// Pages needed for `count` entries at `perPage` a page (0 for none).
int pageCountFor(int count, int perPage);
// The page that holds the entry of a selected order; the order is read as a signed 16-bit
// number, so none (-1) gives page 0.
int pageForSelectedOrder(int order, int perPage);

// Centre of card j (0..5) on a 720 x 690 world selection page.
SelectPoint worldCardPoint(int j);
// Centre of stage button j (0..11) on a 720 x 720 stage page.
SelectPoint worldStagePoint(int j);
// Centre of the button of big-world slot i (0..24) over a board picture `boardHeight` high.
SelectPoint bigStagePoint(int i, float boardHeight);

// The stage order a world card pictures: 9 for a world of more than 10 stages, else 0.
int thumbnailStageOrder(unsigned stageCount);

// The three star pictures (left to right) of a best rank; anything but 1..4 shows three empty.
std::array<const char*, 3> rankStarImages(int bestRank);

// True when the drag has carried the pages far enough from a page boundary to cancel a tap.
bool isSwipeOffset(float containerX);

// "%dx%d" of a side; "" for a stage without a grid.
std::string gridSizeText(int side);
// "%d/%d"; counts below zero read as 0.
std::string progressText(int cleared, unsigned total);
// The best score, or the blank "____" when the stage is not cleared.
std::string bestScoreText(bool cleared, int bestScore);
// "%02d:%02d" of the best time in seconds, or the blank "__:__"; a damaged negative time reads
// 00:00 and one of 100 minutes or more 99:59.
std::string bestTimeText(bool cleared, int bestSeconds);

// The stored current play may be resumed for the selected stage: it is in progress and belongs to
// exactly that stage (select type, world or big world slot, stage slot).
bool isResumablePlay(const _s_quiltPlayDataUser& play, int selectType, int worldSlot, int stageSlot);

}  // namespace screens
