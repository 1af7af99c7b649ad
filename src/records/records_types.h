// Plain records and enumerations of the player records: stage progress, the current play,
// items, languages, achievements, screen kinds and cell statuses.
#pragma once

// Kind of an item of the shop and the item slots.
enum _e_gameItemType : int {
  GAME_ITEM_TYPE_TIME = 1,    // adds minutes to the clock
  GAME_ITEM_TYPE_RANDOM = 2,  // completes random squares of the board
  GAME_ITEM_TYPE_COLOR = 3,   // colours for painting a cleared picture
  GAME_ITEM_TYPE_HINT = 4,    // shows one line logic can advance and marks what it proves
};

// Language of every player-visible text; the same numbering as the catalogue's names.
enum _e_gameLanguageType : int {
  GAME_LANGUAGE_TYPE_ENGLISH = 0,
  GAME_LANGUAGE_TYPE_KOREAN = 1,
  GAME_LANGUAGE_TYPE_JAPANESE = 2,
};

// Index into the table of 26 achievement identifiers; -1 is none.
enum _e_gameCenterAchievementType : int {
  ACHIEVEMENT_NONE = -1,
  ACHIEVEMENT_FIRST_STAGE = 0,  // the first stage of the first world cleared
  ACHIEVEMENT_WORLD_0 = 1,      // 1 to 6: a first clear in world slot 0 to 5
  ACHIEVEMENT_SCORE_3000 = 7,
  ACHIEVEMENT_SCORE_4000 = 8,
  ACHIEVEMENT_SCORE_4500 = 9,
  ACHIEVEMENT_SCORE_5000 = 10,
  ACHIEVEMENT_BIG_WORLD = 11,  // some big world fully cleared
  ACHIEVEMENT_FIRST_PURCHASE = 12,
  ACHIEVEMENT_RESERVED_13 = 13,
  ACHIEVEMENT_RESERVED_14 = 14,
  ACHIEVEMENT_SCORE_5500 = 15,
  ACHIEVEMENT_SCORE_6000 = 16,
  ACHIEVEMENT_SCORE_7000 = 17,
  ACHIEVEMENT_SCORE_8000 = 18,
  ACHIEVEMENT_SCORE_10000 = 19,
  ACHIEVEMENT_WORLD_6 = 20,  // 20 to 25: a first clear in world slot 6 to 11
  ACHIEVEMENT_COUNT = 26,
};

// The kind of screen last left.
enum _e_sceneType : int {
  SCENE_TYPE_NONE = 0,
  SCENE_TYPE_HOME = 1,
  SCENE_TYPE_WORLD = 2,
  SCENE_TYPE_STAGE = 3,
  SCENE_TYPE_PLAY = 4,
  SCENE_TYPE_SHOP = 5,
};

// Status of one board cell in the current play.
enum _e_cellStatus : int {
  CELL_STATUS_EMPTY = 0,
  CELL_STATUS_FILLED = 1,
  CELL_STATUS_CROSSED = 2,
  CELL_STATUS_WRONG = 3,  // a fill on a cell outside the picture, shown red
};

namespace records {

// A play record holds one status per cell of the largest board.
constexpr int kPlayCells = 400;
// The colour list always covers 20 rows of 20 cells, whatever the stage size.
constexpr int kColorCells = 400;
constexpr int kColorStride = 20;
// Seconds of the play clock.
constexpr int kPlaySeconds = 1800;

}  // namespace records

// The stored progress of one stage (and, inside the play record, of the current play).
struct _s_quiltStageUser {
  int playCount = 0;       // "gp"
  int clearCount = 0;      // "gc"
  int score = 0;           // "sc": of the latest clear, 0 = never cleared
  int time = 0;            // "ti": seconds used by the latest clear (in the play record: so far)
  int rank = 0;            // "ra": 1 to 4
  int useTimeItem = 0;     // "ut"
  int useRandomItem = 0;   // "ur"
  int bestScore = 0;       // "bs"
  int bestTime = 0;        // "bt": 0 = none yet
  int bestRank = 0;        // "br"
  bool colorUsed = false;  // "cu": the cleared picture has been painted
  unsigned char colorList[records::kColorCells][3] = {};  // "cl": RGB of cell r * 20 + c
};

// The resumable current play. A zeroed record means no play.
struct _s_quiltPlayDataUser {
  bool inProgress = false;
  int selectType = 0;  // _e_selectType of the play's stage
  int worldIndex = 0;  // slot of the world or big world
  int stageIndex = 0;  // slot of the stage
  _s_quiltStageUser stage;
  int cellStatus[records::kPlayCells] = {};  // _e_cellStatus of cell r * n + c
};
