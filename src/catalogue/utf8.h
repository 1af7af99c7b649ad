// Strict UTF-8 <-> wide string conversion for catalogue names. Done here rather than with the C
// library's multibyte functions so the result never depends on the process locale.
#pragma once

#include <cstddef>
#include <string>

namespace catalogue {

static_assert(sizeof(wchar_t) == 4, "names are held as UTF-32 wide strings");

// Decodes size bytes of UTF-8 into out (replacing its contents). Rejects overlong forms,
// surrogates, code points above U+10FFFF, stray continuation bytes and cut sequences.
bool decodeUtf8(const unsigned char* bytes, size_t size, std::wstring* out);

// Whether size bytes are strict UTF-8 by the same rules as decodeUtf8.
bool isValidUtf8(const unsigned char* bytes, size_t size);

// Encodes a wide string as UTF-8 into out. Characters that are not Unicode scalar values become
// U+FFFD and make the result false.
bool encodeUtf8(const std::wstring& text, std::string* out);

}  // namespace catalogue
