// Reading the string literals of the texts' headers.
#include "support/text_literals.h"

#include <algorithm>
#include <filesystem>

#include "support/files.h"

namespace fwtest {
namespace {

char decodedEscape(char c) {
  switch (c) {
    case 'n':
      return '\n';
    case 't':
      return '\t';
    default:
      return c;  // \" \' \\ and anything else stand for themselves
  }
}

// True when only blanks stand between the last line break and source[at].
bool startsLine(const std::string& source, size_t at) {
  while (at > 0 && (source[at - 1] == ' ' || source[at - 1] == '\t')) --at;
  return at == 0 || source[at - 1] == '\n';
}

// Appends the literals of one file's source text.
void readLiterals(const std::string& file, const std::string& source, std::vector<TextLiteral>* out) {
  int line = 1;
  for (size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    const char next = i + 1 < source.size() ? source[i + 1] : '\0';
    if (c == '\n') {
      ++line;
    } else if (c == '#' && startsLine(source, i)) {
      while (i + 1 < source.size() && source[i + 1] != '\n') ++i;  // #include names are no texts
    } else if (c == '/' && next == '/') {
      while (i + 1 < source.size() && source[i + 1] != '\n') ++i;
    } else if (c == '/' && next == '*') {
      for (i += 2; i + 1 < source.size() && !(source[i] == '*' && source[i + 1] == '/'); ++i)
        if (source[i] == '\n') ++line;
      ++i;
    } else if (c == '\'') {
      for (++i; i < source.size() && source[i] != '\''; ++i)
        if (source[i] == '\\') ++i;
    } else if (c == '"') {
      TextLiteral literal{file, line, {}};
      for (++i; i < source.size() && source[i] != '"'; ++i) {
        if (source[i] == '\\' && i + 1 < source.size()) {
          literal.text += decodedEscape(source[++i]);
        } else {
          literal.text += source[i];
        }
      }
      out->push_back(literal);
    }
  }
}

}  // namespace

std::vector<TextLiteral> textLiterals(const std::string& dir) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec))
    if (entry.path().extension() == ".h") files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  std::vector<TextLiteral> literals;
  for (const std::string& file : files) readLiterals(file, readFile(dir + "/" + file), &literals);
  return literals;
}

}  // namespace fwtest
