// Collects every painter family into one map (see painters.h).
#include "painters.h"

namespace assetgen {

const PainterMap& allPainters() {
  static const PainterMap map = [] {
    PainterMap m;
    addBoardPainters(m);
    addPlayPainters(m);
    addCatPainters(m);
    addItemPainters(m);
    addPanelPainters(m);
    addButtonPainters(m);
    addResultPainters(m);
    addWorldPainters(m);
    addBackgroundPainters(m);
    addTitlePainters(m);
    addTutorialPainters(m);
    return m;
  }();
  return map;
}

}  // namespace assetgen
