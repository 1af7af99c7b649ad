// Strict UTF-8 decoding and encoding.
#include "catalogue/utf8.h"

namespace catalogue {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// Length of the sequence a lead byte starts, and the smallest code point that length may carry
// (anything below is an overlong form). 0 for bytes that cannot start a sequence.
int sequenceLength(unsigned char lead, char32_t* minimum, char32_t* initial) {
  if (lead < 0x80) return *minimum = 0, *initial = lead, 1;
  if ((lead & 0xE0) == 0xC0) return *minimum = 0x80, *initial = lead & 0x1F, 2;
  if ((lead & 0xF0) == 0xE0) return *minimum = 0x800, *initial = lead & 0x0F, 3;
  if ((lead & 0xF8) == 0xF0) return *minimum = 0x10000, *initial = lead & 0x07, 4;
  return 0;
}

bool isScalarValue(char32_t c) {
  return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

void appendUtf8(char32_t c, std::string* out) {
  if (c < 0x80) {
    out->push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (c >> 6)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (c >> 12)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (c >> 18)));
    out->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Walks size bytes of strict UTF-8, handing each code point to emit; false at the first fault.
template <typename Emit>
bool walkUtf8(const unsigned char* bytes, size_t size, Emit emit) {
  size_t i = 0;
  while (i < size) {
    if (bytes[i] < 0x80) {
      emit(static_cast<char32_t>(bytes[i++]));
      continue;
    }
    char32_t minimum = 0, c = 0;
    const int length = sequenceLength(bytes[i], &minimum, &c);
    if (length == 0 || size - i < static_cast<size_t>(length)) return false;
    for (int k = 1; k < length; ++k) {
      if (!isContinuation(bytes[i + k])) return false;
      c = (c << 6) | (bytes[i + k] & 0x3F);
    }
    if (c < minimum || !isScalarValue(c)) return false;
    emit(c);
    i += length;
  }
  return true;
}

}  // namespace

bool decodeUtf8(const unsigned char* bytes, size_t size, std::wstring* out) {
  out->clear();
  out->reserve(size);
  return walkUtf8(bytes, size, [out](char32_t c) { out->push_back(static_cast<wchar_t>(c)); });
}

bool isValidUtf8(const unsigned char* bytes, size_t size) {
  return walkUtf8(bytes, size, [](char32_t) {});
}

bool encodeUtf8(const std::wstring& text, std::string* out) {
  out->clear();
  bool valid = true;
  for (wchar_t w : text) {
    char32_t c = static_cast<char32_t>(w);
    if (!isScalarValue(c)) {
      c = kReplacement;
      valid = false;
    }
    appendUtf8(c, out);
  }
  return valid;
}

}  // namespace catalogue
