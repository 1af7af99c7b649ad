// LocalText: one text the player sees, in English, Korean and Japanese. ui::localize() picks the
// entry of the game language.
#pragma once

namespace texts {

struct LocalText {
  const char* english;
  const char* korean;
  const char* japanese;
};

// The entry for a language: 0 English, 1 Korean, 2 Japanese; English for any other value.
constexpr const char* entryFor(const LocalText& text, int language) {
  switch (language) {
    case 1:
      return text.korean;
    case 2:
      return text.japanese;
    default:
      return text.english;
  }
}

}  // namespace texts
