// Line breaks for wrapped texts that read well: a text is broken into as few lines as a plain wrap
// needs, with the lines made as even as that count allows, so a wrap never leaves one short word
// or fragment alone on its last line ("...quit the" / "game?", "...よろしい" / "ですか？"). Words
// break at their spaces; Japanese, which has none, breaks where its typesetting rules allow
// (japanese_breaks.h), at a phrase boundary rather than inside a phrase where the lines come out
// about as even. Plain C++: the width of a piece of text comes from the caller.
#pragma once

#include <functional>
#include <string>

namespace ui {

// The width of a text set on one line, in the units of maxWidth.
using LineWidth = std::function<float(const std::string& line)>;

// `text` with '\n' between its lines, each at most maxWidth wide where its break points allow (a
// word or a run of characters with no break point, wider than maxWidth, gets a line of its own);
// spaces at a break are dropped. Texts that already hold a line break, have no break point or fit
// on one line are returned as they are.
std::string evenLines(const std::string& text, const LineWidth& widthOf, float maxWidth);

// `text` with each of its own lines (between its '\n's) given even lines on its own, so a text
// broken by hand still gets a line too wide for maxWidth broken evenly.
std::string evenLinesEach(const std::string& text, const LineWidth& widthOf, float maxWidth);

}  // namespace ui
