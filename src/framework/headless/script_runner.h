// ScriptRunner: the --script language. One command a line, '#' starts a comment, coordinates in
// design points (y up):
//   wait S            advance S seconds in 1/60 s frames
//   tap X Y [ID]      touch down, one frame, touch up, one frame
//   down|move|up|cancel X Y [ID]   one touch report, then one frame
//   key NAME          a key pressed and released: left, right, up, down, a to z, 0 to 9, space,
//                     return, tab, ...; "back" and "escape" are the back key (pressed and
//                     released in one frame), any other key is down one frame, then up one frame
//   keydown NAME | keyup NAME       one edge of a key, then one frame
//   rdown|rmove|rup X Y             the right mouse button, then one frame
//   wheel DY [X Y]    the mouse wheel, DY whole notches (up positive), at X Y or the window's
//                     centre, then one frame
//   button NAME [down|up]           a game-controller button (a, b, x, y, back, start,
//                     left_shoulder, right_shoulder, dpad_up, dpad_down, dpad_left, dpad_right):
//                     one edge then one frame, or without an edge as `key` does
//   background | foreground
//   shot FILE.png     the current frame as PNG (needs a renderer)
//   tree [FILE]       the running scene as JSON (to the output when no file is named)
//   store [FILE]      every key of the settings store as JSON {"key": value}
//   quit
// The program running the script may add commands of its own (addJsonCommand); the game adds
// `opened [FILE]`, what it asked the host to open or share so far.
// A bad line stops the run; error() then says "line N: reason" (an unknown command's reason lists
// the commands). A UTF-8 byte-order mark before the first line is skipped.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace fw {

class HeadlessDriver;

class ScriptRunner {
 public:
  static constexpr int kExitOk = 0;
  static constexpr int kExitBadLine = 3;
  // Longest single wait accepted (a day), so a typo cannot hang a run.
  static constexpr double kMaxWaitSeconds = 86400;
  // Longest line accepted; a longer one is a bad line (read no further than this).
  static constexpr std::size_t kMaxLineBytes = 4096;

  ScriptRunner(HeadlessDriver& driver, std::ostream& out) : driver_(driver), out_(out) {}

  // A command of the program's own that prints JSON: it takes at most one argument, a file to
  // write the JSON to (else it goes to the output), like `tree` and `store`.
  using JsonCommand = std::function<std::string()>;
  void addJsonCommand(const std::string& name, JsonCommand command);

  // Runs the lines of `in` until the end, `quit` or a bad line: kExitOk or kExitBadLine.
  int run(std::istream& in);
  // One line (without its number); false with the reason when it is bad or fails.
  bool runLine(const std::string& line, std::string* reason);

  bool quitRequested() const { return quit_; }
  const std::string& error() const { return error_; }
  int linesRun() const { return lineNumber_; }
  // Every command this runner takes, the program's own last: "wait, tap, ..., quit, opened".
  std::string commandList() const;

 private:
  bool runCommand(const std::vector<std::string>& words, std::string* reason);
  bool runTouch(const std::vector<std::string>& words, std::string* reason);
  bool runKey(const std::vector<std::string>& words, std::string* reason);
  bool runRightButton(const std::vector<std::string>& words, std::string* reason);
  bool runWheel(const std::vector<std::string>& words, std::string* reason);
  bool runButton(const std::vector<std::string>& words, std::string* reason);
  bool writeJson(const std::string& json, const std::vector<std::string>& words, std::string* reason);

  HeadlessDriver& driver_;
  std::ostream& out_;
  std::map<std::string, JsonCommand> jsonCommands_;
  bool quit_ = false;
  std::string error_;
  int lineNumber_ = 0;
};

// The settings store's contents as a JSON object, keys in order.
std::string settingsStoreJson(int indent = 2);

}  // namespace fw
