#include "support/line_breaks.h"

namespace fwtest {

std::string asWritten(const std::string& shown, const std::string& written) {
  std::string out;
  std::size_t at = 0;  // where `written` goes on
  for (char c : shown) {
    const char next = at < written.size() ? written[at] : '\0';
    if (c == '\n' && next != '\n') {
      // A break put in: in the place of a space, or between two characters.
      if (next == ' ') out += ' ', ++at;
      continue;
    }
    out += c;
    ++at;
  }
  return out;
}

}  // namespace fwtest
