// Shown texts against the texts as written: a wrapped label shows its text with line breaks put
// in, each in the place of a space or between two characters (Japanese).
#pragma once

#include <string>

namespace fwtest {

// `shown` with the line breaks it has and `written` has not taken out again: a break in the place
// of a space gives the space back, one between two characters goes. Equal to `written` exactly when
// `shown` is `written` with only line breaks put in.
std::string asWritten(const std::string& shown, const std::string& written);

}  // namespace fwtest
