// The text sources of worlds and big worlds (*.quilt, described in content/puzzles/FORMAT.md),
// parsed with the line number of everything so errors can point at it.
#pragma once

#include <string>
#include <vector>

namespace quiltc {

struct Diagnostic {
  std::string file;
  int line = 0;
  std::string message;
  std::string text() const;  // "file:line: message"
};

// A value read from a "key: value" line; line 0 when the key was absent.
struct SourceValue {
  std::string text;
  int line = 0;
  bool present() const { return line > 0; }
};

struct SourceStage {
  int line = 0;  // of the "stage" line
  SourceValue order, isNew;
  SourceValue names[3];  // en, ko, ja
  // Credits of a picture drawn by someone else (kept in the source; the catalogue has no field).
  SourceValue author, copyright, licence;
  std::vector<std::string> rows;
  int firstRowLine = 0;
};

struct SourceRecord {
  std::string file;
  bool bigWorld = false;
  int kindLine = 0;
  SourceValue order, isNew;
  SourceValue names[3];
  std::vector<SourceStage> stages;
};

// The language keys in language order.
extern const char* const kNameKeys[3];

// Parses one file's text. Structural errors go to diagnostics; what could be read is in record.
void parseSource(const std::string& file, const std::string& text, SourceRecord* record,
                 std::vector<Diagnostic>* diagnostics);

}  // namespace quiltc
