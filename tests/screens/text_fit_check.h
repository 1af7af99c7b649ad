// The text-fit check of the screens' end-to-end test: walks the running scene and reports every
// shown label whose drawn text leaves its box (the fit box of an outlined label, the button it is
// the caption of) or the screen (the design area, or the scroll view it is shown in), and every
// wrapping label whose lines the font had to break once more, and every text below WCAG AA
// contrast against what is behind it (text_contrast.h; the letters of inactive buttons and all a
// popup is drawn over are not judged).
#pragma once

#include <string>

namespace fw {
class Node;
}

namespace screenstest {

// JSON: {"checked": N, "labels": [texts checked], "faults": [{"text", "why", "bounds", "box"}],
//        "shown": [the type names of the shown nodes, once each], "contrast_checked": N}.
std::string checkTextFit(fw::Node* root);

}  // namespace screenstest
