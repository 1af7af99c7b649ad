// Reading *.non clue files and writing them as puzzle sources.
//
// The format is line based: "width N", "height N", "rows" and "columns" each followed by one rule
// per line (run lengths separated by commas, "0" for an empty line), "goal" followed by the
// cells, and any other "key value" line is a property. Blank lines are ignored, so an empty line
// must be written "0"; a section that comes out short is refused rather than guessed at.
#include "non_import.h"

#include <cctype>

#include "catalogue/catalogue_types.h"
#include "catalogue/utf8.h"
#include "grid_solver.h"
#include "stall_report.h"

namespace quiltc {
namespace {

std::string trim(const std::string& s) {
  const char* space = " \t\r";
  const size_t begin = s.find_first_not_of(space);
  if (begin == std::string::npos) return "";
  return s.substr(begin, s.find_last_not_of(space) - begin + 1);
}

std::string unquoted(const std::string& value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    return value.substr(1, value.size() - 2);
  return value;
}

// Numeric character references and the five XML entities; anything else is left as written.
std::string decodeReferences(const std::string& text) {
  static const std::pair<const char*, const char*> kNamed[] = {
      {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t semicolon = text[i] == '&' ? text.find(';', i) : std::string::npos;
    if (semicolon == std::string::npos || semicolon - i > 10) {
      out += text[i];
      continue;
    }
    const std::string name = text.substr(i + 1, semicolon - i - 1);
    std::string replacement;
    if (name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x' || name[1] == 'X';
      const std::string digits = name.substr(hex ? 2 : 1);
      const bool valid = !digits.empty() && digits.find_first_not_of(hex ? "0123456789abcdefABCDEF"
                                                                         : "0123456789") == std::string::npos;
      const unsigned long code = valid ? std::stoul(digits, nullptr, hex ? 16 : 10) : 0;
      if (code >= 0x20 && code <= 0x10FFFF)
        catalogue::encodeUtf8(std::wstring(1, static_cast<wchar_t>(code)), &replacement);
    } else {
      for (const auto& [entity, character] : kNamed) {
        if (name == entity) replacement = character;
      }
    }
    if (replacement.empty()) {
      out += text[i];
      continue;
    }
    out += replacement;
    i = semicolon;
  }
  return out;
}

// "1,2,3" (spaces allowed too); "0" is the empty rule. False for anything else.
bool parseRule(const std::string& text, std::vector<int>* runs) {
  runs->clear();
  std::string number;
  for (size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : ',';
    if (std::isdigit(static_cast<unsigned char>(c))) {
      if (number.size() >= 3) return false;
      number += c;
    } else if (c == ',' || c == ' ' || c == '\t') {
      if (number.empty()) continue;
      const int run = std::stoi(number);
      if (run > 0) runs->push_back(run);
      number.clear();
    } else {
      return false;  // colours and other marks are not part of a two-colour puzzle
    }
  }
  return true;
}

bool isRule(const std::string& line) {
  return !line.empty() && std::isdigit(static_cast<unsigned char>(line[0]));
}

class NonParser {
 public:
  NonParser(NonPuzzle* puzzle, std::string* error) : puzzle_(puzzle), error_(error) {}

  bool parse(const std::string& text) {
    if (text.find('\0') != std::string::npos) return fail(0, "the file holds a NUL byte");
    size_t start = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    for (int number = 1; start <= text.size(); ++number) {
      const size_t end = text.find('\n', start);
      lines_.push_back(
          {number, trim(text.substr(start, end == std::string::npos ? std::string::npos : end - start))});
      if (end == std::string::npos) break;
      start = end + 1;
    }
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (!line(&i)) return false;
    }
    return finish();
  }

 private:
  struct Line {
    int number;
    std::string text;
  };

  bool fail(int line, const std::string& reason) {
    *error_ = (line > 0 ? "line " + std::to_string(line) + ": " : std::string()) + reason;
    return false;
  }

  bool size(const Line& line, const std::string& value, int* slot) {
    if (*slot != 0) return fail(line.number, "the size is given twice");
    if (value.empty() || value.size() > 3 || value.find_first_not_of("0123456789") != std::string::npos)
      return fail(line.number, "'" + value + "' is not a size");
    *slot = std::stoi(value);
    return *slot > 0 || fail(line.number, "a size of 0");
  }

  // Reads the rules that follow a rows or columns line.
  bool rules(size_t* i, int count, const char* what, std::vector<std::vector<int>>* out) {
    const int header = lines_[*i].number;
    if (count == 0) return fail(header, std::string(what) + " before the size is known");
    if (!out->empty()) return fail(header, std::string(what) + " given twice");
    bool blankSeen = false;
    while (*i + 1 < lines_.size() && static_cast<int>(out->size()) < count) {
      const Line& next = lines_[*i + 1];
      if (next.text.empty()) {
        blankSeen = true;
      } else if (!isRule(next.text)) {
        break;
      } else {
        out->emplace_back();
        if (!parseRule(next.text, &out->back()))
          return fail(next.number, "'" + next.text + "' is not a rule of run lengths (two colours only)");
      }
      ++*i;
    }
    if (static_cast<int>(out->size()) == count) return true;
    return fail(header, std::string(what) + ": " + std::to_string(out->size()) + " rules for " +
                            std::to_string(count) + " lines" +
                            (blankSeen ? " (an empty line is written 0)" : ""));
  }

  bool line(size_t* i) {
    const Line& current = lines_[*i];
    const std::string& text = current.text;
    if (text.empty()) return true;
    const size_t space = text.find_first_of(" \t");
    const std::string key = text.substr(0, space);
    const std::string value = space == std::string::npos ? "" : trim(text.substr(space + 1));
    if (key == "width" || (key == "columns" && !value.empty())) return size(current, value, &puzzle_->width);
    if (key == "height" || (key == "rows" && !value.empty())) return size(current, value, &puzzle_->height);
    if (key == "rows") return rules(i, puzzle_->height, "rows", &puzzle_->clues.rows);
    if (key == "columns") return rules(i, puzzle_->width, "columns", &puzzle_->clues.columns);
    if (key == "goal") {
      puzzle_->goal = unquoted(value);
      return true;
    }
    if (key == "maxrule") return true;
    if (key == "color" || key == "colour") return fail(current.number, "colour puzzles are not supported");
    if (isRule(text)) return fail(current.number, "a rule outside a rows or columns section");
    const std::string decoded = decodeReferences(unquoted(value));
    for (char c : decoded) {
      if (static_cast<unsigned char>(c) < 0x20)
        return fail(current.number, "a control character in '" + key + "'");
    }
    puzzle_->properties[key] = decoded;
    return true;
  }

  bool finish() {
    if (puzzle_->width == 0 || puzzle_->height == 0) return fail(0, "the file gives no width or height");
    if (puzzle_->clues.rows.empty()) return fail(0, "the file has no rows section");
    if (puzzle_->clues.columns.empty()) return fail(0, "the file has no columns section");
    const size_t cells = static_cast<size_t>(puzzle_->width) * puzzle_->height;
    if (!puzzle_->goal.empty() && puzzle_->goal.size() != cells) {
      return fail(0, "the goal has " + std::to_string(puzzle_->goal.size()) + " cells, the grid " +
                         std::to_string(cells));
    }
    if (puzzle_->width == puzzle_->height) puzzle_->clues.size = puzzle_->width;
    return true;
  }

  NonPuzzle* puzzle_;
  std::string* error_;
  std::vector<Line> lines_;
};

std::vector<int> runsOf(const Grid& grid, int line, bool row) {
  std::vector<int> runs;
  int length = 0;
  for (int i = 0; i <= grid.size; ++i) {
    const bool filled = i < grid.size && (row ? grid.at(line, i) : grid.at(i, line)) == Cell::Filled;
    if (filled) {
      ++length;
    } else if (length > 0) {
      runs.push_back(length);
      length = 0;
    }
  }
  return runs;
}

// Every rule fits its line; false with the first that does not.
bool rulesFit(const Clues& clues, std::string* error) {
  for (int line = 0; line < 2 * clues.size; ++line) {
    const bool row = line < clues.size;
    const std::vector<int>& runs = row ? clues.rows[line] : clues.columns[line - clues.size];
    int needed = -1;
    for (int run : runs) needed += run + 1;
    if (needed > clues.size) {
      *error = std::string(row ? "row " : "column ") + std::to_string((row ? line : line - clues.size) + 1) +
               ": the rule needs " + std::to_string(needed) + " cells of " + std::to_string(clues.size);
      return false;
    }
  }
  return true;
}

// The goal as a grid; false with the first line whose rule it does not meet.
bool goalPicture(const NonPuzzle& puzzle, Grid* picture, std::string* error) {
  const Clues& clues = puzzle.clues;
  *picture = Grid(clues.size);
  for (size_t i = 0; i < picture->cells.size(); ++i)
    picture->cells[i] = puzzle.goal[i] == '0' ? Cell::Empty : Cell::Filled;
  for (int line = 0; line < clues.size; ++line) {
    for (bool row : {true, false}) {
      if (runsOf(*picture, line, row) == (row ? clues.rows[line] : clues.columns[line])) continue;
      *error = "the goal does not meet the rule of " + std::string(row ? "row " : "column ") +
               std::to_string(line + 1);
      return false;
    }
  }
  return true;
}

std::string stageText(const NonPuzzle& puzzle, const std::string& fallbackName, const Grid& solved) {
  const auto property = [&](const char* key) {
    const auto it = puzzle.properties.find(key);
    return it == puzzle.properties.end() ? std::string() : it->second;
  };
  const std::string title = property("title").empty() ? fallbackName : property("title");
  std::string text =
      "# Imported by quiltc import. name.ko and name.ja repeat the title until they are translated;\n"
      "# order is the stage's place in its world.\n"
      "stage\norder: 0\n";
  for (const char* key : {"name.en", "name.ko", "name.ja"}) text += std::string(key) + ": " + title + "\n";
  const std::pair<const char*, const char*> credits[] = {
      {"author", "by"}, {"copyright", "copyright"}, {"licence", "license"}};
  for (const auto& [key, from] : credits) {
    if (!property(from).empty()) text += std::string(key) + ": " + property(from) + "\n";
  }
  for (int r = 0; r < solved.size; ++r) {
    for (int c = 0; c < solved.size; ++c) text += solved.at(r, c) == Cell::Filled ? '#' : '.';
    text += "\n";
  }
  return text;
}

}  // namespace

bool parseNon(const std::string& text, NonPuzzle* puzzle, std::string* error) {
  *puzzle = NonPuzzle();
  return NonParser(puzzle, error).parse(text);
}

bool nonToStage(const NonPuzzle& puzzle, const std::string& fallbackName, std::string* stage,
                std::string* error) {
  const int n = puzzle.width;
  if (puzzle.width != puzzle.height || !catalogue::isValidSide(n)) {
    *error = "the puzzle is " + std::to_string(puzzle.width) + " x " + std::to_string(puzzle.height) +
             "; the game's grids are 5, 10, 15 or 20 cells square";
    return false;
  }
  if (!rulesFit(puzzle.clues, error)) return false;
  Grid picture;
  if (!puzzle.goal.empty() && !goalPicture(puzzle, &picture, error)) return false;
  const StageVerdict verdict = judge(puzzle.clues);
  if (verdict.verdict != Verdict::LineUnique) {
    if (puzzle.goal.empty()) picture = verdict.search.first;
    *error = std::string("not solvable by line logic alone: ") + verdictText(verdict.verdict) + "\n" +
             stallReport(verdict, picture);
    if (error->back() == '\n') error->pop_back();
    return false;
  }
  *stage = stageText(puzzle, fallbackName, verdict.stalled);
  return true;
}

}  // namespace quiltc
