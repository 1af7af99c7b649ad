// Plain rules of the tutorial: which picture a page shows and which stage the guided play opens.
#pragma once

#include <optional>
#include <string>

class QuiltData;

namespace screens {

// "tutorial/tuto_%02d.png" with (page mod 11) + 1: the last page shows the first picture again.
std::string tutorialPicture(int page);

// A page index kept inside 0..11.
int clampTutorialPage(int page);

struct TutorialStage {
  unsigned worldOrder;
  unsigned stageOrder;
};

// The stage of display order 0 in the world of display order 0, which the tutorial pictures show.
// A catalogue without it gets the lowest-ordered stage of the lowest-ordered world that has one;
// none when no world holds a stage.
std::optional<TutorialStage> chooseTutorialStage(QuiltData& catalogue);

}  // namespace screens
