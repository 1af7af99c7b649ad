// The achievements view.
#include "ui/achievements_view.h"

#include <cstdio>

#include "framework/core/layer.h"
#include "records/achievement_table.h"
#include "services/local_game_services.h"
#include "texts/game_services_texts.h"
#include "ui/achievement_names.h"
#include "ui/even_label.h"
#include "ui/pxl_sprite.h"
#include "ui/ui_helper.h"

namespace {
const fw::Size kBoxSize(640, 1080);
const fw::Size kListSize(580, AchievementsView::kRowsShown* AchievementsView::kRowHeight);
const fw::Vec2 kListCentre(320, 525);
constexpr float kStarScale = 0.34f;
const fw::Color4B kStripe(255, 255, 255, 70);
// Dark on the light box: the unlocked rows in full colour, the locked ones faded.
const fw::Color3B kUnlockedColor(86, 52, 96);
const fw::Color3B kUnlockedStateColor(160, 76, 0);
const fw::Color3B kLockedColor(112, 84, 114);

std::string format(const ui::LocalText& text, int value) {
  char line[96];
  std::snprintf(line, sizeof line, ui::localize(text), value);
  return line;
}

fw::Label* rowLabel(const std::string& text, float size, float width, fw::TextHAlignment align,
                    const fw::Color3B& color) {
  fw::Label* label = UIHelper::makeLabel("", size);
  ui::setEvenText(label, text, width);
  label->setHorizontalAlignment(align);
  label->setColor(color);
  return label;
}
}  // namespace

AchievementsView* AchievementsView::create(const hxengine::LocalGameServices* services) {
  return fw::createAutoreleased<AchievementsView>(services);
}

bool AchievementsView::init(const hxengine::LocalGameServices* services) {
  if (!initFrame(ui::kAchievementsTitle, kBoxSize, kListSize, kListCentre,
                 kRowHeight * ui::kAchievementCount))
    return false;
  for (int i = 0; i < ui::kAchievementCount; ++i) {
    const std::string id = records::achievementId(i);
    const bool unlocked = services && services->isUnlocked(id);
    addRow(i, unlocked, services ? services->achievementSteps(id) : 0);
    unlocked_ += unlocked;
  }
  addSubtitle(format(ui::kUnlockedSummaryFormat, unlocked_));
  scrollListToTop();
  return true;
}

void AchievementsView::addRow(int index, bool unlocked, int steps) {
  fw::Node* row = fw::Node::create();
  row->setContentSize(fw::Size(kListSize.width, kRowHeight));
  row->setPosition(fw::Vec2(0, contentHeight() - kRowHeight * (index + 1)));
  if (index % 2 == 0) row->addChild(fw::LayerColor::create(kStripe, kListSize.width, kRowHeight), -1);

  if (auto* star = pxl::GSprite::create(unlocked ? "clear_star_b.png" : "clear_star_a.png", 1, 1, 0)) {
    star->setScale(kStarScale);
    star->setPosition(fw::Vec2(40, kRowHeight / 2));
    row->addChild(star);
  }
  const fw::Color3B color = unlocked ? kUnlockedColor : kLockedColor;
  fw::Label* name =
      rowLabel(ui::localize(ui::achievementName(index)), 26, 320, fw::TextHAlignment::Left, color);
  name->setAnchorPoint(fw::Vec2(0, 0.5f));
  name->setPosition(fw::Vec2(80, kRowHeight / 2));
  row->addChild(name);

  const bool counted = ui::isStepAchievement(index) && steps > 0;
  fw::Label* state = rowLabel(stateText(unlocked, counted, steps), 22, 160, fw::TextHAlignment::Right,
                              unlocked ? kUnlockedStateColor : kLockedColor);
  state->setAnchorPoint(fw::Vec2(1, 0.5f));
  state->setPosition(fw::Vec2(kListSize.width - 20, kRowHeight / 2));
  row->addChild(state);
  getListContent()->addChild(row);
}

std::string AchievementsView::stateText(bool unlocked, bool counted, int steps) {
  if (unlocked) return ui::localize(ui::kUnlockedText);
  return counted ? format(ui::kClearedFormat, steps) : ui::localize(ui::kLockedText);
}
