#include "screens/logic/tutorial_rules.h"

#include <algorithm>
#include <cstdio>

#include "catalogue/quilt_data.h"
#include "texts/tutorial_pages.h"

namespace screens {

std::string tutorialPicture(int page) {
  char file[32];
  std::snprintf(file, sizeof file, "tutorial/tuto_%02d.png",
                clampTutorialPage(page) % kTutorialPictureCount + 1);
  return file;
}

int clampTutorialPage(int page) {
  return std::clamp(page, 0, kTutorialPageCount - 1);
}

namespace {
std::optional<unsigned> lowestStageOrder(QuiltWorld& world) {
  for (unsigned order = 0; order < world.getStageCount(); ++order) {
    if (world.getStageForOrder(static_cast<unsigned short>(order))) return order;
  }
  return std::nullopt;
}
}  // namespace

std::optional<TutorialStage> chooseTutorialStage(QuiltData& catalogue) {
  if (QuiltWorld* first = catalogue.getWorldForOrder(0)) {
    if (first->getStageForOrder(0)) return TutorialStage{0, 0};
  }
  for (unsigned order = 0; order < catalogue.getWorldCount(); ++order) {
    QuiltWorld* world = catalogue.getWorldForOrder(static_cast<unsigned short>(order));
    if (!world) continue;
    if (const std::optional<unsigned> stage = lowestStageOrder(*world)) return TutorialStage{order, *stage};
  }
  return std::nullopt;
}

}  // namespace screens
