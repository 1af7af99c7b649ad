// What a play test needs besides the play screen: the game's records over a data folder, the
// catalogue of the build (or bytes of a test's own), the selection of one stage as the stage
// selection makes it, and a look at the play screen's marks.
#pragma once

#include <string>
#include <vector>

#include "catalogue/quilt_data.h"

class GameScene;

namespace playtest {

// The build's generated assets (pictures, sounds, font, catalogue).
std::string assetDir();
// Asset root and search paths as the game sets them; the writable path and store in dataDir.
void setUpFiles(const std::string& assets, const std::string& dataDir);
// Loads the catalogue (the file along the search paths, or the given bytes), then the records.
bool loadCatalogue(const std::string* bytes = nullptr);
// Selects the stage with that display order in the world with that display order; false when
// there is none. With fresh, the current play is cleared as the stage selection does for a
// new play.
bool selectWorldStage(unsigned worldOrder, unsigned stageOrder, bool fresh);
// The running play screen, or none.
GameScene* runningGameScene();
// The status each cell's mark node shows (0 none, 1 fill, 2 cross, 3 wrong), from the board.
std::vector<int> boardMarks(GameScene* scene);
// The design point at the centre of a cell of the running play screen.
struct Point {
  float x;
  float y;
};
Point cellCentre(GameScene* scene, int index);
// A catalogue of one world holding the given stages (rows of '#' and '.'), in that order.
std::string catalogueOf(const std::vector<std::vector<std::string>>& stages, const wchar_t* name = L"Stage");

}  // namespace playtest
