// Script lines that take the game, started on an empty data folder, to the screens the idle and
// memory benchmarks measure. Coordinates are design points of the 720 x 1280 layout.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace benchroutes {

using Lines = std::vector<std::string>;

inline void append(Lines& to, const Lines& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

inline Lines swipeLeft() {
  return {"down 600 800", "move 500 800", "move 400 800", "move 300 800",
          "move 200 800", "up 150 800",   "wait 0.6"};
}

// The start, the first-start question answered NO.
inline Lines toHome() {
  return {"wait 4", "tap 194 571", "wait 1"};
}

inline Lines toWorlds() {
  Lines lines = toHome();
  append(lines, {"tap 360 516", "wait 1.5"});
  return lines;
}

// The world of order 3 (20 x 20 stages), turned to its second page of stages.
inline Lines toBigStages() {
  Lines lines = toWorlds();
  append(lines, {"tap 142 476", "wait 1.5"});
  append(lines, swipeLeft());
  return lines;
}

// Past GO on the stage of order 18.
inline Lines toBigPlay() {
  Lines lines = toBigStages();
  append(lines, {"tap 444 640", "wait 0.5", "tap 444 640", "wait 0.5", "tap 194 571", "wait 2.5"});
  return lines;
}

// Rows of the 20 x 20 board stroked from the first column to the last, one stroke a row.
inline Lines strokeRows(int fromRow, int toRow) {
  Lines lines;
  auto x = [](int column) { return std::to_string(138 + column * 296 / 10); };
  for (int row = fromRow; row < toRow; ++row) {
    const std::string y = std::to_string(1014 - row * 296 / 10);
    lines.push_back("down " + x(0) + " " + y);
    for (int column = 1; column < 20; ++column) lines.push_back("move " + x(column) + " " + y);
    lines.push_back("up " + x(19) + " " + y);
    lines.push_back("wait 0.3");
  }
  return lines;
}

// 200 crosses (ten rows in cross mode), then fills on the other rows until the time runs out
// (wrong cells cost time): the result, NEXT to the stages, back to the worlds, the shop, back
// home, the tutorial and its pages.
inline Lines session() {
  Lines lines = toBigPlay();
  append(lines, {"tap 280 273", "wait 0.3"});
  append(lines, strokeRows(0, 10));
  append(lines, {"tap 110 273", "wait 0.3"});
  append(lines, strokeRows(10, 20));
  append(lines, {"wait 2", "tap 550 208", "wait 1.5", "key back", "wait 1.5", "tap 582 178", "wait 1.5",
                 "key back", "wait 1.5", "key back", "wait 1.5", "tap 360 358", "wait 1.5"});
  for (int page = 0; page < 11; ++page) append(lines, swipeLeft());
  return lines;
}

inline void writeScript(const std::filesystem::path& path, const Lines& lines) {
  std::ofstream out(path);
  for (const std::string& line : lines) out << line << '\n';
}

}  // namespace benchroutes
