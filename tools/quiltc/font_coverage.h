// The characters the game font can draw, read from the font file's character map, so quiltc
// refuses exactly the names the game would show with characters missing.
#pragma once

#include <string>
#include <vector>

namespace quiltc {

class FontCoverage {
 public:
  // Reads the character map of face 0 of the font at path; false with the reason in error.
  bool load(const std::string& path, std::string* error);
  bool covers(char32_t c) const { return c < drawable_.size() && drawable_[c]; }
  size_t count() const { return count_; }

 private:
  std::vector<bool> drawable_;
  size_t count_ = 0;
};

// The characters of utf8 the font cannot draw, each once, in order of first appearance (an
// undecodable byte counts as U+FFFD).
std::u32string undrawable(const FontCoverage& font, const std::string& utf8);

// "'猫' (U+732B), 'Ω' (U+03A9)": how a diagnostic names characters.
std::string describeCharacters(const std::u32string& characters);

}  // namespace quiltc
