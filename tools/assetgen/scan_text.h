// Finds the characters the game's texts use beyond ASCII (kanji above all), so the font subset
// keeps them: every code point above U+007F in C++ sources and puzzle files under the given roots.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace assetgen {

// The well-formed UTF-8 sequence starting at s[i] (i < s.size()): its length in bytes, with its code point in
// *cp; 0 when the bytes there are a stray continuation, a truncated or a broken sequence.
int utf8SequenceAt(const std::string& s, size_t i, char32_t* cp);

// Code points above U+007F in UTF-8 text; malformed bytes are skipped.
std::set<char32_t> nonAsciiCodePoints(const std::string& utf8);

// Scans *.h, *.cpp and *.quilt files below each root that is a folder, and each root that is a
// file whatever its name (missing roots are skipped).
std::set<char32_t> scanTextSources(const std::vector<std::string>& roots);

std::string toUtf8(const std::set<char32_t>& codePoints);

// Writes text to path unless the file already holds exactly that text (so the font subset that
// depends on it runs again only when the set of characters changed). False on a write error.
bool writeIfChanged(const std::string& path, const std::string& text);

}  // namespace assetgen
