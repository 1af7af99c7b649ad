// Painters: one drawing function per image name. Each family of pictures lives in its own file
// and adds its painters to the map; generation looks every image of the manifest up here.
#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <string>

namespace assetgen {

// Draws the picture into cr, a cleared ARGB surface of w x h pixels (origin top-left, y down).
using Painter = std::function<void(cairo_t* cr, int w, int h)>;
using PainterMap = std::map<std::string, Painter, std::less<>>;

void addBoardPainters(PainterMap& map);       // boards, clue digits, marks
void addPlayPainters(PainterMap& map);        // mode buttons, pad, cursor, GO, time badges
void addCatPainters(PainterMap& map);         // mascot
void addItemPainters(PainterMap& map);        // item slots, item icons, paint-box icons
void addPanelPainters(PainterMap& map);       // nine-slice panels, bar, plates
void addButtonPainters(PainterMap& map);      // round and text buttons, settings pictures
void addResultPainters(PainterMap& map);      // stars, burst, ribbon
void addWorldPainters(PainterMap& map);       // world cards, stage buttons, tabs, dots
void addBackgroundPainters(PainterMap& map);  // full-screen backgrounds
void addTitlePainters(PainterMap& map);       // title pictures and the maker's logo
void addTutorialPainters(PainterMap& map);    // tutorial pictures

const PainterMap& allPainters();

// The mascot's head with open eyes, in the body picture's coordinates (200 x 190; the head and
// ears take about x 30..170, y 10..150). The application icon shows it.
void paintMascotHead(cairo_t* cr);

}  // namespace assetgen
