// Even line breaks. The text is cut at its break points into pieces, and the pieces are laid on
// as few lines as a plain wrap needs. Of all such layouts the one chosen has the least width of its
// widest line plus the penalties of its breaks (a break inside a Japanese phrase counts as one to
// three characters of width, so a phrase boundary wins unless the lines come out clearly less
// even; one inside a word is taken only when nothing else will do). Layouts within a quarter of a
// character of each other count as equals: of those, the one with the lighter penalties, then the
// one whose lines are closest in width (the least sum of squared widths).
#include "ui/text_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ui/japanese_breaks.h"

namespace ui {
namespace {

constexpr float kNone = std::numeric_limits<float>::max();

struct Piece {
  std::string text;
  BreakRank after = BreakRank::Never;  // how good a break after this piece is
};

// The text cut after each space run and at each Japanese break point; the last piece has none.
std::vector<Piece> piecesOf(const std::string& text) {
  std::vector<Piece> pieces(1);
  char32_t previous = 0;  // the last character that was not a space (0: none yet)
  bool spaceSince = false;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    const char32_t cp = codePointAt(text, i, &length);
    if (cp != U' ' && previous != 0) {
      const BreakRank rank = spaceSince ? BreakRank::Phrase : japaneseBreakBetween(previous, cp);
      if (rank != BreakRank::Never) {
        pieces.back().after = rank;
        pieces.emplace_back();
      }
    }
    pieces.back().text += text.substr(i, length);
    if (cp == U' ') {
      spaceSince = previous != 0;
    } else {
      previous = cp;
      spaceSince = false;
    }
    i += length;
  }
  return pieces;
}

std::string withoutTrailingSpaces(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// A break inside a phrase costs as much as this many characters of width on the widest line; one
// inside a word costs more than any layout without it could.
float breakPenalty(BreakRank rank) {
  switch (rank) {
    case BreakRank::InsideWord:
      return 1000;
    case BreakRank::InsideRun:
      return 3;
    case BreakRank::Character:
      return 1;
    default:
      return 0;
  }
}

// Every line that may start at each piece boundary: where it ends, its width and the penalty of
// the break it ends at. A line is no wider than the width, unless it is a single piece.
struct Line {
  std::size_t end;
  float width;
  float penalty;
};
using LineTable = std::vector<std::vector<Line>>;

LineTable possibleLines(const std::vector<Piece>& pieces, const LineWidth& widthOf, float maxWidth,
                        float penaltyUnit) {
  const std::size_t n = pieces.size();
  LineTable lines(n);
  for (std::size_t start = 0; start < n; ++start) {
    std::string text;
    for (std::size_t end = start + 1; end <= n; ++end) {
      text += pieces[end - 1].text;
      const float width = widthOf(withoutTrailingSpaces(text));
      if (end > start + 1 && width > maxWidth) break;
      const BreakRank rank = end < n ? pieces[end - 1].after : BreakRank::Phrase;
      lines[start].push_back({end, width, penaltyUnit * breakPenalty(rank)});
    }
  }
  return lines;
}

// The fewest lines that lay out all pieces.
std::size_t fewestLines(const LineTable& lines) {
  const std::size_t n = lines.size();
  std::vector<std::size_t> count(n + 1, n + 1);
  count[0] = 0;
  for (std::size_t start = 0; start < n; ++start)
    for (const Line& line : lines[start]) count[line.end] = std::min(count[line.end], count[start] + 1);
  return count[n];
}

// The best layout of exactly `lineCount` lines none wider than `widest`: the least sum of break
// penalties, then the least sum of squared widths (the evenest lines).
struct Layout {
  bool found = false;
  float penalty = 0;
  std::vector<std::size_t> ends;  // the piece boundary each line ends at
};

struct Step {
  float penalty = kNone, squares = kNone;
  std::size_t from = 0;
  bool better(float p, float q) const { return p < penalty || (p == penalty && q < squares); }
};

Layout bestLayout(const LineTable& lines, std::size_t lineCount, float widest) {
  const std::size_t n = lines.size();
  std::vector<std::vector<Step>> steps(lineCount + 1, std::vector<Step>(n + 1));
  steps[0][0] = {0, 0, 0};
  for (std::size_t k = 0; k < lineCount; ++k) {
    for (std::size_t start = 0; start < n; ++start) {
      const Step& here = steps[k][start];
      if (here.penalty == kNone) continue;
      for (const Line& line : lines[start]) {
        if (line.width > widest) continue;
        const float p = here.penalty + line.penalty, q = here.squares + line.width * line.width;
        Step& there = steps[k + 1][line.end];
        if (there.better(p, q)) there = {p, q, start};
      }
    }
  }
  Layout layout;
  if (steps[lineCount][n].penalty == kNone) return layout;
  layout.found = true;
  layout.penalty = steps[lineCount][n].penalty;
  for (std::size_t k = lineCount, end = n; k > 0; end = steps[k][end].from, --k) layout.ends.push_back(end);
  std::reverse(layout.ends.begin(), layout.ends.end());
  return layout;
}

// The layout of the least widest line plus penalties: every line width is tried as the bound, from
// the narrowest up, until a wider bound cannot win any more.
// Costs closer than `tie` count as equal; of those the one with the lighter break penalties wins.
Layout evenestLayout(const LineTable& lines, std::size_t lineCount, float tie) {
  std::vector<float> bounds;
  for (const auto& from : lines)
    for (const Line& line : from) bounds.push_back(line.width);
  std::sort(bounds.begin(), bounds.end());
  bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
  Layout best;
  float bestCost = kNone;
  for (float bound : bounds) {
    if (bestCost != kNone && bound > bestCost + tie) break;
    Layout layout = bestLayout(lines, lineCount, bound);
    if (!layout.found) continue;
    const float cost = bound + layout.penalty;
    const bool tied = best.found && std::abs(cost - bestCost) <= tie;
    if (tied ? layout.penalty < best.penalty : cost < bestCost)
      bestCost = std::min(cost, bestCost), best = layout;
  }
  return best;
}

std::string joinLines(const std::vector<Piece>& pieces, const std::vector<std::size_t>& ends) {
  std::string out;
  std::size_t start = 0;
  for (std::size_t end : ends) {
    std::string line;
    for (std::size_t i = start; i < end; ++i) line += pieces[i].text;
    out += (out.empty() ? "" : "\n") + withoutTrailingSpaces(line);
    start = end;
  }
  return out;
}

// The width of an average character of the text, the unit of the break penalties.
float characterWidth(const std::string& text, float width) {
  std::size_t characters = 0;
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
  return characters > 0 ? width / static_cast<float>(characters) : 0;
}

}  // namespace

std::string evenLines(const std::string& text, const LineWidth& widthOf, float maxWidth) {
  if (text.find('\n') != std::string::npos || maxWidth <= 0) return text;
  const float width = widthOf(text);
  if (width <= maxWidth) return text;
  const std::vector<Piece> pieces = piecesOf(text);
  if (pieces.size() < 2) return text;
  const float unit = characterWidth(text, width);
  const LineTable lines = possibleLines(pieces, widthOf, maxWidth, unit);
  const Layout layout = evenestLayout(lines, fewestLines(lines), unit / 4);
  return layout.found ? joinLines(pieces, layout.ends) : text;
}

std::string evenLinesEach(const std::string& text, const LineWidth& widthOf, float maxWidth) {
  std::string out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    out += evenLines(text.substr(start, end - start), widthOf, maxWidth);
    if (end == std::string::npos) return out;
    out += '\n';
    start = end + 1;
  }
}

}  // namespace ui
