// The walks of the text-fit test: each starts the game on a data folder prepared its own way and
// leads, by script lines, to stops where every shown text is checked (fitcheck). Together they
// reach every screen and popup with text: the first start and its questions, the settings and
// game-services boxes with the achievements and leaderboards views, the tutorial's twelve pages
// and every message of its guided play, world and big-world selection, stage selection and its
// stage boxes, the shop with its questions and messages, the play screen with its questions,
// clears and their results, the colour question and the paint box, the review question, a
// resumed play that runs out of time, the partner-games box, the not-saving notice and the
// message of a stage that cannot be opened.
//
// Script coordinates are design points of a 720-wide screen; every screen lays itself out about
// the centre of a wider one, so shiftForDesignWidth moves them for other frame shapes.
#pragma once

#include <string>
#include <vector>

namespace screenstest {

// How the data folder is prepared before a walk.
struct FitStart {
  bool played = false;  // a player past the first start: the first-run question answered
  int gold = 0;
  std::vector<int> slots;        // the item in each slot, -1 for none
  int clearedStages = 0;         // stages of the first world, after its first, already cleared
  bool playNearTimeOut = false;  // the first stage left unfinished with three seconds to go
  bool unwritable = false;       // a data folder the store cannot be written in
};

struct FitStop {
  std::string name;
  std::vector<std::string> before;  // the script lines that lead there from the stop before
  // What shows the walk got there: a node type that must be shown ("MessagePopupBox") or a text
  // of the same words in every language ("TIME OUT!"); empty for none.
  std::string shows;
};

struct FitWalk {
  std::string name;
  FitStart start;
  std::vector<FitStop> stops;
  std::string onlyLanguage;     // empty: every language
  bool partnerService = false;  // the cross-promotion service answers (else it cannot be reached)
};

std::vector<FitWalk> textFitWalks();

// The width of the design area for a frame of that many pixels (the director's rule: 1280 high,
// the width from the aspect ratio, never under 720).
float designWidthFor(int frameWidth, int frameHeight);

// The line with its x coordinate moved by dx when it is a touch (tap, down, move, up, cancel);
// other lines as they are.
std::string shiftForDesignWidth(const std::string& line, float designWidth);

}  // namespace screenstest
