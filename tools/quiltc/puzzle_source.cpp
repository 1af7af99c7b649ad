// Line-by-line parser of the puzzle sources.
#include "puzzle_source.h"

#include <cstdio>
#include <set>

namespace quiltc {

const char* const kNameKeys[3] = {"name.en", "name.ko", "name.ja"};

std::string Diagnostic::text() const {
  return file + ":" + std::to_string(line) + ": " + message;
}

namespace {

// Keys that carry notes for people and are not compiled.
const std::set<std::string> kIgnoredKeys = {"theme", "note", "source"};

std::string trim(const std::string& s) {
  const char* space = " \t\r";
  const size_t begin = s.find_first_not_of(space);
  if (begin == std::string::npos) return "";
  return s.substr(begin, s.find_last_not_of(space) - begin + 1);
}

// Inside a stage a line that starts with '.' or '#' is a grid row, unless the '#' is followed by
// a space or a tab: that is a comment. A mistyped row is then refused on its own line instead of
// vanishing as a comment and leaving the grid a row short.
bool isGridRow(const std::string& line) {
  if (line[0] == '.') return true;
  return line[0] == '#' && (line.size() == 1 || (line[1] != ' ' && line[1] != '\t'));
}

std::string describeByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte > 0x20 && byte < 0x7F) return std::string("'") + c + "'";
  char text[16];
  std::snprintf(text, sizeof text, "byte 0x%02X", byte);
  return text;
}

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

class Parser {
 public:
  Parser(const std::string& file, SourceRecord* record, std::vector<Diagnostic>* diagnostics)
      : file_(file), record_(record), diagnostics_(diagnostics) {
    record_->file = file;
  }

  void line(int number, const std::string& raw) {
    const size_t nul = raw.find('\0');
    if (nul != std::string::npos)
      error(number,
            "the line holds a NUL byte (byte " + std::to_string(nul + 1) + "); sources are UTF-8 text");
    const std::string text = trim(raw);
    if (text.empty()) return;
    if (inStage() && isGridRow(text)) return gridRow(number, text);
    if (text[0] == '#') return;
    if (record_->kindLine == 0) return kind(number, text);
    if (text == "stage") return startStage(number);
    keyLine(number, text);
  }

  void finish() {
    if (record_->kindLine == 0) error(1, "the file has no 'world' or 'bigworld' line");
  }

 private:
  void error(int line, const std::string& message) { diagnostics_->push_back({file_, line, message}); }

  void kind(int number, const std::string& text) {
    record_->kindLine = number;
    if (text == "world" || text == "bigworld") {
      record_->bigWorld = text == "bigworld";
    } else {
      error(number, "the first line must be 'world' or 'bigworld', not '" + text + "'");
    }
  }

  bool inStage() const { return !record_->stages.empty(); }
  SourceStage& stage() { return record_->stages.back(); }

  void startStage(int number) {
    record_->stages.emplace_back();
    stage().line = number;
  }

  void gridRow(int number, const std::string& text) {
    if (stage().rows.empty()) stage().firstRowLine = number;
    stage().rows.push_back(text);
    const size_t bad = text.find_first_not_of("#.");
    if (bad != std::string::npos) {
      error(number, "grid row " + std::to_string(stage().rows.size()) + " holds " + describeByte(text[bad]) +
                        " at cell " + std::to_string(bad + 1) +
                        "; rows hold only '#' and '.', and a comment starts with '# '");
    }
  }

  void keyLine(int number, const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return error(number, "expected 'key: value', 'stage' or a grid row");
    const std::string key = trim(text.substr(0, colon));
    const SourceValue value{trim(text.substr(colon + 1)), number};
    if (kIgnoredKeys.count(key)) return;
    if (inStage() && !stage().rows.empty()) {
      return error(number, "'" + key + "' after the grid; a new stage starts with a 'stage' line");
    }
    SourceValue* slot = slotFor(key);
    if (slot == nullptr) return error(number, "unknown key '" + key + "'");
    if (slot->present())
      return error(number, "'" + key + "' given twice (first on line " + std::to_string(slot->line) + ")");
    *slot = value;
  }

  SourceValue* slotFor(const std::string& key) {
    SourceValue* names = inStage() ? stage().names : record_->names;
    for (int i = 0; i < 3; ++i) {
      if (key == kNameKeys[i]) return &names[i];
    }
    if (key == "order") return inStage() ? &stage().order : &record_->order;
    if (key == "new") return inStage() ? &stage().isNew : &record_->isNew;
    if (!inStage()) return nullptr;
    if (key == "author") return &stage().author;
    if (key == "copyright") return &stage().copyright;
    if (key == "licence") return &stage().licence;
    return nullptr;
  }

  const std::string& file_;
  SourceRecord* record_;
  std::vector<Diagnostic>* diagnostics_;
};

}  // namespace

void parseSource(const std::string& file, const std::string& text, SourceRecord* record,
                 std::vector<Diagnostic>* diagnostics) {
  Parser parser(file, record, diagnostics);
  int number = 1;
  // A byte-order mark is not part of the first line.
  size_t start = text.rfind(kByteOrderMark, 0) == 0 ? sizeof kByteOrderMark - 1 : 0;
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    const size_t stop = end == std::string::npos ? text.size() : end;
    parser.line(number++, text.substr(start, stop - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  parser.finish();
}

}  // namespace quiltc
