// The leaderboards view.
#include "ui/leaderboards_view.h"
#include "texts/game_services_texts.h"

#include <cstdio>
#include <optional>

#include "framework/widgets/nine_slice_sprite.h"
#include "services/hxgame_center.h"
#include "services/local_game_services.h"
#include "ui/pxl_sprite.h"
#include "ui/ui_helper.h"

namespace {
constexpr int kSides[] = {5, 10, 15, 20};
const fw::Size kBoxSize(600, 780);
const fw::Size kListSize(560, 4 * LeaderboardsView::kRowHeight);
const fw::Vec2 kListCentre(300, 395);
const fw::Size kRowSize(540, 116);
const fw::Color3B kWhite(255, 255, 255);

fw::Label* makeLabel(const std::string& text, float size, const fw::Color3B& color) {
  fw::Label* label = UIHelper::makeLabel(text.c_str(), size);
  label->setColor(color);
  label->setAnchorPoint(fw::Vec2(0, 0.5f));
  return label;
}

std::string boardId(int side) {
  return hxengine::hxgame_center::leaderboard_id(hxengine::hxgame_center::leaderboard_name(side));
}

std::string latestText(long long score) {
  char line[96];
  std::snprintf(line, sizeof line, ui::localize(ui::kLatestScoreFormat), score);
  return line;
}
}  // namespace

LeaderboardsView* LeaderboardsView::create(const hxengine::LocalGameServices* services,
                                           const std::string& highlightedBoard) {
  return fw::createAutoreleased<LeaderboardsView>(services, highlightedBoard);
}

bool LeaderboardsView::init(const hxengine::LocalGameServices* services,
                            const std::string& highlightedBoard) {
  if (!initFrame(ui::kLeaderboardsTitle, kBoxSize, kListSize, kListCentre, kListSize.height)) return false;
  addSubtitle(ui::localize(ui::kLeaderboardsSubtitle));
  int row = 0;
  for (int side : kSides) {
    const bool marked = !highlightedBoard.empty() && boardId(side) == highlightedBoard;
    if (marked) highlightedSize_ = side;
    addRow(row++, side, services, marked);
  }
  getList()->setTouchEnabled(false);  // four rows fit: nothing to scroll
  scrollListToTop();
  return true;
}

void LeaderboardsView::addRow(int row, int side, const hxengine::LocalGameServices* services, bool marked) {
  const std::string id = boardId(side);
  const std::optional<long long> best = services ? services->bestScore(id) : std::nullopt;
  const std::optional<long long> latest = services ? services->latestScore(id) : std::nullopt;

  fw::Node* background = fw::Scale9Sprite::create(marked ? "opt_btn_b.png" : "coin_add_bg_01.png");
  if (!background) background = fw::Node::create();
  if (auto* nine = dynamic_cast<fw::Scale9Sprite*>(background)) nine->setPreferredSize(kRowSize);
  background->setContentSize(kRowSize);
  background->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
  background->setPosition(fw::Vec2(
      kListSize.width / 2, getListContent()->getContentSize().height - kRowHeight * row - kRowHeight / 2));
  if (auto* icon = pxl::GSprite::create("google_leader.png", 1, 1, 0)) {
    icon->setPosition(fw::Vec2(62, kRowSize.height / 2));
    background->addChild(icon);
  }
  char size[16];
  std::snprintf(size, sizeof size, "%dx%d", side, side);
  fw::Label* board = makeLabel(size, 28, kWhite);
  board->setPosition(fw::Vec2(125, kRowSize.height / 2 + 22));
  background->addChild(board);
  fw::Label* score =
      makeLabel(best ? std::to_string(*best) : ui::localize(ui::kNoScoreText), best ? 40 : 28, kWhite);
  score->setPosition(fw::Vec2(125, kRowSize.height / 2 - 22));
  background->addChild(score);
  if (latest) {
    fw::Label* last = makeLabel(latestText(*latest), 22, kWhite);
    last->setAnchorPoint(fw::Vec2(1, 0.5f));
    last->setPosition(fw::Vec2(kRowSize.width - 24, kRowSize.height / 2 - 22));
    background->addChild(last);
  }
  getListContent()->addChild(background);
}
