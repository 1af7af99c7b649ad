// Percent-encoding of form values and path segments.
#include "services/swapline_form.h"

namespace swapline {
namespace {

// Encodes text byte by byte around one shared set of bytes that stay as they are. The form and
// path encoders differ only in the space, which becomes '+' in a form and %20 in a path; formBody
// joins fields whose values went through the form encoder.
bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

void appendEscaped(std::string& out, unsigned char c) {
  static const char kHex[] = "0123456789ABCDEF";
  out += '%';
  // High four bits first: '/' is 0x2F and becomes %2F. The byte must be unsigned, or the shift
  // could give a negative index.
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

}  // namespace

std::string formEncode(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (unsigned char c : value) {
    if (isUnreserved(c)) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      appendEscaped(out, c);
    }
  }
  return out;
}

std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += name;
    body += '=';
    body += formEncode(value);
  }
  return body;
}

std::string pathSegmentEncode(std::string_view segment) {
  std::string out;
  out.reserve(segment.size());
  for (unsigned char c : segment) {
    if (isUnreserved(c)) {
      out += static_cast<char>(c);
    } else {
      appendEscaped(out, c);
    }
  }
  return out;
}

}  // namespace swapline
