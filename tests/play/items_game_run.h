// Runs of the game itself for the items and painting tests: a data folder seeded with gold and
// item slots, the headless game driven by a script (to its end, or killed at a chosen moment), and
// the store read back afterwards as the next start would find it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/store/settings_store.h"
#include "support/temp_dir.h"

namespace playtest {

// A fresh data folder (removed by the destructor).
class DataDir : public fwtest::TempDir {
 public:
  DataDir() : TempDir("items") {}
};

// Stores gold and the four slots (-1 empty); the first-start gift counts as given and the
// first-run tutorial question as answered.
void seedStore(const std::string& dir, int gold, const std::vector<int>& slots);

// Every key of the store in dir, opened as the game opens it.
std::map<std::string, fw::StoreValue> readStore(const std::string& dir);
int storeInt(const std::map<std::string, fw::StoreValue>& store, const std::string& key, int def);
std::string storeString(const std::map<std::string, fw::StoreValue>& store, const std::string& key);
bool storeBool(const std::map<std::string, fw::StoreValue>& store, const std::string& key);

struct GameRun {
  int exitCode = -1;  // the game's exit code, -1 when it was killed
  bool killed = false;
  std::string output;  // stdout and stderr
  double seconds = 0;  // wall time of the run
};

// Runs the headless game on dir with the script to its end.
GameRun runGame(const std::string& dir, const std::string& script);
// The same under strace: the process is killed with SIGKILL just before its `write`-th write to
// the store's files (pwrite64) from one thread, or, with write 0, runs to its end. *writes (when
// given) receives the number of such writes the game's main thread made.
GameRun runGameKilledAtWrite(const std::string& dir, const std::string& script, int write,
                             int* writes = nullptr);
// Whether strace can be run here.
bool haveStrace();

// Design point of cell (row, column) on a play screen of an n x n stage, 720 wide.
struct Point {
  float x, y;
};
Point cellPoint(int n, int row, int column);

// Script lines: from a fresh start to the play screen of the first stage of the first world.
std::string scriptToFirstStage();
// A straight stroke over cells of one row (columns from..to) of an n x n board.
std::string scriptRowStroke(int n, int row, int from, int to);
std::string scriptColumnStroke(int n, int column, int from, int to);
std::string scriptTap(Point p);
// Item slot k (0 to 3) in touch mode; paint box button tag (0 to 13) and "Finish!".
Point itemSlotPoint(int k);
Point paintButtonPoint(int tag);
Point finishPoint();
// The two answers of a question popup on the play screen (0 NO, 1 YES).
Point questionAnswerPoint(int tag);

}  // namespace playtest
