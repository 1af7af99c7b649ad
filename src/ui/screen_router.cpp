/*
 * Keeps one factory pointer per ScreenId; registration fills a slot and createScreen() calls it.
 */
#include "ui/screen_router.h"

#include <array>
#include <cstddef>

namespace ui {
namespace {

// TutorialPlay must stay the last enumerator: its value 6 plus 1 gives 7 slots.
constexpr std::size_t kScreenCount = static_cast<std::size_t>(ScreenId::TutorialPlay) + 1;

std::array<ScreenFactory, kScreenCount>& factories() {
  // Built on first use, with null in each slot.
  static std::array<ScreenFactory, kScreenCount> table{};
  return table;
}

std::size_t slotOf(ScreenId id) {
  return static_cast<std::size_t>(id);
}

}  // namespace

void registerScreen(ScreenId id, ScreenFactory factory) {
  factories()[slotOf(id)] = factory;
}

bool hasScreen(ScreenId id) {
  return factories()[slotOf(id)] != nullptr;
}

fw::Scene* createScreen(ScreenId id) {
  ScreenFactory factory = factories()[slotOf(id)];
  return factory ? factory() : nullptr;
}

}  // namespace ui
