// Painters of the board pictures, the clue digit atlases and the cell marks.
#include "board_art.h"
#include "painters.h"

namespace assetgen {

void addBoardPainters(PainterMap& map) {
  for (int n : {5, 10, 15, 20}) {
    map["Puzzle/" + std::to_string(n) + "_size.png"] = [n](cairo_t* cr, int, int) {
      paintBoardPicture(cr, n);
    };
    struct Variant {
      const char* suffix;
      DigitVariant v;
    };
    for (Variant var : {Variant{"a", DigitVariant::Normal}, Variant{"red", DigitVariant::TwoDigit},
                        Variant{"b", DigitVariant::Satisfied}}) {
      std::string name = "number/number_" + std::to_string(n) + "_size_" + var.suffix + ".png";
      map[name] = [n, var](cairo_t* cr, int, int) {
        // Ten glyph cells side by side, '0' first, each digit centred in its cell.
        GlyphSize g = digitGlyphSize(n);
        for (int d = 0; d < 10; ++d)
          paintDigit(cr, static_cast<char>('0' + d), Box{double(g.w * d), 0, double(g.w), double(g.h)},
                     var.v);
      };
    }
  }
  map["ingame_X.png"] = [](cairo_t* cr, int w, int) { paintCrossMark(cr, w); };
  map["ingame_red_X.png"] = [](cairo_t* cr, int w, int) { paintWrongMark(cr, w); };
}

}  // namespace assetgen
