// The string literals of the player's texts (src/texts), each with its file and line and its
// escapes decoded: what the font and text checks go through, so a new text is checked the moment
// it is written there.
#pragma once

#include <string>
#include <vector>

namespace fwtest {

struct TextLiteral {
  std::string file;  // the file's name within the folder
  int line;          // where the literal starts
  std::string text;
};

// Every string literal of the *.h files of dir, in file and line order. Comments, preprocessor
// lines and character literals are skipped; \n, \t, \", \' and \\ are decoded (any other escape keeps its
// character).
std::vector<TextLiteral> textLiterals(const std::string& dir);

}  // namespace fwtest
