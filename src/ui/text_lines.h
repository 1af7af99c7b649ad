// Line breaks for wrapped texts that read well: a text of words is broken into as few lines as a
// plain wrap needs, but with the lines made as even as that count allows, so a wrap never leaves
// one short word alone on the last line ("...quit the" / "game?"). Plain C++: the width of a
// piece of text comes from the caller.
#pragma once

#include <functional>
#include <string>

namespace ui {

// The width of a text set on one line, in the units of maxWidth.
using LineWidth = std::function<float(const std::string& line)>;

// `text` with '\n' between its lines, each at most maxWidth wide where its words allow (a single
// word wider than maxWidth gets a line of its own). Texts that already hold a line break, hold
// no space or fit on one line are returned as they are.
std::string evenLines(const std::string& text, const LineWidth& widthOf, float maxWidth);

}  // namespace ui
