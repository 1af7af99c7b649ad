// Even line breaks: the smallest width that keeps the plain wrap's line count.
#include "ui/text_lines.h"

#include <vector>

namespace ui {
namespace {

std::vector<std::string> splitWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c != ' ') {
      word += c;
      continue;
    }
    if (!word.empty()) words.push_back(word);
    word.clear();
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// Greedy wrap: each line takes words while it stays within width.
std::vector<std::string> wrapWords(const std::vector<std::string>& words, const LineWidth& widthOf,
                                   float width) {
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& word : words) {
    const std::string longer = line.empty() ? word : line + ' ' + word;
    if (line.empty() || widthOf(longer) <= width) {
      line = longer;
      continue;
    }
    lines.push_back(line);
    line = word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += (out.empty() ? "" : "\n") + line;
  return out;
}

// Even lines can still end on one word (the wrap fills the first lines first): the word before
// it comes down too when the last line has room for both.
void keepLastWordCompany(std::vector<std::string>& lines, const LineWidth& widthOf, float maxWidth) {
  if (lines.size() < 2 || lines.back().find(' ') != std::string::npos) return;
  std::string& above = lines[lines.size() - 2];
  const std::size_t space = above.rfind(' ');
  if (space == std::string::npos) return;
  const std::string joined = above.substr(space + 1) + ' ' + lines.back();
  if (widthOf(joined) > maxWidth) return;
  lines.back() = joined;
  above.erase(space);
}

}  // namespace

std::string evenLines(const std::string& text, const LineWidth& widthOf, float maxWidth) {
  if (text.find('\n') != std::string::npos || maxWidth <= 0 || widthOf(text) <= maxWidth) return text;
  const std::vector<std::string> words = splitWords(text);
  if (words.size() < 2) return text;
  const std::vector<std::string> plain = wrapWords(words, widthOf, maxWidth);
  // The narrowest width that still needs no more lines than the plain wrap: lines as even as
  // they can be. Widths are searched to a tenth of a unit.
  float low = 0, high = maxWidth;
  while (high - low > 0.1f) {
    const float mid = (low + high) / 2;
    (wrapWords(words, widthOf, mid).size() <= plain.size() ? high : low) = mid;
  }
  std::vector<std::string> lines = wrapWords(words, widthOf, high);
  keepLastWordCompany(lines, widthOf, maxWidth);
  return joinLines(lines);
}

}  // namespace ui
